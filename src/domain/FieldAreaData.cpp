/*
 * Lists a room's grid cells and its doors as plain values, built anew at each call.
 */
#include "domain/FieldAreaData.hpp"

namespace vt {

std::vector<FieldAreaData::FieldArea::Cell> FieldAreaData::FieldArea::GetRoomSize() const {
    std::vector<Cell> cells;
    // Rows outermost: width 2 and height 2 give (0,0), (1,0), (0,1), (1,1). A zero or negative
    // size gives an empty list.
    for (std::int32_t j = 0; j < height; ++j) {
        for (std::int32_t i = 0; i < width; ++i) {
            cells.push_back({i, j});
        }
    }
    return cells;
}

std::vector<std::pair<SceneName, FieldAreaData::FieldArea::Cell>>
FieldAreaData::FieldArea::GetDoors() const {
    std::vector<std::pair<SceneName, Cell>> doors;
    doors.reserve(doorArea.size());
    for (const auto& door : doorArea) {
        doors.emplace_back(door.sceneName, Cell{door.x, door.y});
    }
    return doors;
}

}  // namespace vt
