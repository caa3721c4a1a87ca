/*
 * Start makes the two texts under this object; Update then smooths the unscaled frame time, writes
 * both texts and places them again, so they follow a change of screen size or canvas scale.
 */
#include "game/ui/FPSTest.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/play/level/Level.h"

namespace golf {

std::string FPSTest::RateText(float smoothedSeconds) {
    // A smoothed time of 0 gives a rate of 0 instead of a division by zero; 0.02 gives 20.0 ms and
    // 50 fps.
    const float rate = smoothedSeconds > 0 ? 1 / smoothedSeconds : 0;
    return eng::Format::Fixed(smoothedSeconds * 1000, 1) + " ms (" + eng::Format::Fixed(rate, 0) + " fps)";
}

void FPSTest::Start() {
    rate_ = &eng::ui::CreateText(gameObject(), "FpsText", eng::ui::Placement::Stretch(), "");
    rate_->color = {0.5f, 0.5f, 0.5f, 1};
    level_ = &eng::ui::CreateText(gameObject(), "LevelNameText", eng::ui::Placement::Stretch(), "");
    level_->color = {0, 0, 0, 1};
    level_->alignment = eng::ui::TextAnchor::LowerLeft;
}

// Pixel bands measured from the top of the screen, in the canvas' units.
void FPSTest::Place(eng::ui::Text& text, float topPixels) const {
    auto* rect = eng::ui::RectTransform::Of(text.gameObject());
    const float scale = rect ? rect->screenScale() : 1;
    const float screenHeight = rect && rect->rootCanvas() ? rect->rootCanvas()->screenSize().y : 0;
    if (!rect || scale <= 0) return;
    rect->SetAnchors({0, 1}, {1, 1});
    rect->pivot = {0.5f, 1};
    // The anchors and pivot sit at the top edge, so down is negative: at scale 2, 355 pixels
    // become -177.5 units.
    rect->anchoredPosition = {0, -topPixels / scale};
    rect->sizeDelta = {0, screenHeight * 0.02f / scale};
    text.fontSize = screenHeight * 0.04f / scale;
}

void FPSTest::Update() {
    // Moves a tenth of the way to the new frame time: from 0, frames of 0.02 s give 0.002, then
    // 0.0038.
    smoothed_ += (eng::Time::unscaledDeltaTime - smoothed_) * kSmoothing;
    if (!rate_ || !level_) return;
    rate_->SetText(RateText(smoothed_));
    level_->SetText(Level::Instance ? Level::Instance->gameObject().name() : "");
    Place(*rate_, kRateTop);
    Place(*level_, kLevelTop);
}

}  // namespace golf
