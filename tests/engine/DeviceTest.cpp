/*
 * Checks the install id and the device facts that Device hands out through static calls. That
 * state outlives a single test, so each test points Device at its own temporary folder before it
 * asks anything. The id is tied to that folder: it is written on first use, read back later and
 * drawn anew when the stored text is unusable. Pinned facts replace the real ones until the
 * override is lifted.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/services/Device.h"
#include "tests/support/TempDir.h"

namespace {

using eng::Device;

TEST(Device, TheInstallIdIsMadeOnceAndKeptInTheDataFolder) {
    eng::Log::SetEcho(false);
    testing_support::TempDir first, second;
    Device::UseFolder(first.Path());
    std::string id = Device::UniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(Device::UniqueIdentifier(), id);

    Device::UseFolder(second.Path());  // another install draws its own id
    std::string other = Device::UniqueIdentifier();
    EXPECT_NE(other, id);

    Device::UseFolder(first.Path());  // a restart reads the kept one back
    EXPECT_EQ(Device::UniqueIdentifier(), id);
}

TEST(Device, ADamagedIdFileIsReplacedAndReported) {
    eng::Log::SetEcho(false);
    // The log is emptied first, so that the word looked for below can come only from this test.
    eng::Log::Clear();
    testing_support::TempDir dir;
    std::ofstream(dir / "device-id") << "not an id\n";
    Device::UseFolder(dir.Path());
    std::string id = Device::UniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_TRUE(eng::Log::Contains("damaged"));
    // Choosing the folder again stands for a restart: the replacement must have been written over
    // the damaged text, not just kept in memory.
    Device::UseFolder(dir.Path());
    EXPECT_EQ(Device::UniqueIdentifier(), id);
}

TEST(Device, FactsCanBePinnedAndGivenBack) {
    testing_support::TempDir dir;
    Device::UseFolder(dir.Path());
    std::string realOs = Device::OperatingSystem();
    EXPECT_FALSE(realOs.empty());
    EXPECT_FALSE(Device::Model().empty());
    EXPECT_FALSE(Device::AppVersion().empty());

    Device::Override(eng::DeviceFacts{"device-under-test", "Android OS 13 / API-33", "Pixel 7", ""});
    EXPECT_EQ(Device::UniqueIdentifier(), "device-under-test");
    EXPECT_EQ(Device::OperatingSystem(), "Android OS 13 / API-33");
    EXPECT_EQ(Device::Model(), "Pixel 7");
    EXPECT_FALSE(Device::AppVersion().empty()) << "an empty field keeps the real answer";
    Device::Override(std::nullopt);
    EXPECT_EQ(Device::OperatingSystem(), realOs);
    EXPECT_NE(Device::UniqueIdentifier(), "device-under-test");
}

}  // namespace
