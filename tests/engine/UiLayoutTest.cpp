/*
 * Places elements on a canvas and compares the pixel rectangles that result with values worked out
 * by hand. Every test builds a UiTestWorld, which sets the global screen size and makes the
 * canvas, then goes from placements in canvas units through RectTransform to screen pixels, with y
 * pointing up from the bottom left. The canvas scale links the two units and is 1 at 1920x1080.
 * Layout groups are read after a frame has run, while cached lookups must be right without one.
 */
#include <gtest/gtest.h>

#include "UiTestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace {

using eng::Vector2;
using eng::ui::Placement;
using eng::ui::Rect;
using eng::ui::RectTransform;

struct LayoutCase {
    const char* what;
    int screenW, screenH;
    Placement placement;
    Rect screen;  // expected, pixels
};

// A failure points at these lines whichever row caused it, so the label tells the rows apart. A
// wrong edge does not stop the test, and the remaining edges and rows are still checked.
void ExpectRect(const Rect& got, const Rect& want, const char* what) {
    EXPECT_NEAR(got.min.x, want.min.x, 1e-3) << what;
    EXPECT_NEAR(got.min.y, want.min.y, 1e-3) << what;
    EXPECT_NEAR(got.size.x, want.size.x, 1e-3) << what;
    EXPECT_NEAR(got.size.y, want.size.y, 1e-3) << what;
}

TEST(UiLayout, AnchorsPivotAndSizeAtSeveralScreens) {
    const Placement centred = Placement::At({0, 0}, {200, 100});
    // The pivot is the same corner as the anchor, so the element's top right ends at (1900, 1060);
    // less the size (300, 80) that gives (1600, 980).
    const Placement topRight = Placement::Anchored({1, 1}, {-20, -20}, {300, 80});
    const Placement stretched = Placement::Stretch(10);
    // With the anchors spread across the width, the size's x is added to the parent's width: 2400
    // - 100 = 2300. The pivot lies at (1200, 60), so the left edge is 1200 - 1150 = 50 and the
    // bottom edge 60 - 60 = 0.
    const Placement bottomBar{{0, 0}, {1, 0}, {0, 60}, {-100, 120}, {0.5f, 0.5f}};
    const LayoutCase cases[] = {
        {"centred, reference screen", 1920, 1080, centred, {{860, 490}, {200, 100}}},
        {"centred, half-size screen", 960, 540, centred, {{430, 245}, {100, 50}}},
        {"centred, wide phone keeps height", 2400, 1080, centred, {{1100, 490}, {200, 100}}},
        {"top-right corner, reference", 1920, 1080, topRight, {{1600, 980}, {300, 80}}},
        {"top-right corner, wide phone", 2400, 1080, topRight, {{2080, 980}, {300, 80}}},
        {"top-right corner, half-size", 960, 540, topRight, {{800, 490}, {150, 40}}},
        {"stretched with margin, reference", 1920, 1080, stretched, {{10, 10}, {1900, 1060}}},
        {"stretched with margin, wide 2x", 4800, 2160, stretched, {{20, 20}, {4760, 2120}}},
        {"bottom bar stretched across", 2400, 1080, bottomBar, {{50, 0}, {2300, 120}}},
    };
    for (const LayoutCase& c : cases) {
        // A fresh world for each row, because the constructor sets the screen size before it makes
        // the canvas and the destructor puts 1920x1080 back.
        uitest::UiTestWorld ui(c.screenW, c.screenH);
        auto& element = eng::ui::CreateElement(*ui.canvas, "E", c.placement);
        ExpectRect(RectTransform::Of(element)->screenRect(), c.screen, c.what);
    }
}

TEST(UiLayout, ChildrenFollowTheirParentAndItsScale) {
    uitest::UiTestWorld ui;
    auto& panel = eng::ui::CreateElement(*ui.canvas, "Panel", Placement::At({100, 0}, {400, 400}));
    auto& left = eng::ui::CreateElement(panel, "LeftHalf", {{0, 0}, {0.5f, 1}, {0, 0}, {0, 0}});
    auto& corner = eng::ui::CreateElement(panel, "Corner", Placement::Anchored({1, 0}, {0, 0}, {50, 50}));
    ExpectRect(RectTransform::Of(left)->screenRect(), {{860, 340}, {200, 400}}, "left half");
    ExpectRect(RectTransform::Of(corner)->screenRect(), {{1210, 340}, {50, 50}}, "corner");

    // Scaling the panel about its centre (1060, 540) doubles its children around that point.
    panel.transform().SetLocalScale({2, 2, 1});
    ExpectRect(RectTransform::Of(left)->screenRect(), {{660, 140}, {400, 800}}, "left half scaled");
    ExpectRect(RectTransform::Of(corner)->screenRect(), {{1360, 140}, {100, 100}}, "corner scaled");
}

TEST(UiLayout, ScreenPositionLandsThePivotWhereAsked) {
    uitest::UiTestWorld ui(1280, 720);
    auto& panel = eng::ui::CreateElement(*ui.canvas, "Panel", Placement::Anchored({0, 1}, {300, -200}, {600, 300}));
    // The uneven scale makes SetScreenPosition undo a different factor on each axis, on top of the
    // canvas scale of 720 / 1080 = 2/3.
    panel.transform().SetLocalScale({1.5f, 0.5f, 1});
    auto& widget = eng::ui::CreateElement(panel, "Widget", Placement::At({10, 10}, {80, 80}));
    auto* rt = RectTransform::Of(widget);
    for (Vector2 target : {Vector2{123, 45}, Vector2{0, 0}, Vector2{1279, 719}}) {
        rt->SetScreenPosition(target);
        EXPECT_NEAR(rt->screenPosition().x, target.x, 1e-3);
        EXPECT_NEAR(rt->screenPosition().y, target.y, 1e-3);
        EXPECT_NEAR(rt->screenRect().center().x, target.x, 1e-3);
    }
    // At 2/3 pixel per unit, scaled by 1.5 across and 0.5 up, a unit is 1 pixel wide and 1/3 pixel high.
    rt->SetScreenPosition({500, 300});
    Vector2 local;
    // The point is 40 pixels right of the pivot and 10 above it: 40 / 1 = 40 units across and 10 /
    // (1/3) = 30 up.
    ASSERT_TRUE(rt->ScreenToLocal({540, 310}, local));
    EXPECT_NEAR(local.x, 40, 1e-3);
    EXPECT_NEAR(local.y, 30, 1e-3);
    Vector2 corner = rt->LocalToScreen(rt->rect().min);
    EXPECT_NEAR(corner.x, 460, 1e-3);
    EXPECT_NEAR(corner.y, 300 - 40.0f / 3, 1e-3);
    // With no width left, many local points share one pixel and the mapping cannot be inverted, so
    // the call must report failure.
    panel.transform().SetLocalScale({0, 1, 1});
    EXPECT_FALSE(rt->ScreenToLocal({540, 310}, local));
}

TEST(UiLayout, CanvasScaleFollowsTheMatchSetting) {
    struct Case {
        // 0 follows the width, 1 the height, and values between blend the two ratios as powers: at
        // 0.5 the ratios 3840 / 1920 = 2 and 1080 / 1080 = 1 give sqrt(2 * 1), about 1.414, where
        // a plain average would give 1.5.
        float match;
        int w, h;
        float scale;
    } cases[] = {
        {1, 2400, 1080, 1},
        {0, 2400, 1080, 1.25f},
        {0.5f, 3840, 1080, 1.4142135f},
        {1, 1280, 720, 2.0f / 3},
    };
    for (const Case& c : cases) {
        uitest::UiTestWorld ui(c.w, c.h);
        auto* canvas = ui.canvas->GetComponent<eng::ui::Canvas>();
        canvas->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5) << c.w << "x" << c.h << " match " << c.match;
        Vector2 size = canvas->size();
        EXPECT_NEAR(size.x * canvas->scaleFactor(), float(c.w), 1e-2);
        Vector2 back = canvas->CanvasToScreen(canvas->ScreenToCanvas({300, 200}));
        EXPECT_NEAR(back.x, 300, 1e-3);
        EXPECT_NEAR(back.y, 200, 1e-3);
    }
}

TEST(UiLayout, OffsetsAndSizeRoundTrip) {
    uitest::UiTestWorld ui;
    auto& bar = eng::ui::CreateElement(*ui.canvas, "Bar", {{0, 0}, {1, 0}, {0, 0}, {0, 0}, {0.5f, 0}});
    auto* rt = RectTransform::Of(bar);
    // Offsets run from the anchors to the edges: left 40 and right 1920 - 40 = 1880 make the width
    // 1840, and 90 - 10 the height 80.
    rt->SetOffsets({40, 10}, {-40, 90});
    ExpectRect(rt->screenRect(), {{40, 10}, {1840, 80}}, "offsets");
    EXPECT_EQ(rt->offsetMin(), (Vector2{40, 10}));
    EXPECT_EQ(rt->offsetMax(), (Vector2{-40, 90}));
    // SetSize asks for the final size, not for an amount added to the 1920 units between the
    // anchors.
    rt->SetSize({1000, 50});
    EXPECT_NEAR(rt->rect().width(), 1000, 1e-3);
    EXPECT_NEAR(rt->rect().height(), 50, 1e-3);
}

}  // namespace

namespace {

using eng::ui::LayoutGroup;

// Padding and spacing are 10, so the first child starts at x = 770 with its top at y = 990. The
// column stretches widths to 400 - 20 = 380 and keeps the height of 80, the row stretches heights
// to 300 - 20 = 280 and keeps the width of 50, and the grid uses the 60x60 cell for both.
TEST(UiLayout, LayoutGroupsStackTheirChildrenFromTheTopLeft) {
    struct Case {
        const char* what;
        LayoutGroup::Kind kind;
        int columns;
        std::vector<Rect> want;  // screen rects of the three children
        // fitContent changes only the stacking direction: the column is 10 + 3 * 80 + 2 * 10 + 10
        // = 280 high, the row 10 + 3 * 50 + 2 * 10 + 10 = 190 wide, the grid 10 + 2 * 60 + 10 + 10
        // = 150 high.
        Vector2 fitted;          // the group's size afterwards
    } cases[] = {
        {"column, full width",
         LayoutGroup::Kind::Vertical,
         0,
         {{{770, 910}, {380, 80}}, {{770, 820}, {380, 80}}, {{770, 730}, {380, 80}}},
         {400, 280}},
        {"row, full height",
         LayoutGroup::Kind::Horizontal,
         0,
         {{{770, 710}, {50, 280}}, {{830, 710}, {50, 280}}, {{890, 710}, {50, 280}}},
         {190, 300}},
        {"grid of two columns",
         LayoutGroup::Kind::Grid,
         2,
         {{{770, 930}, {60, 60}}, {{840, 930}, {60, 60}}, {{770, 860}, {60, 60}}},
         {400, 150}},
    };
    for (const Case& c : cases) {
        uitest::UiTestWorld ui;
        // A 400x300 box whose top-left corner is at (760, 1000).
        auto& box = eng::ui::CreateElement(*ui.canvas, "Box", Placement::Anchored({0, 1}, {760, -80}, {400, 300}));
        box.AddComponentWith<LayoutGroup>([&](LayoutGroup& g) {
            g.kind = c.kind;
            g.columns = c.columns;
            g.padding = {10, 10, 10, 10};
            g.spacing = 10;
            g.cellSize = {60, 60};
            g.fitContent = true;
        });
        std::vector<eng::GameObject*> items;
        for (int i = 0; i < 3; ++i)
            items.push_back(&eng::ui::CreateElement(box, "Item", Placement::At({0, 0}, {50, 80})));
        auto& hidden = eng::ui::CreateElement(box, "Hidden", Placement::At({0, 0}, {50, 80}));
        // An inactive child takes no slot; counted, it would make the column 280 + 80 + 10 = 370
        // high.
        hidden.SetActive(false);
        ui.Frame();
        for (int i = 0; i < 3; ++i) ExpectRect(RectTransform::Of(*items[i])->screenRect(), c.want[i], c.what);
        Vector2 size = RectTransform::Of(box)->rect().size;
        EXPECT_NEAR(size.x, c.fitted.x, 1e-3) << c.what;
        EXPECT_NEAR(size.y, c.fitted.y, 1e-3) << c.what;
        EXPECT_NEAR(RectTransform::Of(box)->screenRect().max().y, 1000, 1e-3) << "the top edge stays: " << c.what;
    }
}

}  // namespace

namespace {
// Parent rectangles, canvases and canvas groups are looked up once per structure; moving an element to another
// parent, nesting a canvas or adding a group must show at once.
TEST(UiLayout, CachedLookupsFollowReparentingNestedCanvasesAndGroups) {
    // No frame is run in this test, so each lookup has to be right straight after the change that
    // outdates it.
    uitest::UiTestWorld ui;
    auto& left = eng::ui::CreateElement(*ui.canvas, "Left", Placement::At({-400, 0}, {200, 200}));
    auto& right = eng::ui::CreateElement(*ui.canvas, "Right", Placement::At({400, 0}, {200, 200}));
    auto& item = eng::ui::CreateElement(left, "Item", Placement::At({0, 0}, {50, 50}));
    RectTransform& rect = *RectTransform::Of(item);
    ExpectRect(rect.screenRect(), {{535, 515}, {50, 50}}, "under left");
    EXPECT_EQ(rect.parentRect(), RectTransform::Of(left));
    // Passing false keeps the local placement, so the item moves to the centre of its new parent:
    // 960 + 400 - 25 = 1335.
    item.transform().SetParent(&right.transform(), false);
    EXPECT_EQ(rect.parentRect(), RectTransform::Of(right));
    ExpectRect(rect.screenRect(), {{1335, 515}, {50, 50}}, "under right");

    // A nested canvas is not a root: the item's root canvas stays the outer one.
    auto& inner = right.AddComponent<eng::ui::Canvas>();
    EXPECT_EQ(rect.canvas(), &inner);
    EXPECT_EQ(rect.rootCanvas(), ui.canvas->GetComponent<eng::ui::Canvas>());
    right.DestroyComponent(&inner);
    EXPECT_EQ(rect.canvas(), ui.canvas->GetComponent<eng::ui::Canvas>());

    auto& button = eng::ui::CreateButton(item, "Button", Placement::At({0, 0}, {20, 20}), "go");
    EXPECT_TRUE(button.IsInteractable());
    auto& group = right.AddComponent<eng::ui::CanvasGroup>();
    group.interactable = false;
    EXPECT_FALSE(button.IsInteractable());
    auto& nearer = item.AddComponent<eng::ui::CanvasGroup>();
    nearer.ignoreParentGroups = true;  // a field, read each time
    EXPECT_TRUE(button.IsInteractable());
    nearer.ignoreParentGroups = false;
    EXPECT_FALSE(button.IsInteractable());
    // A disabled group counts as absent, though its interactable field is still false.
    group.SetEnabled(false);
    EXPECT_TRUE(button.IsInteractable());
    group.SetEnabled(true);
    item.transform().SetParent(&left.transform(), false);
    EXPECT_TRUE(button.IsInteractable());
}
}  // namespace
