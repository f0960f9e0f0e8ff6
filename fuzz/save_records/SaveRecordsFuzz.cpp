// The three save records as their files and cloud copies hold them: a slot's
// `SaveData` and `EventSaveData` and the `SystemData`. Each input is read as each
// of them; whatever reads writes back to the same record.

#include <cstddef>
#include <cstdint>

#include "data/json/SaveRecordForms.hpp"
#include "fuzz/Fuzz.hpp"
#include "fuzz/RoundTrip.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vt::fuzz::Start();
    const auto text = vt::fuzz::AsText(data, size);
    vt::fuzz::CheckRoundTrip<vt::SaveData>(text, "a save record writes back as itself");
    vt::fuzz::CheckRoundTrip<vt::EventSaveData>(text, "an event snapshot writes back as itself");
    vt::fuzz::CheckRoundTrip<vt::SystemData>(text, "the system record writes back as itself");
    return 0;
}
