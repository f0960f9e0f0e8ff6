#pragma once
// The faults the local backend injects, so tests and play sessions can see how
// the game copes with a slow, failing or garbling service.
//
// Rules come from a JSON file, from `PUT /_backend/faults`, or from
// LocalBackend::SetFaults; with the control routes on, one request can also
// carry its own in an `X-VT-Fault` header ("status=503", "delay=1500;drop").
// The first rule whose method and path match and whose counters admit the
// request applies:
//
//   {"seed": 7, "rules": [
//     {"method": "POST", "path": "/Client/UpdateUserData", "after": 0, "times": 2,
//      "status": 429, "retryAfter": 1},
//     {"path": "/2/files/download", "times": 1, "truncate": 100},
//     {"path": "/Client/*", "probability": 0.05, "status": 503},
//     {"path": "/Client/LoginWithAndroidDeviceID", "forMs": 8000, "drop": true}]}
//
// A rule matches by `method` (any when absent) and `path`; it lets `after`
// matching requests pass first, applies at most `times` times, to the share
// `probability` of the requests (drawn from `seed`), and only within `forMs`
// milliseconds of the rules being set (an outage that ends; a rules file is
// set when the backend starts). The faults, which combine:
//   delay=ms     the answer, late (past the client's time-out: a time-out)
//   status=N     that status with the service's own error body, the request
//                not carried out; retryAfter=s adds Retry-After
//   drop         the request carried out, then the answer's headers and a
//                closed connection (an answer lost on its way back)
//   truncate=n   the full Content-Length, n bytes of the body, then closed
//   short=n      a complete answer whose body is cut to n bytes
//   garbage      the body replaced by bytes that are no JSON
// A member the rules do not know, or a value out of range, is refused, so a
// misspelt fault is an error and not a rule that silently injects nothing.
//
// Safe to use from the server's threads.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vt::backend {

class FaultRulesError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Fault {
    std::optional<int> delayMs;
    std::optional<int> status;
    std::optional<double> retryAfter;
    bool drop = false;
    std::optional<std::size_t> truncate;
    std::optional<std::size_t> shortTo;
    bool garbage = false;

    // "status=429;retryAfter=1", "" for no fault: the request log's form.
    std::string Describe() const;
    bool Any() const { return delayMs || status || drop || truncate || shortTo || garbage; }

    // The header form; throws FaultRulesError.
    static Fault ParseHeader(std::string_view text);
};

class FaultRules {
public:
    FaultRules() = default;
    // Throws FaultRulesError for a text that is no rules object.
    static FaultRules Parse(std::string_view json);

    // The fault for this request, counting it against the rules it matches.
    std::optional<Fault> Match(std::string_view method, std::string_view path);
    std::string Text() const;

    FaultRules(FaultRules&& other) noexcept;
    FaultRules& operator=(FaultRules&& other) noexcept;

private:
    struct Rule {
        std::string method;  // empty: any
        std::string path;    // '*' matches any run of characters
        int after = 0;
        std::optional<int> times;
        double probability = 1.0;
        std::optional<std::int64_t> forMs;  // only this long after the rules were set
        Fault fault;
        int seen = 0;
        int applied = 0;
    };

    mutable std::mutex _mutex;
    std::vector<Rule> _rules;
    std::mt19937_64 _random{0};
    std::string _text = R"({"rules":[]})";
    std::chrono::steady_clock::time_point _since = std::chrono::steady_clock::now();
};

// Glob match where '*' stands for any run of characters.
bool PathMatches(std::string_view pattern, std::string_view path);

}  // namespace vt::backend
