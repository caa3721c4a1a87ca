// How the 3D pass shades a surface by what it is: turf without a picture of its own is mown in bands of its own
// colour, everything else keeps its colour across a flat face.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "InProcessAppTest.h"
#include "game/play/PlayLayers.h"

namespace golf::testing {
namespace {

class SceneSurfaceTest : public InProcessAppTest {
protected:
    void SetUp() override {
        if (!SetUpInProcess()) return;
        // A flat field ahead of the default view, its v running away from the eye: a band every half unit.
        auto field = eng::Mesh::Box({20, 0.2f, 40});
        for (size_t i = 0; i < field->uvs.size(); ++i)
            field->uvs[i] = {field->vertices[i].x, field->vertices[i].z};
        field_ = &Add("Field", field, {0, -0.1f, 12}, {0.3f, 0.7f, 0.3f, 1});
        app_ = std::make_unique<WindowedApp>(world_, 640, 360, false);
        app_->renderScale().Pin(1);
    }
    // The green channel up the picture's middle column, from its bottom to near the horizon.
    std::vector<int> GreensUpTheMiddle() {
        art::Image shot = Frame();
        std::vector<int> greens;
        for (int y = shot.height - 1; y > shot.height / 4; --y)
            greens.push_back(shot.rgba[(size_t(y) * size_t(shot.width) + size_t(shot.width / 2)) * 4 + 1]);
        return greens;
    }
    eng::MeshRenderer* field_ = nullptr;
};

TEST_F(SceneSurfaceTest, TurfWithoutAPictureIsMownInBandsAndNothingElseIs) {
    struct Case {
        const char* what;
        int layer;
        eng::Vector4 colour;
        const char* picture;
        bool mown;
    };
    const Case cases[] = {
        {"green on the ground layer", layers::Ground, {0.3f, 0.7f, 0.3f, 1}, "", true},
        {"the same green on another layer", 0, {0.3f, 0.7f, 0.3f, 1}, "", false},
        {"brown on the ground layer", layers::Ground, {0.7f, 0.5f, 0.3f, 1}, "", false},
        {"green with a picture of its own", layers::Ground, {0.3f, 0.7f, 0.3f, 1}, "white", false},
    };
    for (const Case& c : cases) {
        field_->gameObject().SetLayer(c.layer);
        field_->material.color = c.colour;
        field_->material.mainTexture = c.picture;
        std::vector<int> greens = GreensUpTheMiddle();
        ASSERT_FALSE(greens.empty());
        // A band's edge is a step of a tenth between neighbouring pixels; lighting changes far more slowly.
        int edges = 0;
        for (size_t i = 1; i < greens.size(); ++i)
            edges += std::abs(greens[i] - greens[i - 1]) * 20 > std::max(greens[i], greens[i - 1]);
        auto [darkest, lightest] = std::minmax_element(greens.begin(), greens.end());
        if (c.mown) {
            EXPECT_GE(edges, 3) << c.what;
            EXPECT_NEAR(double(*darkest) / *lightest, 0.9, 0.05) << c.what;
        } else {
            EXPECT_EQ(edges, 0) << c.what;
            EXPECT_GT(double(*darkest) / *lightest, 0.95) << c.what;
        }
    }
}

}  // namespace
}  // namespace golf::testing
