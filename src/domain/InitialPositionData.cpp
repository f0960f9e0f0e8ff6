/*
 * Answers where the player stands and which way they face after a door, by scanning the rows for
 * the from and to pair. Both getters share that scan but check only their own columns, so a row
 * with a bad point still gives its facing.
 */
#include "domain/InitialPositionData.hpp"

#include "log/Log.hpp"

namespace vt {

// The first of duplicate rows wins. The pointer goes into `list`, so it holds only until the
// vector changes.
const InitialPositionData::InitialPosition* InitialPositionData::Find(SceneName from,
                                                                      SceneName to) const {
    for (const auto& row : list) {
        if (row.fromScene == from && row.toScene == to) {
            return &row;
        }
    }
    return nullptr;
}

Coordinate InitialPositionData::GetInitialCoordinate(SceneName from, SceneName to) const {
    const auto* row = Find(from, to);
    if (row == nullptr) {
        return Coordinate();
    }
    // A missing row falls back silently; only a bad one is logged.
    if (!Coordinate::IsValid(row->x, row->y)) {
        log::Warning("Initial position from {} to {} is out of range ({}, {}); using (0, 0)",
                     EnumName(from), EnumName(to), row->x, row->y);
        return Coordinate();
    }
    return Coordinate(row->x, row->y);
}

Direction InitialPositionData::GetInitialDirection(SceneName from, SceneName to) const {
    const auto* row = Find(from, to);
    if (row == nullptr) {
        return Direction::Empty;
    }
    if (!IsDefined(row->direction)) {
        log::Warning("Initial facing from {} to {} names no direction ({}); using Empty",
                     EnumName(from), EnumName(to), ToInt(row->direction));
        return Direction::Empty;
    }
    return Direction(row->direction);
}

}  // namespace vt
