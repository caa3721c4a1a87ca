/*
 * Checks the EPrefs facade with and without a developer store, and the DevPrefsReset component
 * whose behaviour depends on it. Without a developer store, reads give fixed defaults and writes
 * vanish; with one, values are kept and read back. The store is static state, so the tests that
 * install one remove it again before they end.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/store/MemorySettingsStore.h"
#include "engine/store/PlayerPrefs.h"
#include "game/profile/DevPrefsReset.h"
#include "game/profile/EPrefs.h"
#include "game/profile/MGConst.h"

namespace {

using golf::EPrefs;

TEST(EPrefs, TheProductAnswersFixedDefaultsAndDropsWrites) {
    EPrefs::UseDeveloperStore(nullptr);
    for (auto key : {golf::MGConst::ResetInit, std::string_view("anything")}) {
        EPrefs::SetBool(key, true);
        EPrefs::SetInt(key, 7);
        EPrefs::SetFlot(key, 2.5f);
        EPrefs::SetFlot(key, "text");
        EXPECT_FALSE(EPrefs::GetBool(key));
        EXPECT_EQ(EPrefs::GetInt(key), -1);
        EXPECT_EQ(EPrefs::GetFloat(key), -1.0f);
        EXPECT_EQ(EPrefs::GetString(key), "");
    }
}

TEST(EPrefs, ADeveloperStoreKeepsWhatIsWritten) {
    auto developer = std::make_shared<eng::MemorySettingsStore>();
    EPrefs::UseDeveloperStore(developer);
    // A key absent from the developer store gives the same -1 as having no store at all.
    EXPECT_EQ(EPrefs::GetInt("speed"), -1);
    EXPECT_EQ(EPrefs::GetFloat("speed"), -1.0f);
    EPrefs::SetBool("flag", true);
    EPrefs::SetInt("count", 3);
    EPrefs::SetFlot("speed", 2.5f);
    EPrefs::SetFlot("name", "dev");
    EXPECT_TRUE(EPrefs::GetBool("flag"));
    EXPECT_EQ(EPrefs::GetInt("count"), 3);
    EXPECT_EQ(EPrefs::GetFloat("speed"), 2.5f);
    EXPECT_EQ(EPrefs::GetFloat("name"), -1.0f) << "a text that is not a number";
    EXPECT_EQ(EPrefs::GetString("name"), "dev");
    EPrefs::UseDeveloperStore(nullptr);
    // Removing the store takes effect at once: the flag written above is no longer visible.
    EXPECT_FALSE(EPrefs::GetBool("flag"));
}

TEST(DevPrefsReset, DeletesTheLaunchKeyOnlyWhenResetInitIsSet) {
    eng::Log::SetEcho(false);
    auto prefs = std::make_shared<eng::MemorySettingsStore>();
    eng::PlayerPrefs::Use(prefs);
    eng::World world;
    world.MakeCurrent();
    struct {
        bool developerResetInit;
        bool launchKeptAfter;
    } cases[] = {{false, true}, {true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.developerResetInit ? "ResetInit set" : "product");
        eng::Log::Clear();
        // Both keys are written again for each case, so the cases start from the same contents.
        prefs->SetInt("launchInt", 11);
        prefs->SetInt("MayUpdate", 2);
        auto developer = std::make_shared<eng::MemorySettingsStore>();
        // The product case installs no store, so ResetInit cannot read as set and launchInt must
        // stay. The other case stores 1 and launchInt must go.
        if (c.developerResetInit) {
            developer->SetInt(golf::MGConst::ResetInit, 1);
            EPrefs::UseDeveloperStore(developer);
        }
        // No frame is run before the checks, so the reset has to happen while the component is
        // being added.
        world.CreateObject("reset").AddComponent<golf::DevPrefsReset>();
        EXPECT_EQ(prefs->HasKey("launchInt"), c.launchKeptAfter);
        EXPECT_TRUE(prefs->HasKey("MayUpdate")) << "nothing else is touched";
        EXPECT_EQ(eng::Log::Contains("!!!Deleteing the pref!!!"), !c.launchKeptAfter);
        EPrefs::UseDeveloperStore(nullptr);
    }
    eng::PlayerPrefs::Use(nullptr);
}

}  // namespace
