/*
 * Switches between views by hiding all but one and stacks the names of the nodes left behind. GoTo
 * and Back both work through Show, the one place that sets current_. Only GoTo pushes to history_,
 * so stepping back is not itself recorded.
 */
#include "engine/ui/kit/NavigationGraph.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/kit/Popup.h"
#include "engine/ui/kit/Popups.h"
#include "engine/ui/kit/View.h"

namespace eng::ui {

View* NavigationGraph::Node(const std::string& name) const {
    // Null entries are skipped; with duplicate names the first view wins, and Show hides the
    // others.
    for (View* v : nodes)
        if (v && v->gameObject().name() == name) return v;
    return nullptr;
}

bool NavigationGraph::Show(const std::string& node) {
    View* target = Node(node);
    if (!target) return false;
    for (View* v : nodes)
        if (v && v != target) v->Hide();
    target->Show();
    // Set before the event is raised, so listeners reading currentNode() see the new node.
    current_ = node;
    onNodeChanged.Raise(current_);
    return true;
}

bool NavigationGraph::GoTo(const std::string& node) {
    std::string from = current_;
    if (!Show(node)) return false;
    // Repeating the current node adds nothing: from A, GoTo B twice leaves [A], so one Back
    // returns to A.
    if (!from.empty() && from != node) history_.push_back(from);
    return true;
}

bool NavigationGraph::Back() {
    while (!history_.empty()) {
        std::string previous = history_.back();
        history_.pop_back();
        // A name that no longer matches a view is dropped and the next older one is tried.
        if (Show(previous)) return true;
    }
    return false;
}

std::vector<std::string> NavigationGraph::ActiveNodes() const {
    std::vector<std::string> out;
    for (View* v : nodes)
        if (v && v->isVisible()) out.push_back(v->gameObject().name());
    return out;
}

bool NavigationGraph::IsActive(const std::string& node) const {
    View* v = Node(node);
    return v && v->isVisible();
}

void NavigationGraph::Start() {
    if (!startNode.empty() && current_.empty()) Show(startNode);  // an earlier GoTo wins
}

void NavigationGraph::Update() {
    if (!backOnEscape || !Input::GetKeyDown(KeyCode::Escape)) return;
    // One step back per press for the whole world: the first graph that takes the key handles it.
    for (NavigationGraph* graph : world().FindObjectsOfType<NavigationGraph>()) {
        // Graphs that are inactive or ignore Escape are passed over, so they cannot block the key
        // for the others.
        if (graph->backOnEscape && graph->isActiveAndEnabled()) {
            if (graph != this) return;
            break;
        }
    }
    auto visible = Popups::Visible();
    if (!visible.empty()) {
        visible.back()->Hide();
        return;
    }
    if (onBack && onBack()) return;
    Back();
}

}  // namespace eng::ui
