/*
 * Logs and records each opened address in one function-local state, then passes it to the opener
 * if one is set.
 */
#include "engine/services/Browser.h"

#include "engine/core/Log.h"

namespace eng {
namespace {
struct BrowserState {
    std::function<void(const std::string&)> opener;
    std::vector<std::string> opened;
};
BrowserState& State() {
    static BrowserState state;
    return state;
}
}  // namespace

void Browser::Open(const std::string& url) {
    Log::Info("Opening " + url);
    // Recorded before the opener runs, so an opener that reads Opened already finds this address.
    State().opened.push_back(url);
    if (State().opener) State().opener(url);
}
void Browser::SetOpener(std::function<void(const std::string&)> opener) { State().opener = std::move(opener); }
const std::vector<std::string>& Browser::Opened() { return State().opened; }
void Browser::ClearOpened() { State().opened.clear(); }

}  // namespace eng
