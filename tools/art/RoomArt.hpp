#pragma once
// The eight rooms, drawn from their plans so the art, the walking and the
// triggers can never drift apart: three-quarter views with straight walls and
// a plank floor, portholes with the sea, hanging lamps, and each prop drawn as
// its own silhouette where the plan places it. Furniture edges that stand in
// front of the figures go into a second, `-front` picture.

#include <filesystem>

#include "contentcheck/RoomPlan.hpp"

namespace vt::art {

// Writes `sprites/rooms/<room>` and `sprites/rooms/<room>-front` (lower case).
void DrawRoom(const contentcheck::RoomPlan& plan, const std::filesystem::path& out);

// Draws the prop's silhouette centred on (x, y) within w × h px (y down); the
// rooms and the tutorial pages share it.
void DrawProp(class Painter& painter, const std::string& key, double x, double y, double w, double h);

}  // namespace vt::art
