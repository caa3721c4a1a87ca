#pragma once
// Flag pictures drawn by code: "Flags/" + a country code for every code of the country table (three bands whose
// colours and direction follow from the code, so each country keeps its own look), and the fallback
// "Flags/World" for rows whose country has none.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace golf {

struct FlagPicture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // row 0 on top
};

class FlagPictures {
public:
    static constexpr const char* Prefix = "Flags/";
    static constexpr const char* Fallback = "Flags/World";
    // Whether a picture resource of that name exists ("Flags/DE" yes, "Flags/CK" no).
    static bool Exists(std::string_view name);
    static std::optional<FlagPicture> Draw(std::string_view name);
};

}  // namespace golf
