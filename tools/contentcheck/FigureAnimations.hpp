#pragma once
// The figures' animator controllers, filled in from the skeletons in
// `anim/templates/`: for the player and each crew member a daily and an event
// controller (`anim/<who>.daily`, `anim/<who>.event`; the skeleton's
// "variant" part joins for the two crew members with another look), and for
// each crew member the room controller (`anim/<who>.room`) with one state per
// room where the plans give them a spot, its clip (`anim/<who>/room-<room>`)
// putting the figure there and setting its facing and animation. The frame
// clips the controllers play are drawn by the art tool.

#include <filesystem>

#include "contentcheck/Faults.hpp"

namespace vt::contentcheck {

void BuildFigureAnimations(const std::filesystem::path& source, const std::filesystem::path& out, Faults& faults);

}  // namespace vt::contentcheck
