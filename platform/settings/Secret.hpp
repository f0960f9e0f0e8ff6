#pragma once
// A secret of the build or of the session: the storage token, the bug-report
// webhook address (its path carries the token), the table key, the session
// ticket and the device id.
//
// A secret must never reach a log, a screen or a bug report, so the type cannot
// be formatted: it has no stream operator and no fmt formatter, and writing one
// into a log line fails to compile. `Reveal()` is called only where a header, a
// body or an address is built; `Describe()` says whether it is set and how long
// it is, which is all a log ever needs.

#include <string>

namespace vt::settings {

class Secret {
public:
    Secret() = default;
    explicit Secret(std::string value) : _value(std::move(value)) {}

    const std::string& Reveal() const { return _value; }
    // "set, 64 chars" or "not set".
    std::string Describe() const;
    bool IsSet() const { return !_value.empty(); }

    friend bool operator==(const Secret&, const Secret&) = default;

private:
    std::string _value;
};

}  // namespace vt::settings
