/*
 * Keeps faults and pending notes in two separate lists and prints each as text, one entry a line,
 * in the order they were added.
 */
#include "contentcheck/Faults.hpp"

#include <algorithm>

namespace vt::contentcheck {

void Faults::Add(std::string file, std::size_t line, std::string message) {
    _faults.push_back({std::move(file), line, std::move(message)});
}

void Faults::AddPending(std::string file, std::string message) {
    _pending.push_back({std::move(file), 0, std::move(message)});
}

std::string Faults::PendingReport() const {
    std::string text;
    for (const auto& entry : _pending) {
        text += entry.file + ": not checkable yet: " + entry.message + "\n";
    }
    return text;
}

std::string Faults::Report() const {
    std::string text;
    for (const auto& fault : _faults) {
        text += fault.file + ":" + std::to_string(fault.line) + ": " + fault.message + "\n";
    }
    return text;
}

// Counts the newlines before the match: for "c" in "a\nb\nc" there are two, so the result is 3. An
// empty needle counts as not found and gives 1.
std::size_t LineOf(std::string_view text, std::string_view needle) {
    const auto at = needle.empty() ? std::string_view::npos : text.find(needle);
    if (at == std::string_view::npos) {
        return 1;
    }
    return 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

}  // namespace vt::contentcheck
