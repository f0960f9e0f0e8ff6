// The cloud copies of the player's records, each read as the backend answers it,
// with the repair of names this build lacks: a damaged text costs its record and
// never escapes as an error. Also the repair on its own, dropping the lines that
// name a given member from the indented form of any JSON text.
//
// Input: the first line is the name to drop, the rest the text.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/datastores/CloudUserRecords.hpp"
#include "data/io/DataBank.hpp"
#include "data/json/JsonErrors.hpp"
#include "data/json/JsonPretty.hpp"
#include "fuzz/Fuzz.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vt::fuzz::Start();
    const std::string_view input = vt::fuzz::AsText(data, size);
    const std::size_t lineEnd = input.find('\n');
    const std::string_view name = input.substr(0, lineEnd);
    const std::string_view text =
        lineEnd == std::string_view::npos ? input : input.substr(lineEnd + 1);

    (void)vt::CloudUserRecords::DecodeSaveData("0", text);
    (void)vt::CloudUserRecords::DecodeEventSaveData("Event_0", text);
    (void)vt::CloudUserRecords::DecodeSystemData("System", text);
    (void)vt::CloudUserRecords::DecodeScenarioParam("Scenario_0", text);

    std::string pretty;
    try {
        pretty = vt::json::PrettyText(text);
    } catch (const vt::json::JsonParseError&) {
        return 0;
    }
    (void)vt::DataBank::DropName(pretty, name);
    return 0;
}
