#pragma once
// Where the game-backend service is and which title the game signs in to: deployment settings, never literals in
// the game's code. The title file (content/backend.json) holds the title id, the call time-out and the two
// developer ids of the editor sign-in; the address comes from the command line or GOLF_BACKEND_URL. No address
// means offline: every sign-in fails at once and the game plays on.
#include <filesystem>
#include <optional>
#include <string>

namespace golf {

struct BackendSettings {
    std::string url;  // "http://host:port"; empty when offline
    std::string titleId;
    double timeoutSeconds = 10;
    std::string developerId;       // the editor's custom id for StartLogin
    std::string developerReLogin;  // the editor's custom id for StartReLogin

    // The title file's fields, then the address: `commandLineUrl` when given, else GOLF_BACKEND_URL.
    // nullopt with the reason when the file is missing or malformed.
    static std::optional<BackendSettings> Load(const std::filesystem::path& titleFile,
                                               const std::string& commandLineUrl, std::string& error);

    // The settings the next BackendManager uses.
    static BackendSettings current;
};

}  // namespace golf
