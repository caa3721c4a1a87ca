#pragma once
// The user's data folder, where the settings store and the install id live:
// $XDG_DATA_HOME/golf, else ~/.local/share/golf, else ./golf-data when neither is known.
#include <filesystem>

namespace eng {

class DataFolder {
public:
    static std::filesystem::path Path();
};

}  // namespace eng
