#pragma once
// The navigation graph of one screen: its nodes are views, known by their object names. GoTo shows the named
// node and hides the graph's other nodes; Back returns to the node shown before (the Escape or back key does it
// too, once per press for the whole world, after closing the newest popup on screen if there is one). A screen
// whose back step is not a node of its own (an overlay, leaving the scene) sets onBack: the key calls it first, and
// goes back a node only when it returns false.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace eng::ui {

class View;

class NavigationGraph : public Component {
public:
    std::vector<View*> nodes;
    std::string startNode;  // shown when the graph starts; none when empty
    bool backOnEscape = true;
    std::function<bool()> onBack;
    Multicast<const std::string&> onNodeChanged;

    // False, changing nothing, when the graph has no node of that name.
    bool GoTo(const std::string& node);
    bool GoToNodeByName(const std::string& node) { return GoTo(node); }
    bool Back();
    View* Node(const std::string& name) const;
    bool HasNode(const std::string& name) const { return Node(name) != nullptr; }
    const std::string& currentNode() const { return current_; }
    std::vector<std::string> ActiveNodes() const;  // nodes visible now
    bool IsActive(const std::string& node) const;

    void Start() override;
    void Update() override;

private:
    bool Show(const std::string& node);
    std::string current_;
    std::vector<std::string> history_;
};

}  // namespace eng::ui
