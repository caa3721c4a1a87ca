#pragma once
// A label. Rich-text markup (<b>, <color=...>, <sprite=1>) stays in the text for the renderer; PlainText drops it.
// Text does not take the pointer by default, so labels on buttons let clicks through to the button.
#include <string>

#include "engine/ui/Graphic.h"

namespace eng::ui {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;
    std::string font;
    float fontSize = 36;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool richText = true;

    void SetText(std::string value) { text = std::move(value); }
    std::string PlainText() const;
};

}  // namespace eng::ui
