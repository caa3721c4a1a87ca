#pragma once
// Engine log: info, warning and error lines. Some lines carry meaning for tests and tools,
// so every line is also kept for anyone who captures the log.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Lines written since the last Clear(). Bounded, oldest dropped first.
    static const std::vector<LogLine>& Lines();
    static void Clear();
    static bool Contains(std::string_view fragment);

    // Echo to stderr (on by default outside tests).
    static void SetEcho(bool echo);

    using Listener = std::function<void(const LogLine&)>;
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
};

const char* ToString(LogLevel level);

}  // namespace eng
