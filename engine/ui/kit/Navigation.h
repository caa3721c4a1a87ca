#pragma once
// Every navigation graph of the current world at once, for code that only knows node names and for the
// headless runner:
//
//   ui::Navigation::Instance().GoTo("FinishNode");
//   for (auto& node : ui::Navigation::Instance().ActiveNodes()) ...
#include <string>
#include <vector>

namespace eng::ui {

class NavigationGraph;

class Navigation {
public:
    static Navigation& Instance();

    // The first graph, in creation order, that has the node moves to it; false when none has it.
    bool GoTo(const std::string& node);
    bool Back();  // on the first graph that can go back
    std::vector<std::string> ActiveNodes() const;
    bool IsActive(const std::string& node) const;
    std::vector<NavigationGraph*> Graphs() const;
};

}  // namespace eng::ui
