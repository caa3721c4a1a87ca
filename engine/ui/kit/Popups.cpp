/*
 * Finds popups by searching the current world on each call and keeps two process-wide lists: the
 * log of popups shown and the queue of those waiting. Popup drives both: its Show calls Enqueue
 * and, unless it has to wait, Displayed; its Hide calls Closed and its destructor Forget.
 */
#include "engine/ui/kit/Popups.h"

#include <algorithm>
#include <deque>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/kit/Popup.h"

namespace eng::ui {
namespace {

std::vector<ShownPopup>& ShownLog() {
    static std::vector<ShownPopup> log;
    return log;
}

std::deque<Popup*>& Waiting() {
    static std::deque<Popup*> waiting;
    return waiting;
}

template <class F>
void ForEachPopup(F&& visit) {
    World* world = World::CurrentOrNull();
    if (!world) return;
    for (Popup* p : world->FindObjectsOfType<Popup>(true)) visit(*p);
}

}  // namespace

Popup* Popups::Get(std::string_view name) {
    Popup* found = nullptr;
    ForEachPopup([&](Popup& p) {
        // When several popups share a name, the first one found wins.
        if (!found && p.name() == name) found = &p;
    });
    return found;
}

bool Popups::Show(std::string_view name, const std::vector<std::string>& labels) {
    Popup* p = Get(name);
    if (!p) return false;
    // The labels go in before Show, because Displayed copies their texts into the log.
    p->SetLabels(labels);
    p->Show();
    return true;
}

std::vector<Popup*> Popups::Visible() {
    std::vector<Popup*> out;
    ForEachPopup([&](Popup& p) {
        if (p.isVisible()) out.push_back(&p);
    });
    return out;
}

const std::vector<ShownPopup>& Popups::Shown() { return ShownLog(); }
void Popups::ClearShown() { ShownLog().clear(); }

void Popups::Displayed(const Popup& popup) {
    ShownPopup record{popup.name(), popup.LabelTexts(), {}, popup.world().activeScene(), Time::frameCount};
    for (Image* image : popup.images) record.images.push_back(image ? image->sprite : std::string());
    ShownLog().push_back(std::move(record));
}

bool Popups::Enqueue(Popup& popup) {
    bool busy = false;
    ForEachPopup([&](Popup& p) { busy = busy || (&p != &popup && p.queued && p.isVisible()); });
    auto& waiting = Waiting();
    // A popup asked to show twice while waiting is queued once, yet the caller is still told to
    // wait.
    if (busy && std::find(waiting.begin(), waiting.end(), &popup) == waiting.end()) waiting.push_back(&popup);
    return busy;
}

void Popups::Closed(const Popup&) {
    auto& waiting = Waiting();
    if (waiting.empty()) return;
    Popup* next = waiting.front();
    // Taken off before Show, which puts it back in the queue if another queued popup is still
    // visible.
    waiting.pop_front();
    next->Show();
}

void Popups::Forget(const Popup& popup) { std::erase(Waiting(), &popup); }

}  // namespace eng::ui
