#pragma once
// Facts about the device the game runs on. The unique identifier is made once per install from the system's
// secure random source and kept in "device-id" in the data folder, so it stays the same across restarts.
#include <filesystem>
#include <optional>
#include <string>

namespace eng {

struct DeviceFacts {
    std::string uniqueIdentifier;
    std::string operatingSystem;
    std::string model;
    std::string appVersion;
};

class Device {
public:
    static std::string UniqueIdentifier();
    static std::string OperatingSystem();
    static std::string Model();
    static std::string AppVersion();

    // Where the id file lives. Until it is set the id is made for this run only. Forgets the id read from the old
    // folder.
    static void UseFolder(std::filesystem::path folder);
    // Tests and tools pin every fact; empty fields keep the real answer. nullopt gives the real device back.
    static void Override(std::optional<DeviceFacts> facts);
};

}  // namespace eng
