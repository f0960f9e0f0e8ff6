#pragma once
// The pictures outside the rooms: portraits and icons of the crew, the 24 month
// banners, the title picture and logos, the tutorial pages, the ending pictures,
// the props the views place (apples, dolls, weather particles, the mirror's
// glass) and the interface kit (panels, buttons, gauges, line icons).

#include <filesystem>

namespace vt::art {

void DrawPortraitsAndIcons(const std::filesystem::path& out);
void DrawMonths(const std::filesystem::path& out);
void DrawTitle(const std::filesystem::path& out);
void DrawTutorials(const std::filesystem::path& out);
void DrawEndings(const std::filesystem::path& out);
void DrawProps(const std::filesystem::path& out);
void DrawInterface(const std::filesystem::path& out);

}  // namespace vt::art
