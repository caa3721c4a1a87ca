#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/store/MemorySettingsStore.h"
#include "engine/store/SettingsJson.h"

namespace {

using nlohmann::json;

TEST(SettingsJson, DumpKeepsIntegersAndTextsApart) {
    eng::MemorySettingsStore store;
    store.SetInt("XLevel", 4);
    store.SetString("CoinOfString", "1200");
    store.SetString("typed", "5");
    EXPECT_EQ(eng::SettingsJson::Dump(store), json::parse(R"({"CoinOfString":"1200","XLevel":4,"typed":"5"})"));
    EXPECT_EQ(eng::SettingsJson::Dump(eng::MemorySettingsStore()), json::object());
}

TEST(SettingsJson, SetTakesIntegersAndStringsAndRefusesTheRest) {
    eng::Log::SetEcho(false);
    eng::MemorySettingsStore store;
    struct {
        const char* value;
        std::optional<eng::SettingValue> stored;
    } cases[] = {
        {"3", eng::SettingValue{3}},
        {"-2147483648", eng::SettingValue{INT32_MIN}},
        {"2147483647", eng::SettingValue{INT32_MAX}},
        {R"("1200")", eng::SettingValue{std::string("1200")}},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"1.5", std::nullopt},
        {"true", std::nullopt},
        {"null", std::nullopt},
        {"[1]", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        store.SetString("k", "before");
        eng::Log::Clear();
        EXPECT_EQ(eng::SettingsJson::Set(store, "k", json::parse(c.value)), c.stored.has_value());
        EXPECT_EQ(store.Find("k"), c.stored.value_or(eng::SettingValue{std::string("before")}));
        EXPECT_EQ(eng::Log::Contains("takes a 32-bit integer or a string"), !c.stored.has_value());
    }
}

}  // namespace
