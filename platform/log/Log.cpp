/*
 * Keeps one process-wide log state behind a mutex and passes each message to the console, the
 * recent entries and the live captures. Write does all three under one lock, so they see messages
 * in the same order. The other functions that touch the shared state take the same lock, which is
 * not recursive: none of them may be called while it is held.
 */
#include "Log.hpp"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <mutex>

namespace vt::log {
namespace {

struct State {
    std::mutex mutex;
    std::shared_ptr<spdlog::logger> console = spdlog::stderr_color_mt("vantorel");
    bool consoleEnabled = true;
    std::deque<Entry> recent;
    std::size_t capacity = 256;
    // Not owned: a Capture adds itself when built and removes itself when destroyed, so the
    // pointers here are to live objects.
    std::vector<Capture*> captures;
};

State& GetState() {
    // Built on the first call, which the language makes safe even when threads race to it.
    static State state;
    return state;
}

spdlog::level::level_enum ToSpdlog(Severity severity) {
    switch (severity) {
        case Severity::Info:
            return spdlog::level::info;
        case Severity::Warning:
            return spdlog::level::warn;
        case Severity::Error:
            return spdlog::level::err;
    }
    return spdlog::level::info;
}

}  // namespace

std::string_view SeverityName(Severity severity) {
    switch (severity) {
        case Severity::Info:
            return "Info";
        case Severity::Warning:
            return "Warning";
        case Severity::Error:
            return "Error";
    }
    return "Info";
}

void Write(Severity severity, std::string_view message) {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    if (state.consoleEnabled) {
        // The message goes in as an argument, not as the format, so braces in it are printed as
        // they are.
        state.console->log(ToSpdlog(severity), "{}", message);
    }
    // Only the newest entry is compared: A, A, B, A is kept as A twice, B once, A once. A folded
    // repeat takes no room, so nothing is dropped for it.
    if (!state.recent.empty() && state.recent.back().severity == severity &&
        state.recent.back().message == message) {
        ++state.recent.back().count;
    } else {
        state.recent.push_back(Entry{severity, std::string(message), 1});
        while (state.recent.size() > state.capacity) {
            state.recent.pop_front();
        }
    }
    for (Capture* capture : state.captures) {
        // Captures get repeats unfolded, each with a count of 1, so Capture::Count can count
        // entries.
        capture->_entries.push_back(Entry{severity, std::string(message), 1});
    }
}

std::vector<Entry> RecentEntries() {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    // A copy, so the caller can read it after the lock is released.
    return {state.recent.begin(), state.recent.end()};
}

std::size_t RecentCapacity() {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    return state.capacity;
}

void SetRecentCapacity(std::size_t capacity) {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    // A capacity of 0 becomes 1, which keeps the newest entry; lowering the capacity drops the
    // oldest ones at once.
    state.capacity = std::max<std::size_t>(capacity, 1);
    while (state.recent.size() > state.capacity) {
        state.recent.pop_front();
    }
}

void ClearRecent() {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    state.recent.clear();
}

void SetConsoleEnabled(bool enabled) {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    state.consoleEnabled = enabled;
}

Capture::Capture() {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    state.captures.push_back(this);
}

Capture::~Capture() {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    std::erase(state.captures, this);
}

std::vector<std::string> Capture::Messages(Severity severity) const {
    std::vector<std::string> messages;
    for (const Entry& entry : _entries) {
        if (entry.severity == severity) {
            messages.push_back(entry.message);
        }
    }
    return messages;
}

int Capture::Count(Severity severity, std::string_view text) const {
    return static_cast<int>(std::count_if(_entries.begin(), _entries.end(), [&](const Entry& e) {
        // An empty text is found in every message, so the default argument counts all entries of
        // that severity.
        return e.severity == severity && e.message.find(text) != std::string::npos;
    }));
}

}  // namespace vt::log
