#pragma once
// The game's log: info, warning and error lines on the console (spdlog), and a
// ring buffer of the most recent entries that the bug reporter and the debug
// console read. Everything logs through here; there is no log file of our own.
//
// Logging is meant for the main thread, but the facade is safe to call from any
// thread (an advert SDK callback may log before it is re-posted).

#include <fmt/format.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vt::log {

enum class Severity { Info, Warning, Error };

std::string_view SeverityName(Severity severity);

// One entry of the recent log. Consecutive entries with the same severity and
// message are folded into one, counting the repeats.
struct Entry {
    Severity severity = Severity::Info;
    std::string message;
    int count = 1;

    friend bool operator==(const Entry&, const Entry&) = default;
};

void Write(Severity severity, std::string_view message);

inline void Info(std::string_view message) {
    Write(Severity::Info, message);
}
inline void Warning(std::string_view message) {
    Write(Severity::Warning, message);
}
inline void Error(std::string_view message) {
    Write(Severity::Error, message);
}

template <typename... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Error, fmt::format(format, std::forward<Args>(args)...));
}

// The most recent entries, oldest first. At most RecentCapacity() are kept.
std::vector<Entry> RecentEntries();
std::size_t RecentCapacity();
void SetRecentCapacity(std::size_t capacity);
void ClearRecent();

// Whether lines also go to the console (on by default; tests may turn it off).
void SetConsoleEnabled(bool enabled);

// Collects every entry written while it lives, for tests. Captures nest: each
// live capture sees every entry. Not copyable; must not outlive the process log.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    const std::vector<Entry>& Entries() const { return _entries; }
    // Entries of one severity, in order.
    std::vector<std::string> Messages(Severity severity) const;
    // How many entries of that severity contain the text.
    int Count(Severity severity, std::string_view text = {}) const;
    void Clear() { _entries.clear(); }

private:
    friend void Write(Severity, std::string_view);
    std::vector<Entry> _entries;
};

}  // namespace vt::log
