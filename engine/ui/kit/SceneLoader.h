#pragma once
// Scene changes asked for by UI code: the current world's load at the end of the frame, or in the background.
// An unknown scene is an error in the log and nothing happens.
#include <memory>
#include <string>

namespace eng {
class SceneLoad;
}

namespace eng::ui {

class SceneLoader {
public:
    static bool Load(const std::string& scene);
    static std::shared_ptr<SceneLoad> LoadAsync(const std::string& scene);  // null when refused
    static bool Reload();                                                   // the active scene again
};

}  // namespace eng::ui
