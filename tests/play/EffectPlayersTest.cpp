/*
 * Builds the Test_Flat course in a fresh world and checks when the cup and the elimination element
 * spawn a particle effect, where it appears and which template it matches. Each test constructs an
 * EffectScene, which writes the preferences before building the course and steps the world once,
 * then calls PlayEffects or EnableEffects and counts the ParticleEffect components. The preference
 * store is global, so the scene installs an empty in-memory one when it is constructed and again
 * when it is destroyed.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/cameras/CameraBrain.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/store/MemorySettingsStore.h"
#include "engine/store/PlayerPrefs.h"
#include "game/play/course/CourseBuilder.h"
#include "game/play/course/CourseParser.h"
#include "game/play/course/CourseRegistry.h"
#include "game/play/course/EffectCatalogue.h"
#include "game/play/elements/EliminationControl.h"
#include "game/play/elements/HoleEffectControl.h"

namespace {

using eng::GameObject;

struct Switch {
    std::optional<int> stored;  // nullopt: key absent
    bool plays;
};

// Counts over the whole world, so an expected 1 also proves that building the course spawned no
// effect by itself.
size_t CountEffects(eng::World& world) { return world.FindObjectsOfType<eng::ParticleEffect>().size(); }

class EffectScene {
public:
    // A value of nullopt leaves key unwritten, so the code under test has to fall back on its
    // default. EliminateEffects is written in either case.
    explicit EffectScene(const char* key, std::optional<int> value, int eliminateEffect = 0) {
        eng::Log::SetEcho(false);
        eng::PlayerPrefs::Use(std::make_shared<eng::MemorySettingsStore>());
        if (value) eng::PlayerPrefs::SetInt(key, *value);
        eng::PlayerPrefs::SetInt("EliminateEffects", eliminateEffect);
        auto parsed = golf::LoadCourseFile(golf::FindContentDir() / "courses/Test_Flat.json");
        course = &golf::CourseBuilder::Build(world, *parsed.course);
        world.Step(0.02f);
        // The result of Find is dereferenced at once, so the course must have children named Cup
        // and EliminationEffects.
        cup = course->transform().Find("Cup")->gameObject().GetComponent<golf::HoleEffectControl>();
        elimination =
            course->transform().Find("EliminationEffects")->gameObject().GetComponent<golf::EliminationControl>();
    }
    ~EffectScene() { eng::PlayerPrefs::Use(std::make_shared<eng::MemorySettingsStore>()); }
    // The three pointers below refer to objects in this world and are valid only as long as the
    // scene.
    eng::World world;
    GameObject* course = nullptr;
    golf::HoleEffectControl* cup = nullptr;
    golf::EliminationControl* elimination = nullptr;
};

class HoleEffectSwitch : public ::testing::TestWithParam<Switch> {};

TEST_P(HoleEffectSwitch, OnlyValueOneTurnsTheCupEffectOff) {
    EffectScene s("HoleEffectBool", GetParam().stored);
    ASSERT_NE(s.cup, nullptr);
    s.cup->PlayEffects(3);
    ASSERT_EQ(CountEffects(s.world), GetParam().plays ? 1u : 0u);
    // The checks after this block dereference the spawned effect, so the rows that play nothing
    // end here.
    if (!GetParam().plays) {
        EXPECT_EQ(s.cup->_effectToSpawn, nullptr);
        return;
    }
    GameObject* effect = s.cup->_effectToSpawn;
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->activeInHierarchy());
    // Test_Flat lists no effects of its own, so it plays the built-in ones.
    EXPECT_EQ(effect->GetComponent<eng::ParticleEffect>()->effect, golf::DefaultHoleEffects()[3].effect);
    EXPECT_EQ(effect->transform().position(), s.cup->transform().position() + eng::Vector3(0, 0.25f, 0));
    EXPECT_EQ(effect->transform().rotation(), eng::QuatIdentity());
}

// The rows 2 and -1 matter most: a switch that tested for any non-zero value would turn the effect
// off for them.
INSTANTIATE_TEST_SUITE_P(Values, HoleEffectSwitch,
                         ::testing::Values(Switch{std::nullopt, true}, Switch{0, true}, Switch{1, false},
                                           Switch{2, true}, Switch{-1, true}));

TEST(HoleEffectControl, ANumberOutsideTheListPlaysNothing) {
    EffectScene s("HoleEffectBool", std::nullopt);
    // -1 and size() are the nearest numbers outside either end of the list.
    for (int n : {-1, int(s.cup->effects.size()), 1000}) s.cup->PlayEffects(n);
    EXPECT_EQ(CountEffects(s.world), 0u);
    // A valid number afterwards shows that the refused calls left the control usable.
    s.cup->PlayEffects(0);
    EXPECT_EQ(CountEffects(s.world), 1u);
}

class EliminationSwitch : public ::testing::TestWithParam<Switch> {};

TEST_P(EliminationSwitch, EffectAndShakeUnlessTurnedOff) {
    EffectScene s("EliminateBool", GetParam().stored, 2);
    ASSERT_NE(s.elimination, nullptr);
    s.elimination->EnableEffects({1, 2, 3});
    size_t shakes = eng::CameraBrain::Of(s.world).ActiveShakes();
    ASSERT_EQ(CountEffects(s.world), GetParam().plays ? 1u : 0u);
    EXPECT_EQ(shakes, GetParam().plays ? 1u : 0u);
    if (!GetParam().plays) return;
    auto* effect = s.world.FindObjectOfType<eng::ParticleEffect>();
    EXPECT_EQ(effect->transform().position(), eng::Vector3(1, 2, 3));
}

INSTANTIATE_TEST_SUITE_P(Values, EliminationSwitch,
                         ::testing::Values(Switch{std::nullopt, true}, Switch{0, true}, Switch{1, false},
                                           Switch{3, true}));

TEST(EliminationControl, PlaysTheEquippedEffect) {
    for (int chosen : {0, 2, 5}) {
        EffectScene s("EliminateBool", std::nullopt, chosen);
        EXPECT_EQ(s.elimination->effectInt(), chosen);
        s.elimination->EnableEffects({0, 0, 0});
        // Instantiated only to read the template's values, which puts a second effect in the
        // world, hence the count of 2. The comparison depends on effects[0] being the one
        // EnableEffects spawned earlier.
        GameObject& expected = eng::Instantiate(s.elimination->vFXs[size_t(chosen)]);
        auto effects = s.world.FindObjectsOfType<eng::ParticleEffect>();
        ASSERT_EQ(effects.size(), 2u);
        EXPECT_EQ(effects[0]->effect, expected.GetComponent<eng::ParticleEffect>()->effect);
        EXPECT_EQ(effects[0]->color, expected.GetComponent<eng::ParticleEffect>()->color);
    }
}

TEST(EliminationControl, AnEquippedNumberWithoutTemplatePlaysNothing) {
    EffectScene s("EliminateBool", std::nullopt, 999);
    s.elimination->EnableEffects({0, 0, 0});
    EXPECT_EQ(CountEffects(s.world), 0u);
    // A missing template must suppress the camera shake as well as the effect.
    EXPECT_EQ(eng::CameraBrain::Of(s.world).ActiveShakes(), 0u);
}

}  // namespace
