// Generated art and sounds: every skin its own picture, names resolved, sounds audible and bounded.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "app/art/BallSkins.h"
#include "app/art/TextureArt.h"
#include "app/art/WorldPalette.h"
#include "app/audio/SoundSynth.h"

namespace {

using golf::art::Image;

// Averages all four channels over the whole picture, alpha included. The area is the divisor, so
// the picture must have at least one pixel.
eng::Vector4 Mean(const Image& img) {
    eng::Vector4 sum(0);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) sum += img.Get(x, y);
    return sum / float(img.width * img.height);
}

TEST(BallSkinArt, EverySkinIsItsOwnPatternedPicture) {
    std::set<std::vector<uint8_t>> seen;
    for (int skin = 0; skin < golf::art::kBallSkinCount; ++skin) {
        Image img = golf::art::BallSkin(skin);
        ASSERT_EQ(img.width, 128);
        ASSERT_EQ(img.height, 64);
        // The set holds the raw bytes of the skins so far, and insert reports false when the same
        // bytes are already there. A duplicate is therefore reported at the later of the two
        // skins.
        EXPECT_TRUE(seen.insert(img.rgba).second) << "skin " << skin << " looks like another";
        std::set<uint32_t> colours;
        // Steps one RGBA pixel at a time, and the i + 3 bound keeps the reads inside the buffer.
        // Alpha is left out of the packed value, so a change in transparency alone does not count
        // as a pattern.
        for (size_t i = 0; i + 3 < img.rgba.size(); i += 4)
            colours.insert(uint32_t(img.rgba[i]) << 16 | uint32_t(img.rgba[i + 1]) << 8 | img.rgba[i + 2]);
        EXPECT_GE(colours.size(), 2u) << "skin " << skin << " has no pattern";
    }
}

TEST(BallSkinArt, EffectSkinsLookLikeTheirEffectsAndUnknownNumbersGiveThePlainBall) {
    eng::Vector4 fire = Mean(golf::art::BallSkin(4)), water = Mean(golf::art::BallSkin(20));
    eng::Vector4 plain = Mean(golf::art::BallSkin(0));
    EXPECT_GT(fire.r, fire.b + 0.4f);
    EXPECT_GT(water.b, water.r + 0.3f);
    // The smallest of the three means is compared, so no channel may fall to 0.8: the plain ball
    // has to be close to white, not merely bright in one colour.
    EXPECT_GT(std::min({plain.r, plain.g, plain.b}), 0.8f);
    EXPECT_EQ(golf::art::BallSkin(21).rgba, golf::art::BallSkin(0).rgba);
    EXPECT_EQ(golf::art::BallSkin(-1).rgba, golf::art::BallSkin(0).rgba);
}

TEST(TextureArt, ResolvesSkinWorldAndDecorNamesAndNothingElse) {
    auto skin = golf::art::TextureArt("BallSkin17"), same = golf::art::TextureArt("ball/17");
    // Stops the test before either result is dereferenced below.
    ASSERT_TRUE(skin && same);
    EXPECT_EQ(skin->rgba, golf::art::BallSkin(17).rgba);
    EXPECT_EQ(same->rgba, skin->rgba);
    for (const char* name : {"flag", "turf/Desert", "wall/Space", "blob", "particle", "white"})
        EXPECT_TRUE(golf::art::TextureArt(name)) << name;
    // A known prefix is not enough: what follows it must be a number.
    EXPECT_FALSE(golf::art::TextureArt("ball/x"));
    EXPECT_FALSE(golf::art::TextureArt("no such art"));
    // The soft shadow fades from an opaque centre to a clear rim.
    auto blob = golf::art::TextureArt("blob");
    EXPECT_GT(blob->Get(32, 32).a, 0.9f);
    EXPECT_LT(blob->Get(0, 32).a, 0.05f);
}

TEST(WorldPalette, EachWorldHasItsOwnSkyAndSpaceIsDark) {
    std::set<std::tuple<float, float, float>> skies;
    for (const char* world : {"Desert", "Beach", "River", "Space", "Castle"}) {
        const auto& p = golf::art::WorldPalette::ForWorld(world);
        skies.insert({p.skyTop.r, p.skyTop.g, p.skyTop.b});
    }
    // The set merges equal colours, so two worlds sharing a sky top would leave four entries
    // instead of five.
    EXPECT_EQ(skies.size(), 5u);
    EXPECT_LT(golf::art::WorldPalette::ForWorld("Space").skyTop.b, 0.2f);
    // Compares addresses, not colours: an unknown world must get the River palette object itself,
    // so ForWorld has to return a reference to a shared palette and not a fresh copy.
    EXPECT_EQ(&golf::art::WorldPalette::ForWorld("Atlantis"), &golf::art::WorldPalette::ForWorld("River"));
}

TEST(SoundSynth, EachSoundIsAudibleBoundedAndItsOwn) {
    std::set<std::vector<float>> seen;
    for (const char* name : {"BallChange", "Reward", "SFX_Coins", "RetryShotPowerUp", "Click"}) {
        std::vector<float> s = golf::audio::SynthesizeSound(name);
        // At least a fiftieth of a second of samples. Being an ASSERT, it also ensures s.back()
        // below has an element to read.
        ASSERT_GT(s.size(), size_t(golf::audio::kSampleRate / 50)) << name;
        float peak = 0;
        for (float v : s) peak = std::max(peak, std::abs(v));
        EXPECT_GT(peak, 0.05f) << name << " is silent";
        EXPECT_LE(peak, 1.0f) << name << " clips";
        // The last sample must lie near zero, because a sudden drop to silence from a higher level
        // is heard as a click.
        EXPECT_LT(std::abs(s.back()), 0.05f) << name << " ends with a click";
        EXPECT_TRUE(seen.insert(s).second) << name;
    }
}

}  // namespace

namespace {

// Share of pixels whose colours differ clearly between two pictures of the same size.
float Differing(const Image& a, const Image& b) {
    // Counts pixels over a's size, so b must be at least as large.
    int n = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            eng::Vector4 d = a.Get(x, y) - b.Get(x, y);
            // The sum is compared first and the resulting true or false is added as 1 or 0.
            // Channel differences of 0.2, 0.1 and 0.05 make 0.35 and count; 0.05 in each makes
            // 0.15 and does not. Alpha is ignored.
            n += std::fabs(d.x) + std::fabs(d.y) + std::fabs(d.z) > 0.3f;
        }
    return float(n) / float(a.width * a.height);
}

// Numbers 0 to 22 are compared in 253 pairs, and each pair must differ clearly in more than a
// fifth of its pixels.
TEST(ShopArt, TheTwentyThreeAvatarsAreEachTheirOwnCharacter) {
    std::vector<Image> avatars;
    for (int n = 0; n < 23; ++n) {
        auto img = golf::art::TextureArt("avatar/" + std::to_string(n));
        ASSERT_TRUE(img) << n;
        avatars.push_back(*img);
    }
    // Beyond the background, neighbours and far numbers alike differ in the face, hair or hat.
    for (size_t i = 0; i < avatars.size(); ++i)
        for (size_t j = i + 1; j < avatars.size(); ++j)
            EXPECT_GT(Differing(avatars[i], avatars[j]), 0.2f) << "avatar " << i << " and " << j;
}

TEST(ShopArt, EffectsCashGoldAndTheQuestionMarkHavePicturesAndUnknownNamesNone) {
    for (const char* name : {"holefx/0", "holefx/16", "elimfx/6", "elimfx/11", "cash", "gold", "questionmark"})
        EXPECT_TRUE(golf::art::TextureArt(name)) << name;
    EXPECT_GT(Differing(*golf::art::TextureArt("holefx/3"), *golf::art::TextureArt("holefx/4")), 0.1f);
    // An empty number, a letter and a negative number must each resolve to no picture.
    for (const char* name : {"avatar/", "avatar/x", "holefx/-1"}) EXPECT_FALSE(golf::art::TextureArt(name)) << name;
}

}  // namespace
