// Scenario save records from any bytes: a refusal is a SaveRecordError, and an
// accepted record writes back to exactly the input.
#include <algorithm>
#include <span>

#include "fuzz/Fuzz.hpp"
#include "scenario/PlaySnapshot.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vt::scenario;
    vt::fuzz::Start();
    std::pair<std::chrono::local_seconds, PlaySnapshot> record;
    try {
        record = RecordFromBytes(std::span(data, size));
    } catch (const SaveRecordError&) {
        return 0;
    }
    const auto bytes = RecordToBytes(record.first, record.second);
    vt::fuzz::Check(bytes.size() == size && std::equal(bytes.begin(), bytes.end(), data),
                    "an accepted record writes back to the input");
    return 0;
}
