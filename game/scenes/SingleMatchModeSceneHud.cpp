/*
 * Lays out the single-player HUD and the shared pieces of the end views. Build makes chips in the
 * top corners and hands their texts and panels to the GameController, which holds plain pointers
 * to them. The par chip and the balls chip occupy the same slot and both start hidden. EndPanel
 * and IconLine are called by the scene builder for the finish and fail views, and IconLine reuses
 * the chip colours so that cash and XP look the same in both places.
 */
#include "game/scenes/SingleMatchModeSceneHud.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/play/level/GameController.h"

namespace golf::single_match_hud {
namespace {

using eng::ui::Placement;

constexpr eng::Vector2 kChip{330, 100};
constexpr eng::Vector4 kChipColour{0.05f, 0.1f, 0.2f, 0.7f};
constexpr eng::Vector4 kStrokesColour{1, 1, 1, 1};
constexpr eng::Vector4 kParColour{0.95f, 0.3f, 0.25f, 1};
constexpr eng::Vector4 kCashColour{1, 0.8f, 0.2f, 1};
constexpr eng::Vector4 kXpColour{0.45f, 0.85f, 1, 1};

// `value` is null for a chip made without a value name, so check how the chip was made before
// using it.
struct Chip {
    eng::GameObject* object;
    eng::ui::Text* value;
};

// A rounded chip: the icon on the left, a small caption over the value beside it.
Chip MakeChip(eng::GameObject& parent, const std::string& name, Placement p, const char* icon, eng::Vector4 colour,
              const char* caption, const std::string& valueName) {
    eng::GameObject& chip = eng::ui::CreateImage(parent, name, p, "rounded", kChipColour).gameObject();
    eng::ui::CreateImage(chip, name + "Icon", Placement::Anchored({0, 0.5f}, {14, 0}, {72, 72}), icon, colour);
    // Caption and value share the offset 100 and the width 220, so they line up in one column to
    // the right of the icon.
    auto& label =
        eng::ui::CreateText(chip, name + "Caption", Placement::Anchored({0, 1}, {100, -2}, {220, 42}), caption, 34);
    label.alignment = eng::ui::TextAnchor::MiddleLeft;
    eng::ui::Text* value = nullptr;
    // The balls chip passes no name because it shows pictures in place of a number.
    if (!valueName.empty()) {
        value = &eng::ui::CreateText(chip, valueName, Placement::Anchored({0, 0}, {100, 2}, {220, 56}), "", 46);
        value->alignment = eng::ui::TextAnchor::MiddleLeft;
    }
    return {&chip, value};
}

// `right` is 0 or 1 and serves as the horizontal anchor; the margin of 30 changes sign with it so
// that it points inwards. Rows are 115 apart, the chip height of 100 plus a gap of 15: row 0 is at
// y -30, row 1 at -145.
Placement Corner(float right, int row) {
    const eng::Vector2 anchor{right, 1};
    const float x = right > 0 ? -30 : 30;
    return Placement::Anchored(anchor, {x, -30 - 115.0f * float(row)}, kChip);
}

}  // namespace

void Build(eng::GameObject& play, GameController& c) {
    c.levelNumberText.push_back(
        &eng::ui::CreateText(play, "LevelText", Placement::Anchored({0.5f, 1}, {0, -40}, {500, 90}), ""));
    c.shotTextMesh =
        MakeChip(play, "StrokesChip", Corner(0, 0), "ballarrow", kStrokesColour, "Strokes", "ShotText").value;
    // Shows a count from the start, before the first stroke.
    c.shotTextMesh->SetText("0");

    Chip par = MakeChip(play, "ThreeStarPanel", Corner(0, 1), "chevron", kParColour, "Par", "ParText");
    par.object->SetActive(false);
    c.threeStarPanel = par.object;
    c.parTextMesh = par.value;

    // Hole-in-one levels show the balls left instead of the par.
    Placement lives = Corner(0, 1);
    // Wider than the usual 330, since the third ball is placed at x 340.
    lives.size = {420, 100};
    Chip holeOne = MakeChip(play, "HoleOnePanel", lives, "circle", kStrokesColour, "Balls", "");
    holeOne.object->SetActive(false);
    c.holeOnePanel = holeOne.object;
    // Balls are 58 wide at a step of 70, giving x 200, 270 and 340 with gaps of 12. They are added
    // from left to right, so the list index is also the position on screen.
    for (int i = 0; i < 3; ++i)
        c.ballImages.push_back(&eng::ui::CreateImage(*holeOne.object, "BallLife" + std::to_string(i),
                                                     Placement::Anchored({0, 0}, {200.0f + 70 * i, 8}, {58, 58}),
                                                     "ball_life"));

    // Only the value texts are kept, in lists, because the finish view adds its own coin and XP
    // texts to be updated alongside these.
    c.coinsText.push_back(MakeChip(play, "CashChip", Corner(1, 0), "circle", kCashColour, "Cash", "CoinsText").value);
    c.xText.push_back(MakeChip(play, "XpChip", Corner(1, 1), "disc", kXpColour, "XP", "XText").value);

    eng::ui::CreateButton(play, "BirdsEyeButton", Placement::Anchored({1, 0}, {-120, 120}, {160, 160}), "Bird",
                          [&c] { c.BirdsEyeButton(); });
}

eng::GameObject& EndPanel(eng::GameObject& view) {
    return eng::ui::CreateImage(view, "EndPanel", Placement::At({0, 0}, {1400, 880}), "panel",
                                {0.06f, 0.1f, 0.22f, 0.88f})
        .gameObject();
}

eng::ui::Text& IconLine(eng::GameObject& panel, const std::string& name, float y, const std::string& icon) {
    // Any icon other than "disc" gets the cash colour.
    const eng::Vector4 colour = icon == "disc" ? kXpColour : kCashColour;
    // The icon is centred at -110 and 56 wide, so it ends at -82; the text begins at -70, a gap of
    // 12.
    eng::ui::CreateImage(panel, name + "Icon", Placement::At({-110, y}, {56, 56}), icon, colour);
    // Left-aligned from just after the icon, so a longer number grows away from it.
    auto& text = eng::ui::CreateText(panel, name, {{0.5f, 0.5f}, {0.5f, 0.5f}, {-70, y}, {320, 70}, {0, 0.5f}}, "");
    text.alignment = eng::ui::TextAnchor::MiddleLeft;
    return text;
}

}  // namespace golf::single_match_hud
