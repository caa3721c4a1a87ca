#pragma once
// The user's data folder of an application, where its settings store and install id live:
// $XDG_DATA_HOME/<name>, else ~/.local/share/<name>, else ./<name>-data when neither is known. The game names its
// own folder; the engine knows no name.
#include <filesystem>
#include <string_view>

namespace eng {

class DataFolder {
public:
    static std::filesystem::path Path(std::string_view name);
};

}  // namespace eng
