#pragma once
// The leaderboard rows' country names: ISO 3166-1 alpha-2 code -> plain ASCII short English name, from Debian's
// iso-codes list (read into the build) with the game's own spellings on top, less the four codes the table never
// had. Text() is the table as a JSON object; Name() reads it.
#include <optional>
#include <string>
#include <string_view>

namespace golf {

class CountryTable {
public:
    static const std::string& Text();
    // nullopt for a code the table does not hold.
    static std::optional<std::string> Name(std::string_view code);
    static size_t Size();
};

// The iso-codes JSON as it was at build time (generated source).
extern const char* const kIsoCountriesJson;

}  // namespace golf
