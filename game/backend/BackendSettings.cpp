/*
 * Turns the title file and the address sources into one settings value. A problem with the file,
 * the title id or the time-out ends the load with a reason in error, while the other fields may be
 * missing. The result is only returned: current stays as it was until the caller assigns it.
 */
#include "game/backend/BackendSettings.h"

#include <cstdlib>
#include <fstream>

#include <nlohmann/json.hpp>

namespace golf {

BackendSettings BackendSettings::current;

std::optional<BackendSettings> BackendSettings::Load(const std::filesystem::path& titleFile,
                                                     const std::string& commandLineUrl, std::string& error) {
    std::ifstream in(titleFile);
    if (!in) {
        error = "cannot read " + titleFile.string();
        return std::nullopt;
    }
    // With exceptions off, malformed JSON yields a discarded value, which is not an object and so
    // ends in the title_id error below.
    nlohmann::json file = nlohmann::json::parse(in, nullptr, false);
    auto text = [&](const char* key) -> const std::string* {
        auto it = file.find(key);
        return it != file.end() && it->is_string() ? it->get_ptr<const std::string*>() : nullptr;
    };
    const std::string* title = file.is_object() ? text("title_id") : nullptr;
    if (!title || title->empty()) {
        error = titleFile.string() + ": expected an object with a non-empty \"title_id\"";
        return std::nullopt;
    }
    BackendSettings settings;
    settings.titleId = *title;
    if (auto it = file.find("timeout_seconds"); it != file.end()) {
        if (!it->is_number() || !(it->get<double>() > 0)) {
            error = titleFile.string() + ": \"timeout_seconds\" must be a positive number";
            return std::nullopt;
        }
        settings.timeoutSeconds = it->get<double>();
    }
    if (const std::string* id = text("developer_id")) settings.developerId = *id;
    if (const std::string* id = text("developer_relogin_id")) settings.developerReLogin = *id;
    // An empty command-line address falls through to the environment; with neither set, url stays
    // empty.
    if (!commandLineUrl.empty()) {
        settings.url = commandLineUrl;
    } else if (const char* env = std::getenv("GOLF_BACKEND_URL")) {
        settings.url = env;
    }
    return settings;
}

}  // namespace golf
