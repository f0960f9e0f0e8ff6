#pragma once
// The shapes the ports carry besides the domain's own values and records: the
// designer tables as they arrive, the six save slots, the scenario engine's
// parameter bytes, and a local date and time.
//
// A convention of every port: an operation that answers a task takes its
// arguments by value. Its implementation is usually a coroutine, which would
// otherwise hold references to the caller's temporaries past its first wait.

#include <chrono>
#include <cstdint>
#include <ctime>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "domain/EventSaveData.hpp"
#include "domain/SaveData.hpp"

namespace vt {

// The designer tables: table name to the table's JSON text.
using MasterData = std::map<std::string, std::string>;

// One save slot: its record and the snapshot of the event it was saved in.
using SlotRecords = std::pair<SaveData, EventSaveData>;

// Slot number (0 to 5) to the slot's records.
using SlotTable = std::map<std::int32_t, SlotRecords>;

// The scenario engine's whole parameter table in the engine's own byte form.
using ScenarioParamBytes = std::vector<std::uint8_t>;

// A date and time on the device's local wall clock, to the second, with no
// time zone attached: when a slot was saved, when a reward was granted.
using LocalDateTime = std::chrono::local_seconds;

// The local date and time of a calendar day and a time of day (month 1 to 12,
// day 1 to 31, hour 0 to 23).
LocalDateTime MakeLocalDateTime(int year, unsigned month, unsigned day, int hour, int minute,
                                int second);

// The time a save record's `DateTime` text ("yyyy-MM-dd HH:mm:ss", the form
// `SaveData::FormatDateTime` writes) names; no value for any other text,
// impossible calendar dates included.
std::optional<LocalDateTime> ParseSaveDateTime(std::string_view text);

// The broken-down form of a local date and time, as `SaveData::FormatDateTime`
// takes it (tm_year counts from 1900, tm_mon from 0).
std::tm ToTm(LocalDateTime dateTime);

}  // namespace vt
