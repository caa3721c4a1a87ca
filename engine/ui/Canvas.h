#pragma once
// Root of a UI tree, drawn over the 3D view. Its area is the screen expressed in canvas units: the reference
// resolution (16:9 landscape, 1920x1080) scaled to the real screen. With matchWidthOrHeight 1 (the default, for a
// landscape game) the height decides the scale, so a wider phone gets a wider canvas of the same height; 0 lets
// the width decide; values between blend the two in log space.
//
// A world-space canvas (name tags over players) is drawn in the 3D scene at its transform by the renderer and
// takes no pointer events.
//
// A canvas below another canvas is laid out like any element; with overrideSorting it draws, and takes the
// pointer, in its own sortOrder.
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/math/Math.h"

namespace eng::ui {

class Canvas : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Vector2 referenceResolution{1920, 1080};
    float matchWidthOrHeight = 1;
    int sortOrder = 0;
    bool overrideSorting = false;

    // Screen size of this canvas when set (tests, off-screen canvases); else the Screen's.
    void SetScreenSize(Vector2 pixels) { screenSize_ = pixels; }
    void ClearScreenSize() { screenSize_.reset(); }
    Vector2 screenSize() const;

    float scaleFactor() const;  // pixels per canvas unit, from the root canvas
    Vector2 size() const;       // the root canvas' area in canvas units
    bool isRootCanvas() const;
    Canvas* rootCanvas();
    const Canvas* rootCanvas() const;
    int effectiveSortOrder() const;

    Vector2 ScreenToCanvas(Vector2 pixels) const { return pixels / scaleFactor(); }
    Vector2 CanvasToScreen(Vector2 units) const { return units * scaleFactor(); }

private:
    Canvas* ParentCanvas() const;
    StructureCache<Canvas*> parentCanvas_;
    std::optional<Vector2> screenSize_;
};

}  // namespace eng::ui
