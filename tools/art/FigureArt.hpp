#pragma once
// The player and the seven crew members as drawn figures: each with its own
// colour and silhouette (heights in world units: 100 px a unit), four facings,
// walking and idle frames, the lasting and one-off actions, the two alternative
// looks and four faces for the portraits.
//
// Facings follow the screen direction of their vector: `Right` (down-right) and
// `Back` (down-left) show the face, `Front` (up-right) and `Left` (up-left) the
// back. `Right` and `Front` are drawn; `Back` and `Left` are their mirror
// images, with the one-sided details (the ribbon, the mask strap) drawn again
// unmirrored so they stay on their side.

#include <string>
#include <string_view>
#include <vector>

#include "art/Painter.hpp"

namespace vt::art {

enum class Facing { Front, Right, Back, Left };
enum class Action { Idle, Walk, Fishing, Sleeping, Waiting, GettingUp, HandStanding };
enum class Face { Normal, Smile, Surprised, Sad };

struct FigureLook {
    std::string who;           // `Player`, `Daikoku` ... `Jurojin`
    bool alternative = false;  // Daikoku's feast look, Fukurokuju without his mask
};

struct Pose {
    Facing facing = Facing::Right;
    Action action = Action::Idle;
    int frame = 0;
    int frames = 1;
    Face face = Face::Normal;
};

// The figure's height in world units.
double FigureHeight(std::string_view who);

// Draws the figure with its feet at the painter's origin (y grows downwards, so
// the figure stands above the origin), at 100 px a unit.
void DrawFigure(Painter& painter, const FigureLook& look, const Pose& pose);

// The facings' names as the clips spell them, and all four in order.
std::string_view FacingName(Facing facing);
inline constexpr Facing Facings[] = {Facing::Front, Facing::Right, Facing::Back, Facing::Left};

// The eight figures, the player first.
const std::vector<std::string>& FigureNames();

}  // namespace vt::art
