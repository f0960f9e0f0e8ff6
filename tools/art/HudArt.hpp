#pragma once
// The pictures of the free-play overlay that the interface kit lacks: the HP
// gauge's track and fill, the side menu's event-list and title icons, the
// carousel arrows, the calendar cell's plate and the guide tab's shine.

#include <filesystem>

namespace vt::art {

void DrawHud(const std::filesystem::path& out);

}  // namespace vt::art
