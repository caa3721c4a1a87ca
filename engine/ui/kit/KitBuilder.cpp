/*
 * Assembles popups, views and navigation graphs from the basic UI builders. A popup is a dimming
 * image over the whole canvas with a panel inside: labels and images stack down from the top,
 * buttons share one row at the bottom. Pointers to the parts go into the popup in the order of the
 * description, so index i means the same in both.
 */
#include "engine/ui/kit/KitBuilder.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/kit/NavigationGraph.h"
#include "engine/ui/kit/Popup.h"
#include "engine/ui/kit/View.h"

namespace eng::ui {
namespace {
constexpr float kRow = 110;  // height of one label, image or button row in the panel
// Space kept free at the panel's sides, above the first row and below the buttons.
constexpr float kMargin = 30;
}  // namespace

Popup& CreatePopup(GameObject& canvas, const PopupDesc& desc) {
    Image& blocker = CreateImage(canvas, desc.name, Placement::Stretch(), "", {0, 0, 0, 0.6f});
    GameObject& root = blocker.gameObject();
    Image& panel = CreateImage(root, "Panel", Placement::At({0, 0}, desc.size), desc.background);
    // Popup sits on the dimming image's object, so deactivating that object hides the panel as
    // well.
    Popup& popup = root.AddComponentWith<Popup>([&](Popup& p) { p.queued = desc.queued; });

    float y = -kMargin;  // down from the panel's top edge
    // Each call takes the next row and moves y on, so call order is layout order. Two labels and
    // an image get their tops at -30, -150 and -270. The panel keeps desc.size however many rows
    // are added.
    auto row = [&](float height) {
        Placement p = Placement::Anchored({0.5f, 1}, {0, y}, {desc.size.x - 2 * kMargin, height});
        y -= height + 10;
        return p;
    };
    for (size_t i = 0; i < desc.labels.size(); ++i)
        popup.labels.push_back(&CreateText(panel.gameObject(), "Label" + std::to_string(i), row(kRow), desc.labels[i]));
    for (int i = 0; i < desc.images; ++i)
        popup.images.push_back(&CreateImage(panel.gameObject(), "Image" + std::to_string(i), row(2 * kRow)));
    for (size_t i = 0; i < desc.buttons.size(); ++i) {
        // A 660 wide panel with two buttons has 600 to share: slots of 300 centred at x -150 and
        // 150, each button 280 wide to leave a gap of 20.
        float width = (desc.size.x - 2 * kMargin) / float(desc.buttons.size());
        float x = -desc.size.x / 2 + kMargin + width * (float(i) + 0.5f);
        Placement p = Placement::Anchored({0.5f, 0}, {x, kMargin}, {width - 20, kRow});
        popup.buttons.push_back(
            &CreateButton(panel.gameObject(), "Button" + std::to_string(i), p, desc.buttons[i].label));
        popup.SetButtonAction(i, desc.buttons[i].action);
    }
    // Hidden once all parts are in place; the caller gets an inactive popup.
    root.SetActive(false);
    return popup;
}

View& CreateView(GameObject& parent, std::string name, const Placement& placement, bool visible) {
    GameObject& object = CreateElement(parent, std::move(name), placement);
    View& view = object.AddComponent<View>();
    object.SetActive(visible);
    return view;
}

NavigationGraph& CreateNavigation(GameObject& parent, std::string name, const std::vector<std::string>& nodes,
                                  std::string startNode) {
    GameObject& object = CreateElement(parent, std::move(name));
    NavigationGraph& graph =
        object.AddComponentWith<NavigationGraph>([&](NavigationGraph& g) { g.startNode = std::move(startNode); });
    // Views become children of the graph's object, in the order of the names given.
    for (const std::string& node : nodes) graph.nodes.push_back(&CreateView(object, node));
    return graph;
}

}  // namespace eng::ui
