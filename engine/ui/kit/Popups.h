#pragma once
// The popup kit: popups of the current world looked up by name, shown or hidden ones alike, and a record of
// every popup shown with its labels, kept across scene loads for the headless runner's report.
//
//   if (ui::Popup* p = ui::Popups::Get("OutOfBounds")) { p->SetLabels({"Penalty: +1 Shot"}); p->Show(); }
//   ui::Popups::Show("Popup2", {"Cash Added!", "You just added 25,000 Cash"});   // false when missing
#include <string>
#include <string_view>
#include <vector>

namespace eng::ui {

class Popup;

struct ShownPopup {
    std::string name;
    std::vector<std::string> labels;
    std::vector<std::string> images;
    std::string scene;
    long long frame = 0;
};

class Popups {
public:
    static Popup* Get(std::string_view name);  // null when the current world has none of that name
    static bool Show(std::string_view name, const std::vector<std::string>& labels = {});
    static std::vector<Popup*> Visible();

    static const std::vector<ShownPopup>& Shown();
    static void ClearShown();

private:
    friend class Popup;
    static void Displayed(const Popup& popup);
    static bool Enqueue(Popup& popup);  // true when it has to wait
    static void Closed(const Popup& popup);
    static void Forget(const Popup& popup);
};

}  // namespace eng::ui
