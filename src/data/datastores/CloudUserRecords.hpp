#pragma once
// The player's data in the cloud backend as the backend keeps it: one text value
// per key. The cloud stores turn those texts into the records the repositories
// merge, and the records into texts for the writes; the keys and the texts are
// the cloud format, shared with every earlier build:
//
//   "0" to "5"                   the slot's `SaveData` as compact JSON
//   "Event_0" to "Event_5"       the slot's `EventSaveData` as compact JSON
//   "System"                     the `SystemData` as compact JSON
//   "Scenario_0" to "Scenario_5" the slot's scenario parameter bytes as a JSON
//                                string of their Base64 text, quotes included
//
// Every record decodes on its own. A text that names an enumeration member this
// build lacks is read once more without that name, as the file bank repairs a
// file; a text that still cannot be read is skipped with a warning and counts as
// absent (a freshly made record, empty bytes), so one damaged record costs that
// record only and the others stand. An empty value counts as absent without a
// warning. Nothing is written back: the next save replaces the record.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "data/repositories/ports/DataStoreShapes.hpp"
#include "domain/EventSaveData.hpp"
#include "domain/SaveData.hpp"
#include "domain/SystemData.hpp"

namespace vt {

// Key to value text, as the backend answers a read of the player's data.
using CloudUserValues = std::map<std::string, std::string>;

// Slot number (0 to 5) to the slot's scenario parameter bytes.
using ScenarioParamTable = std::map<std::int32_t, ScenarioParamBytes>;

class CloudUserRecords {
public:
    CloudUserRecords() = delete;

    static constexpr std::int32_t SaveSlotCount = 6;
    static constexpr std::string_view SystemKey = "System";
    static constexpr std::string_view EventPrefix = "Event_";
    static constexpr std::string_view ScenarioKey = "Scenario_";

    // "3", "Event_3", "Scenario_3".
    static std::string SlotKey(std::int32_t slot);
    static std::string EventSlotKey(std::int32_t slot);
    static std::string ScenarioSlotKey(std::int32_t slot);

    // Slots 0 to 5 and the system record, each read from its own key.
    static UserData DecodeUserData(const CloudUserValues& values);
    // Slots 0 to 5, empty bytes for a slot without a readable copy.
    static ScenarioParamTable DecodeScenarioParams(const CloudUserValues& values);

    // One record read from the value of `key`; no value when the text is empty
    // or cannot be read (after the warning).
    static std::optional<SaveData> DecodeSaveData(std::string_view key, std::string_view text);
    static std::optional<EventSaveData> DecodeEventSaveData(std::string_view key,
                                                            std::string_view text);
    static std::optional<SystemData> DecodeSystemData(std::string_view key, std::string_view text);
    static std::optional<ScenarioParamBytes> DecodeScenarioParam(std::string_view key,
                                                                 std::string_view text);

    // The texts the writes store.
    static std::string Encode(const SaveData& data);
    static std::string Encode(const EventSaveData& data);
    static std::string Encode(const SystemData& data);
    static std::string Encode(const ScenarioParamBytes& bytes);
};

}  // namespace vt
