#pragma once
// The shapes the data-store ports carry besides the records themselves: the
// cached designer tables, the six save slots with their event snapshots, the
// whole of a player's stored data, and the scenario engine's parameter bytes.

#include "domain/SystemData.hpp"
#include "usecases/ports/PortTypes.hpp"

namespace vt {

// MasterData, SlotRecords, SlotTable and ScenarioParamBytes are the rules'
// shapes (usecases/ports/PortTypes.hpp): the stores hand them on unchanged.

// Everything a player has stored: the six slots and the system record.
struct UserData {
    SlotTable Slots;
    vt::SystemData System;

    friend bool operator==(const UserData&, const UserData&) = default;
};

}  // namespace vt
