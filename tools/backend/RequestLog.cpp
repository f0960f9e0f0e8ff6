/*
 * Appends records and copies them out under one mutex. A record's sequence is its index in the
 * vector, so Since can start right at that index; removing or reordering records would break this.
 */
#include "backend/RequestLog.hpp"

namespace vt::backend {

void RequestLog::Add(RequestRecord record) {
    const std::scoped_lock lock(_mutex);
    record.sequence = _records.size();
    _records.push_back(std::move(record));
}

std::vector<RequestRecord> RequestLog::Since(std::uint64_t since) const {
    const std::scoped_lock lock(_mutex);
    if (since >= _records.size()) {
        return {};
    }
    return {_records.begin() + static_cast<std::ptrdiff_t>(since), _records.end()};
}

std::uint64_t RequestLog::Next() const {
    const std::scoped_lock lock(_mutex);
    return _records.size();
}

}  // namespace vt::backend
