/*
 * Runs one set of behaviour checks against the memory store and the SQLite store, the latter in
 * two modes: default options and writes held until a flush. Each parameterised test builds its
 * store through a factory, inside its own temporary folder. Plain tests then reopen a SQLite file
 * to compare values and types, and drive the static PlayerPrefs front. The store PlayerPrefs uses
 * is process-wide state, so those tests install their own first and pass null at the end to let it
 * go.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/services/Device.h"
#include "engine/store/MemorySettingsStore.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SqliteSettingsStore.h"
#include "tests/support/TempDir.h"

namespace {

// Both stores must behave alike; the file store is also reopened to show the same answers come back from disk.
struct StoreMaker {
    const char* name;
    // The path tells a file store where to put its database; the memory maker ignores it.
    std::function<std::unique_ptr<eng::SettingsStore>(const std::filesystem::path&)> make;
};

// GoogleTest finds this overload by argument lookup and prints the name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const StoreMaker& maker, std::ostream* out) { *out << maker.name; }

class AnyStore : public ::testing::TestWithParam<StoreMaker> {
protected:
    void SetUp() override {
        eng::Log::SetEcho(false);
        store = GetParam().make(dir / "settings.sqlite");
    }
    // Members are destroyed in reverse order, so the store closes its file before this folder
    // object goes. Keep it declared above the store.
    testing_support::TempDir dir;
    std::unique_ptr<eng::SettingsStore> store;
};

TEST_P(AnyStore, AbsentKeysAnswerTheDefaultAndAreNotCreated) {
    EXPECT_EQ(store->GetInt("missing"), 0);
    EXPECT_EQ(store->GetInt("missing", -5), -5);
    EXPECT_EQ(store->GetString("missing"), "");
    EXPECT_EQ(store->GetString("missing", " 150"), " 150");
    EXPECT_FALSE(store->HasKey("missing"));
    // A read that inserted its default would leave an entry here.
    EXPECT_TRUE(store->Entries().empty());
}

// The text with a NUL byte is built with an explicit length of 3, since a plain literal would end
// after "a". The empty key is an ordinary key here and must not be mistaken for a missing one.
TEST_P(AnyStore, IntegersAndTextsRoundTripIncludingExtremes) {
    struct Case {
        const char* key;
        eng::SettingValue value;
    } cases[] = {
        {"zero", 0},
        {"min", INT32_MIN},
        {"max", INT32_MAX},
        {"empty", std::string()},
        {"blank cash", std::string(" 150")},
        {"utf8 name", std::string("J\xc3\xbcrgen \xf0\x9f\x8f\x8c")},
        {"embedded nul", std::string("a\0b", 3)},
        {"", std::string("empty key")},
    };
    // All values are stored before the first is read, so a key that overwrote another would show
    // up below.
    for (const auto& c : cases) store->Set(c.key, c.value);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // Tells a stored empty text or zero from an absent key, which a getter with its usual
        // default could not.
        ASSERT_TRUE(store->HasKey(c.key));
        EXPECT_EQ(store->Find(c.key), c.value);
    }
    // Eight cases must give eight entries, so no two keys have merged.
    EXPECT_EQ(store->Entries().size(), std::size(cases));
}

TEST_P(AnyStore, IntAndTextUnderOneKeyAreTypedValues) {
    store->SetString("k", "42");
    EXPECT_EQ(store->GetInt("k", -1), -1) << "a text is not read as an integer";
    EXPECT_EQ(store->GetString("k"), "42");
    // The integer replaces the text under the same key: a key holds one value of one type, not one
    // of each.
    store->SetInt("k", 7);
    EXPECT_EQ(store->GetInt("k", -1), 7);
    EXPECT_EQ(store->GetString("k", "def"), "def") << "an integer is not read as a text";
    EXPECT_TRUE(store->HasKey("k"));
}

TEST_P(AnyStore, SetReplacesAndDeleteRemoves) {
    store->SetInt("a", 1);
    store->SetInt("a", 2);
    store->SetInt("b", 3);
    store->DeleteKey("b");
    // Deleting a key that was never set must leave the store as it was.
    store->DeleteKey("never there");
    EXPECT_EQ(store->GetInt("a"), 2);
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_EQ(store->GetInt("b", 9), 9);
    eng::SettingEntries expected{{"a", 2}};
    EXPECT_EQ(store->Entries(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Stores, AnyStore,
    ::testing::Values(StoreMaker{"Memory",
                                 [](const std::filesystem::path&) -> std::unique_ptr<eng::SettingsStore> {
                                     return std::make_unique<eng::MemorySettingsStore>();
                                 }},
                      StoreMaker{"Sqlite",
                                 [](const std::filesystem::path& file) -> std::unique_ptr<eng::SettingsStore> {
                                     return std::make_unique<eng::SqliteSettingsStore>(file);
                                 }},
                      StoreMaker{"SqliteHeldUntilFlush",
                                 [](const std::filesystem::path& file) -> std::unique_ptr<eng::SettingsStore> {
                                     // No test of this fixture calls Flush, so in this mode they
                                     // pass only if reads, deletes and Entries take held writes
                                     // into account.
                                     return std::make_unique<eng::SqliteSettingsStore>(
                                         file, eng::SqliteSettingsStore::Options{.holdUntilFlush = true});
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SqliteSettingsStore, ValuesAndTypesComeBackAfterReopening) {
    eng::Log::SetEcho(false);
    testing_support::TempDir dir;
    // The store has to create both missing folders itself; OnDisk below confirms that it is
    // working on the file.
    auto file = dir / "nested/folder/settings.sqlite";
    {
        // The inner scope closes this store, so the second one must get its answers from the file.
        eng::SqliteSettingsStore store(file);
        ASSERT_TRUE(store.OnDisk());
        store.SetInt("XLevel", 4);
        store.SetString("CoinOfString", "1200");
        store.SetString("typed", "5");
        store.SetInt("gone", 1);
        store.DeleteKey("gone");
    }
    eng::SqliteSettingsStore reopened(file);
    eng::SettingEntries expected{{"CoinOfString", std::string("1200")}, {"XLevel", 4}, {"typed", std::string("5")}};
    EXPECT_EQ(reopened.Entries(), expected);
    // The text "5" must still be a text after reopening; if its type were lost, this would answer
    // 5 instead of the default.
    EXPECT_EQ(reopened.GetInt("typed", -1), -1);
}

TEST(PlayerPrefs, ForwardsToTheStoreInUseAndFallsBackToMemory) {
    auto first = std::make_shared<eng::MemorySettingsStore>();
    eng::PlayerPrefs::Use(first);
    eng::PlayerPrefs::SetInt("SoundFX", 0);
    eng::PlayerPrefs::SetString("PlayerUserName", "Ace");
    // The default of 1 differs from the stored 0, so a value that never arrived would be noticed.
    EXPECT_EQ(first->GetInt("SoundFX", 1), 0);
    EXPECT_EQ(eng::PlayerPrefs::GetString("PlayerUserName"), "Ace");
    EXPECT_EQ(&eng::PlayerPrefs::Current(), first.get());

    eng::PlayerPrefs::Use(nullptr);  // never left without a store
    // The test's own shared pointer keeps the first store alive, so a new store cannot reuse its
    // address and make this comparison misleading.
    EXPECT_NE(&eng::PlayerPrefs::Current(), first.get());
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("SoundFX"));
    eng::PlayerPrefs::SetInt("x", 1);
    eng::PlayerPrefs::DeleteKey("x");
    eng::PlayerPrefs::Flush();
    EXPECT_TRUE(eng::PlayerPrefs::Entries().empty());
}

TEST(PlayerPrefs, TheDeviceStoreKeepsSettingsAndTheInstallIdInOneFolder) {
    eng::Log::SetEcho(false);
    testing_support::TempDir dir;
    auto file = dir / "profile/settings.sqlite";
    eng::PlayerPrefs::UseDeviceStore(file);
    eng::PlayerPrefs::SetInt("XLevel", 9);
    std::string id = eng::Device::UniqueIdentifier();
    EXPECT_TRUE(std::filesystem::exists(dir / "profile/device-id"));

    eng::PlayerPrefs::Use(nullptr);  // closes the file, as quitting the app does
    // Points the device at another folder first. UseDeviceStore must bring it back to the folder
    // of the settings file, or the identifier read below would differ.
    eng::Device::UseFolder(dir / "elsewhere");
    eng::PlayerPrefs::UseDeviceStore(file);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("XLevel"), 9);
    EXPECT_EQ(eng::Device::UniqueIdentifier(), id);
    // Lets go of the file store before the temporary folder is destroyed at the end of the test.
    eng::PlayerPrefs::Use(nullptr);
}

}  // namespace
