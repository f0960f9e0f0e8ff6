#pragma once
// The floor grid of each room, a designer asset: its size in cells and the
// cells of its doors with the room each leads to. Kept for the room editor;
// the game itself walks on the navigation mesh and does not read it.
//
// JSON: {"list": [{"fieldName", "sceneName", "width", "height",
// "doorArea": [{"sceneName", "x", "y"}, ...]}, ...]}.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "domain/Enumerations.hpp"

namespace vt {

struct FieldAreaData {
    struct FieldArea {
        struct DoorArea {
            SceneName sceneName = SceneName::Common;
            std::int32_t x = 0;
            std::int32_t y = 0;

            friend bool operator==(const DoorArea&, const DoorArea&) = default;
        };

        // A cell of the grid, (column, row).
        struct Cell {
            std::int32_t x = 0;
            std::int32_t y = 0;

            friend bool operator==(const Cell&, const Cell&) = default;
        };

        std::string fieldName;
        SceneName sceneName = SceneName::Common;
        std::int32_t width = 0;
        std::int32_t height = 0;
        std::vector<DoorArea> doorArea;

        // Every cell (i, j) with 0 <= i < width and 0 <= j < height, row by row.
        std::vector<Cell> GetRoomSize() const;
        const std::string& GetRoomName() const { return fieldName; }
        // Each door as the room it leads to and its cell.
        std::vector<std::pair<SceneName, Cell>> GetDoors() const;
        // ((width - 1) div 2, (height - 1) div 2).
        Cell GetCenter() const { return {(width - 1) / 2, (height - 1) / 2}; }

        friend bool operator==(const FieldArea&, const FieldArea&) = default;
    };

    std::vector<FieldArea> list;

    friend bool operator==(const FieldAreaData&, const FieldAreaData&) = default;
};

}  // namespace vt
