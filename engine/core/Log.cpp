/*
 * Every message passes through Write, which stores it, optionally echoes it to stderr and then
 * hands the stored line to the listeners. Storage, echo flag and listeners share one static state,
 * created on first use, and nothing here locks it.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <map>

namespace eng {
namespace {
constexpr size_t kMaxLines = 10000;

struct LogState {
    std::vector<LogLine> lines;
    bool echo = true;
    int nextListener = 1;
    std::map<int, Log::Listener> listeners;
};

LogState& State() {
    static LogState state;
    return state;
}
}  // namespace

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    auto& state = State();
    // Drops half at once, so the costly shift of the vector is rare: at 10000 lines the oldest
    // 5000 go and the new line makes 5001.
    if (state.lines.size() >= kMaxLines) state.lines.erase(state.lines.begin(), state.lines.begin() + kMaxLines / 2);
    state.lines.push_back({level, std::string(text)});
    // The explicit length is needed because a string_view need not end in a null character.
    if (state.echo) std::fprintf(stderr, "[%s] %.*s\n", ToString(level), int(text.size()), text.data());
    if (state.listeners.empty()) return;
    auto listeners = state.listeners;  // a listener may remove itself
    for (auto& [id, listener] : listeners) listener(state.lines.back());
}

// This is the live buffer, so a later Write or Clear can invalidate references to its lines.
const std::vector<LogLine>& Log::Lines() { return State().lines; }
void Log::Clear() { State().lines.clear(); }

bool Log::Contains(std::string_view fragment) {
    for (const auto& line : State().lines)
        if (line.text.find(fragment) != std::string::npos) return true;
    return false;
}

void Log::SetEcho(bool echo) { State().echo = echo; }

int Log::AddListener(Listener listener) {
    auto& state = State();
    state.listeners[state.nextListener] = std::move(listener);
    // Ids count up from 1 and are not reused after removal, so an old id cannot remove a newer
    // listener.
    return state.nextListener++;
}

void Log::RemoveListener(int id) { State().listeners.erase(id); }

}  // namespace eng
