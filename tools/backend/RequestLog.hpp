#pragma once
// What the local backend answered, one record per request: method, path,
// status, the fault applied and when. Paths of routes that carry a value in
// them (a device id) are recorded by their pattern, and no header, query or
// body is ever kept, so the log never holds a secret. Thread-safe.

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace vt::backend {

struct RequestRecord {
    std::uint64_t sequence = 0;
    std::string method;
    std::string path;
    int status = 0;
    std::string fault;        // Fault::Describe(), "" for none
    std::int64_t timeMs = 0;  // since the backend started
    std::string player;       // the player id of an authenticated call
    std::string keys;         // the user-data keys an update named, comma-separated
};

class RequestLog {
public:
    void Add(RequestRecord record);
    // The records with a sequence number at or above `since` (numbers start at 0).
    std::vector<RequestRecord> Since(std::uint64_t since) const;
    std::uint64_t Next() const;

private:
    mutable std::mutex _mutex;
    std::vector<RequestRecord> _records;
};

}  // namespace vt::backend
