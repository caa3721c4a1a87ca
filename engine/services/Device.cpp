/*
 * Answers questions about the device, with an override's non-empty field taking precedence over
 * the real value. The identifier is resolved on first request: it is read from the data folder if
 * the stored text is well formed, and otherwise generated and saved. It is then cached in the
 * shared state until UseFolder is called, so the folder has to be set before an identifier is
 * requested that should persist.
 */
#include "engine/services/Device.h"

#include <sys/random.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "engine/core/Log.h"

namespace eng {
namespace {

constexpr const char* kAppVersion = "1.0.0";
constexpr size_t kIdHexDigits = 32;

struct DeviceState {
    std::optional<std::filesystem::path> folder;
    std::optional<std::string> id;  // read or made once per folder
    std::optional<DeviceFacts> overrides;
};

DeviceState& State() {
    static DeviceState state;
    return state;
}

bool LooksLikeId(const std::string& text) {
    if (text.size() != kIdHexDigits) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::string FreshId() {
    unsigned char bytes[kIdHexDigits / 2];
    size_t got = 0;
    while (got < sizeof bytes) {
        // getrandom may return fewer bytes than asked, or -1 when a signal interrupts it, so the
        // loop asks for the rest until all 16 are there.
        ssize_t n = getrandom(bytes + got, sizeof bytes - got, 0);
        if (n > 0) got += size_t(n);
    }
    std::string id;
    char pair[3];
    for (unsigned char b : bytes) {
        std::snprintf(pair, sizeof pair, "%02x", b);
        id += pair;
    }
    return id;
}

// Writes beside the target and renames, so a crash leaves either no file or a whole one.
bool SaveId(const std::filesystem::path& file, const std::string& id) {
    // With an error code nothing throws here; a folder that could not be made shows up as a failed
    // stream below.
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    auto temp = file;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::trunc);
        out << id << '\n';
        out.flush();
        if (!out) return false;
    }
    // The stream gives no descriptor, so the closed file is opened again to flush its data to disk
    // before the rename puts it in place.
    if (FILE* f = std::fopen(temp.c_str(), "r")) {
        fsync(fileno(f));
        std::fclose(f);
    }
    std::filesystem::rename(temp, file, error);
    return !error;
}

std::string LoadOrMakeId() {
    if (!State().folder) {
        Log::Warning("No data folder for the device id; it is made for this run only");
        return FreshId();
    }
    auto file = *State().folder / "device-id";
    std::string text;
    std::error_code error;
    if (std::filesystem::exists(file, error)) {
        std::ifstream in(file);
        // getline drops the newline that SaveId adds, leaving the 32 digits LooksLikeId expects.
        std::getline(in, text);
        if (LooksLikeId(text)) return text;
        Log::Warning("Device id file " + file.string() + " is damaged; making a new id");
    }
    std::string id = FreshId();
    if (!SaveId(file, id)) Log::Error("Device id could not be saved in " + file.string() + "; it will change next run");
    return id;
}

}  // namespace

std::string Device::UniqueIdentifier() {
    auto& state = State();
    // An override leaves the cached id alone, so the real one returns when it is lifted.
    if (state.overrides && !state.overrides->uniqueIdentifier.empty()) return state.overrides->uniqueIdentifier;
    if (!state.id) state.id = LoadOrMakeId();
    return *state.id;
}

std::string Device::OperatingSystem() {
    auto& state = State();
    if (state.overrides && !state.overrides->operatingSystem.empty()) return state.overrides->operatingSystem;
    utsname names{};
    if (uname(&names) != 0) return "Linux";
    return std::string(names.sysname) + " " + names.release;
}

std::string Device::Model() {
    auto& state = State();
    if (state.overrides && !state.overrides->model.empty()) return state.overrides->model;
    // Where this file is absent or empty the string stays empty, and the machine type, such as
    // x86_64, is used instead.
    std::ifstream in("/sys/devices/virtual/dmi/id/product_name");
    std::string model;
    std::getline(in, model);
    if (!model.empty()) return model;
    utsname names{};
    return uname(&names) == 0 ? std::string(names.machine) : "PC";
}

std::string Device::AppVersion() {
    auto& state = State();
    if (state.overrides && !state.overrides->appVersion.empty()) return state.overrides->appVersion;
    return kAppVersion;
}

void Device::UseFolder(std::filesystem::path folder) {
    State().folder = std::move(folder);
    State().id.reset();
}

void Device::Override(std::optional<DeviceFacts> facts) { State().overrides = std::move(facts); }

}  // namespace eng
