/*
 * Checks that the JSON dump of a settings store writes integers as numbers and texts as strings,
 * even the text "5", and gives {} for an empty store.
 */
#include <gtest/gtest.h>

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

}  // namespace
