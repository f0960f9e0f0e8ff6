#pragma once
// The faults a content check finds: each names the file (relative to the
// checked folder), the line where it can be fixed (0 when the whole file is
// meant) and what is wrong. The check prints them as `file:line: message`, so an
// editor can jump to each, and fails when there is any.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vt::contentcheck {

struct Fault {
    std::string file;
    std::size_t line = 0;
    std::string message;
};

class Faults {
public:
    void Add(std::string file, std::size_t line, std::string message);
    // What cannot be checked yet, and why (a port no component answers yet):
    // reported beside the faults, never failing the check, so the gap stays
    // visible until the missing piece lands.
    void AddPending(std::string file, std::string message);
    const std::vector<Fault>& All() const { return _faults; }
    const std::vector<Fault>& Pending() const { return _pending; }
    bool Empty() const { return _faults.empty(); }
    // `file:line: message` per fault, one a line, in the order found.
    std::string Report() const;
    // `file: not checkable yet: message` per pending check.
    std::string PendingReport() const;

private:
    std::vector<Fault> _faults;
    std::vector<Fault> _pending;
};

// The 1-based line of the first occurrence of `needle` in `text`, or 1 when it
// does not occur: tables are written one row a line, so a row's key finds it.
std::size_t LineOf(std::string_view text, std::string_view needle);

}  // namespace vt::contentcheck
