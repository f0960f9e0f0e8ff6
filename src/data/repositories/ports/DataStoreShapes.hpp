#pragma once
// The shapes the data-store ports carry besides the records themselves: the
// cached designer tables, the six save slots with their event snapshots, the
// whole of a player's stored data, and the scenario engine's parameter bytes.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "domain/EventSaveData.hpp"
#include "domain/SaveData.hpp"
#include "domain/SystemData.hpp"

namespace vt {

// The designer tables: table name to the table's JSON text.
using MasterData = std::map<std::string, std::string>;

// One save slot: its record and the snapshot of the event it was saved in.
using SlotRecords = std::pair<SaveData, EventSaveData>;

// Slot number (0 to 5) to the slot's records.
using SlotTable = std::map<std::int32_t, SlotRecords>;

// Everything a player has stored: the six slots and the system record.
struct UserData {
    SlotTable Slots;
    vt::SystemData System;

    friend bool operator==(const UserData&, const UserData&) = default;
};

// The scenario engine's whole parameter table as the engine saves it; empty
// means there is none.
using ScenarioParamBytes = std::vector<std::uint8_t>;

}  // namespace vt
