/*
 * Builds canvases, elements, images, texts and buttons as game objects with their components
 * filled in. The helpers stack: CreateButton uses CreateImage and CreateText, and those start from
 * CreateElement, which creates the object in the parent's world and under its transform.
 */
#include "engine/ui/UiBuilder.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace eng::ui {

GameObject& CreateCanvas(World& world, std::string name, int sortOrder) {
    GameObject& object = world.CreateObject(std::move(name));
    object.AddComponent<RectTransform>();
    object.AddComponentWith<Canvas>([&](Canvas& c) { c.sortOrder = sortOrder; });
    return object;
}

GameObject& CreateElement(GameObject& parent, std::string name, const Placement& p) {
    GameObject& object = parent.world().CreateObject(std::move(name), &parent.transform());
    object.AddComponentWith<RectTransform>([&](RectTransform& rt) {
        rt.anchorMin = p.anchorMin;
        rt.anchorMax = p.anchorMax;
        rt.anchoredPosition = p.position;
        // Size is added to the anchors' span: Stretch(10) under a 300 wide parent gives 300 - 20 =
        // 280.
        rt.sizeDelta = p.size;
        rt.pivot = p.pivot;
    });
    return object;
}

Image& CreateImage(GameObject& parent, std::string name, const Placement& placement, std::string sprite,
                   Vector4 color) {
    GameObject& object = CreateElement(parent, std::move(name), placement);
    return object.AddComponentWith<Image>([&](Image& image) {
        // sprite is captured by reference and moved from, so the callback must run before this
        // function returns, and just once.
        image.sprite = std::move(sprite);
        image.color = color;
    });
}

Text& CreateText(GameObject& parent, std::string name, const Placement& placement, std::string text, float fontSize) {
    GameObject& object = CreateElement(parent, std::move(name), placement);
    return object.AddComponentWith<Text>([&](Text& t) {
        t.text = std::move(text);
        t.fontSize = fontSize;
    });
}

Button& CreateButton(GameObject& parent, std::string name, const Placement& placement, std::string label,
                     std::function<void()> onClick) {
    // The background comes first because the button shares its object and tints it as
    // targetGraphic. The label is a child on top, but Text turns raycastTarget off, so presses
    // reach the background.
    Image& background = CreateImage(parent, std::move(name), placement, "button");
    GameObject& object = background.gameObject();
    CreateText(object, "Label", Placement::Stretch(), std::move(label));
    Button& button = object.AddComponentWith<Button>([&](Button& b) { b.targetGraphic = &background; });
    // An empty std::function throws when called, so it is not added as a listener.
    if (onClick) button.onClick.AddListener(std::move(onClick));
    return button;
}

}  // namespace eng::ui
