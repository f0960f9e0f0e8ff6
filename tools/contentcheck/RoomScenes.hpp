#pragma once
// The room scenes, generated from the room plans and one skeleton
// (`scenes/room.template.json`), so a room's art, floor and triggers are
// written once, in its plan.
//
// The skeleton is a scene document with placeholders and a few sections:
//   "objects"  once per room;
//   "crew"     once per crew member ({Who}, {who}, {eventFigureView}: the
//              event figure's component type);
//   "door"     once per door ({to}, {at}, {arrive}, {facing}, {stairs});
//   "prop"     once per prop ({key}, {at}, {size}, {trigger}: the trigger's
//              corners relative to {at});
//   "extras"   {"mirror": [...], "weather": [...], "food": [...]}, each taken
//              when the plan's extras set it;
// and everywhere {Room} (the member's name), {room} (lower case, as the
// pictures are keyed), {size} (the room's size in units; a prop's own in
// "prop"), {<Prop>.at} and {<Prop>.size} of each prop (placeholders as
// Placeholders.hpp fills them).

#include <string>

#include <nlohmann/json.hpp>

#include "contentcheck/Faults.hpp"
#include "contentcheck/RoomPlan.hpp"

namespace vt::contentcheck {

// The room's scene document. An unknown placeholder is a fault of the
// skeleton (and stays as written).
nlohmann::ordered_json RoomScene(const nlohmann::ordered_json& skeleton, const RoomPlan& plan, Faults& faults,
                                 const std::string& skeletonFile = "scenes/room.template.json");

}  // namespace vt::contentcheck
