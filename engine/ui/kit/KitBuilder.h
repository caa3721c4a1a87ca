#pragma once
// Popups, views and navigation graphs in a few lines, for scene builders and tests:
//
//   ui::CreatePopup(canvas, ui::PopupDesc("Popup2").Labels({"Title", "Message"}).Images(1).Button("OK"));
//   auto& nav = ui::CreateNavigation(canvas, "Screens", {"PlayNode", "FinishNode", "FailNode"}, "PlayNode");
//   ui::CreateButton(*nav.Node("FinishNode")->gameObject(), ...);   // fill a node like any element
//
// Everything made here starts hidden except the graph's start node (shown when the graph starts).
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/UiBuilder.h"

namespace eng::ui {

class NavigationGraph;
class Popup;
class View;

struct PopupButtonDesc {
    std::string label;
    std::function<void()> action;  // the popup closes afterwards
};

struct PopupDesc {
    explicit PopupDesc(std::string popupName) : name(std::move(popupName)) {}
    PopupDesc& Labels(std::vector<std::string> texts) {
        labels = std::move(texts);
        return *this;
    }
    PopupDesc& Images(int count) {
        images = count;
        return *this;
    }
    PopupDesc& Button(std::string label, std::function<void()> action = {}) {
        buttons.push_back({std::move(label), std::move(action)});
        return *this;
    }
    PopupDesc& Queued(bool value = true) {
        queued = value;
        return *this;
    }
    PopupDesc& Size(Vector2 panelSize) {
        size = panelSize;
        return *this;
    }

    std::string name;
    std::vector<std::string> labels;  // one label slot per text, with that text
    int images = 0;
    std::vector<PopupButtonDesc> buttons;
    bool queued = false;
    Vector2 size{900, 600};
    std::string background = "popup";
};

// A full-screen blocker (the popup is modal) holding a centred panel with labels, images, then buttons, top down.
Popup& CreatePopup(GameObject& canvas, const PopupDesc& desc);
View& CreateView(GameObject& parent, std::string name, const Placement& placement = Placement::Stretch(),
                 bool visible = false);
NavigationGraph& CreateNavigation(GameObject& parent, std::string name, const std::vector<std::string>& nodes,
                                  std::string startNode = "");

}  // namespace eng::ui
