// Parameter bytes from any input: a refusal is a ParamBytesError that leaves
// the table as it was, and accepted bytes (empty sheet) write back to exactly
// the input.
#include <algorithm>
#include <span>

#include "fuzz/Fuzz.hpp"
#include "scenario/ParameterTable.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vt::scenario;
    vt::fuzz::Start();
    ParameterTable table;
    table.Set("kept", true);
    const auto before = table.ToBytes();
    try {
        table.Load(std::span(data, size));
    } catch (const ParamBytesError&) {
        vt::fuzz::Check(table.ToBytes() == before, "a refused input changes nothing");
        return 0;
    }
    const auto bytes = table.ToBytes();
    vt::fuzz::Check(bytes.size() == size && std::equal(bytes.begin(), bytes.end(), data),
                    "accepted bytes write back to the input");
    return 0;
}
