/*
 * Paints each room of the ship as a pair of equally large PNG pictures, a full back view and a
 * front layer holding only the furniture that has to cover figures. DrawRoom takes a room plan in
 * units centred on the room, turns it into pixels through Frame, and paints wall, floor, side
 * walls, doors and props in that order, since later strokes cover earlier ones. DrawProp picks a
 * drawing by the prop's key and works purely in pixels, so it can paint into either picture. The
 * small helpers above it draw pieces that are shared or repeated. Nothing is kept between calls,
 * and even the books on the shelves come from a fixed seed.
 */
#include "art/RoomArt.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>

#include "art/Picture.hpp"

namespace vt::art {

namespace {

using namespace palette;
// Pixels per plan unit. Only plan positions and sizes scale with it; the many offsets written as
// plain numbers below are already pixels and would stay as they are if this changed.
constexpr double Unit = 100;

// The lambda takes an unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for bytes outside ASCII.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Maps plan coordinates, with the origin in the middle of the room and y pointing up, to picture
// pixels, with the origin at the top left and y pointing down. In a 1200 by 800 frame the plan
// point (-2, 1.5) lands at 600 - 200 = 400 across and 400 - 150 = 250 down.
struct Frame {
    double width;
    double height;
    double X(double x) const { return width / 2 + x * Unit; }
    // The minus turns the axis over, so a larger plan y is a smaller pixel y. Code that compares
    // heights has to know which of the two it holds.
    double Y(double y) const { return height / 2 - y * Unit; }
};

// The brass rim reaches 8 pixels beyond r, so the whole window takes r + 8 on each side of its
// centre.
void Porthole(Painter& p, double cx, double cy, double r) {
    p.Ellipse(cx, cy, r + 8, r + 8, Brass);
    p.EllipsePath(cx, cy, r, r);
    cairo_save(p.Context());
    // Clipping keeps the rectangular gradients and the wave inside the round glass. The sky ends
    // and the sea begins at cy + r * 0.1, a little below the middle.
    cairo_clip(p.Context());
    p.VerticalGradient(cx - r, cy - r, 2 * r, r * 1.1, Sky.Light(), Sky);
    p.VerticalGradient(cx - r, cy + r * 0.1, 2 * r, r, Sea.Light(), Sea);
    p.Wave(cx - r, cx + r, cy + r * 0.35, 3, 24, 2, White, 0.7);
    cairo_restore(p.Context());
    // cairo_clip used up the first path, so the circle is built again for the outline. This comes
    // after the restore because the clip would otherwise cut off the outer half of the stroke.
    p.EllipsePath(cx, cy, r, r);
    p.Stroke(Ink, 3, 0.85);
}

// Here ceiling is the pixel y the cord hangs from, not the top of the picture, and drop is the
// cord's length. The shade reaches 30 pixels below the cord's end. The glow goes down before the
// shade so that it lies behind it.
void HangingLamp(Painter& p, double x, double ceiling, double drop) {
    p.Line(x, ceiling, x, ceiling + drop, 2, Ink, 0.7);
    p.RadialGlow(x, ceiling + drop + 16, 120, palette::Lamp, 0.35);
    p.BlobPath({{x - 16, ceiling + drop}, {x + 16, ceiling + drop}, {x + 12, ceiling + drop + 30}, {x - 12, ceiling + drop + 30}});
    p.Shape(palette::Lamp);
    p.RoundRect(x - 18, ceiling + drop - 6, 36, 8, 3, Brass);
}

// Fills each row from left to right with books until fewer than 16 pixels remain before the right
// edge. rows must be above zero, as it divides the height.
void Shelves(Painter& p, double x0, double y0, double w, double h, int rows) {
    p.RoundRect(x0, y0, w, h, 6, DeepWood);
    const double rowH = h / rows;
    std::uint32_t seed = 7;  // the books' widths, heights and colours, the same every build
    for (int r = 0; r < rows; ++r) {
        double x = x0 + 8;
        const double base = y0 + (r + 1) * rowH - 6;
        while (x < x0 + w - 16) {
            // A linear congruential step: the unsigned product wraps without harm and the mask
            // keeps 31 bits. From 7 the first result is 1282168116, which gives a book 8 + 6 = 14
            // pixels wide, 0.55 + 0.06 = 0.61 of the row high, in Rainbow[5]. The seed runs on
            // from row to row, so the rows differ, while each new shelf starts the same sequence
            // again.
            seed = (seed * 1103515245u + 12345u) & 0x7fffffffu;
            const double bw = 8.0 + seed % 10;
            const double bh = rowH * (0.55 + (seed % 30) / 100.0);
            const Colour c = Rainbow[seed % 7].Mix(Plank, 0.45);
            p.RoundRect(x, base - bh, bw, bh, 2, c);
            x += bw + 2;
        }
        // Drawn after the row's books, so the board lies just under their feet, which stand at
        // base.
        p.Line(x0 + 4, base + 2, x0 + w - 4, base + 2, 5, Plank.Shade());
    }
}

void Crate(Painter& p, double x, double y, double w, double h) {
    p.RoundRect(x, y, w, h, 5, Plank);
    p.Line(x + 6, y + 6, x + w - 6, y + h - 6, 5, Plank.Shade());
    p.Line(x + 6, y + h - 6, x + w - 6, y + 6, 5, Plank.Shade());
    p.RoundRect(x, y, w, h, 5, Plank, true);
    p.Line(x + 6, y + 6, x + w - 6, y + h - 6, 4, DeepWood, 0.6);
}

}  // namespace

// Draws one prop centred on (cx, cy) in a box of w by h pixels. The box is a guide and not a
// limit: the quill, the steam and the sail reach outside it. Keys are case-sensitive, the first
// matching branch wins, and some branches match on a prefix, so a new key starting with "Doll",
// "Paintings" or "WideBookShelf" needs its own branch placed before those.
void DrawProp(Painter& p, const std::string& key, double cx, double cy, double w, double h) {
    const double x0 = cx - w / 2;
    const double y0 = cy - h / 2;
    if (key == "PlayersRoomBookShelf" || key.starts_with("WideBookShelf")) {
        Shelves(p, x0, y0, w, h, key.starts_with("Wide") ? 4 : 3);
    } else if (key == "PlayersRoomChest") {
        p.RoundRect(x0, y0 + h * 0.25, w, h * 0.75, 8, DeepWood);
        p.RoundRect(x0 - 2, y0, w + 4, h * 0.35, 14, DeepWood.Light());
        p.RoundRect(cx - 8, y0 + h * 0.3, 16, 18, 3, Brass);
    } else if (key == "PlayersRoomDesk" || key == "CookingTable" || key == "Table" || key == "DiningTable" ||
               key == "ArchiveCounter" || key == "KitchenCounter") {
        // The low tables get a top almost twice as thick for their height, 0.3 of h against 0.16.
        const bool low = key == "Table" || key == "DiningTable";
        p.Capsule(x0 + 12, y0 + h * 0.3, x0 + 12, y0 + h, 8, DeepWood);
        p.Capsule(x0 + w - 12, y0 + h * 0.3, x0 + w - 12, y0 + h, 8, DeepWood);
        // Counters get a closed front, painted over the two legs drawn just before. The top
        // follows for all of these keys, so it overlaps the front's upper edge.
        if (key == "ArchiveCounter" || key == "KitchenCounter") {
            p.RoundRect(x0, y0 + h * 0.25, w, h * 0.75, 6, DeepWood);
        }
        p.RoundRect(x0 - 6, y0 + h * 0.18, w + 12, low ? h * 0.3 : h * 0.16, 8, Plank);
        if (key == "PlayersRoomDesk") {
            p.RoundRect(cx - 24, y0 + h * 0.05, 40, 16, 2, Sail);
            p.Line(cx + 20, y0 + h * 0.18, cx + 34, y0 - 4, 2, Ink);  // the quill
        } else if (key == "CookingTable") {
            p.Ellipse(cx, y0 + h * 0.12, 26, 12, White);  // the radish
            p.Star(cx - 28, y0 + h * 0.08, 14, 5, 3, Leaf);
        } else if (key == "KitchenCounter") {
            for (int i = 0; i < 3; ++i) {
                p.Ellipse(x0 + w * (0.25 + i * 0.25), y0 + h * 0.16, 14, 6, White);
            }
        } else if (key == "ArchiveCounter") {
            p.RoundRect(cx - 30, y0 + h * 0.05, 44, 14, 3, Plum.Light());
            p.Ellipse(cx + 36, y0 + h * 0.12, 10, 6, Brass);
        }
    } else if (key == "PlayersRoomChair") {
        p.RoundRect(x0 + w * 0.15, y0, w * 0.7, h * 0.55, 10, Plank);
        p.RoundRect(x0, y0 + h * 0.5, w, h * 0.14, 6, Plank.Shade());
        p.Capsule(x0 + 8, y0 + h * 0.6, x0 + 8, y0 + h, 6, DeepWood);
        p.Capsule(x0 + w - 8, y0 + h * 0.6, x0 + w - 8, y0 + h, 6, DeepWood);
    } else if (key == "PlayersRoomBed") {
        p.RoundRect(x0, y0 + h * 0.3, w, h * 0.7, 12, DeepWood);
        p.RoundRect(x0 + 10, y0 + h * 0.2, w * 0.3, h * 0.35, 16, White);
        p.BlobPath({{x0 + w * 0.35, y0 + h * 0.25}, {x0 + w - 6, y0 + h * 0.3}, {x0 + w - 4, y0 + h * 0.8}, {x0 + w * 0.32, y0 + h * 0.85}});
        p.Shape(Scarf);
        // The board at the bed's left end comes last, so it covers the ends of the frame.
        p.RoundRect(x0 - 6, y0, 18, h, 8, DeepWood.Light());
    } else if (key == "Calendar") {
        p.RoundRect(x0, y0, w, h, 4, Sail);
        p.RoundRect(x0, y0, w, h * 0.25, 4, Dusk);
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 4; ++c) {
                p.Ellipse(x0 + w * (0.2 + c * 0.2), y0 + h * (0.45 + r * 0.17), 3, 3, Ink, false);
            }
        }
    } else if (key == "Daruma") {
        p.BlobPath({{cx, y0}, {cx + w * 0.45, cy}, {cx + w * 0.3, y0 + h}, {cx - w * 0.3, y0 + h}, {cx - w * 0.45, cy}});
        p.Shape(Rainbow[0]);
        p.Ellipse(cx, cy - h * 0.08, w * 0.26, h * 0.2, Skin);
        p.Ellipse(cx - 7, cy - h * 0.1, 5, 5, Ink, false);  // the one painted eye
        p.EllipsePath(cx + 7, cy - h * 0.1, 5, 5);
        p.Stroke(Ink, 1.5);
    } else if (key == "RoundWindow" || key == "CockpitWindow") {
        // The 8 taken off is the rim that Porthole adds, so the brass just touches the box: for
        // 120 by 100 the glass radius is 42 and the rim's is 50. The shorter side has to be more
        // than 16 pixels for any glass to remain.
        Porthole(p, cx, cy, std::min(w, h) / 2 - 8);
    } else if (key == "Sink") {
        p.RoundRect(x0, y0 + h * 0.35, w, h * 0.65, 6, DeepWood);
        p.Ellipse(cx, y0 + h * 0.38, w * 0.38, 10, Sea.Light());
        p.Capsule(cx + w * 0.25, y0 + h * 0.38, cx + w * 0.25, y0 + h * 0.1, 6, Brass);
        p.Capsule(cx + w * 0.25, y0 + h * 0.1, cx + w * 0.1, y0 + h * 0.12, 6, Brass);
    } else if (key == "Stove") {
        p.RoundRect(x0, y0 + h * 0.35, w, h * 0.65, 8, Ink.Mix(DeepWood, 0.4));
        p.RoundRect(x0 + w * 0.2, y0 + h * 0.55, w * 0.6, h * 0.25, 6, Dusk);
        p.RoundRect(x0 + w * 0.15, y0 + h * 0.1, w * 0.7, h * 0.28, 10, Brass);  // the big pot
        for (int i = 0; i < 3; ++i) {
            p.Wave(cx - 20 + i * 18, cx - 18 + i * 18, y0 + h * 0.02, 4, 10, 3, White, 0.6);
            p.Line(cx - 20 + i * 18, y0 + h * 0.08, cx - 16 + i * 18, y0 - h * 0.25, 3, White, 0.5);
        }
    } else if (key == "Refrigerator") {
        p.RoundRect(x0 + w * 0.1, y0, w * 0.8, h, 10, Sail.Mix(Sky, 0.25));
        p.Line(x0 + w * 0.1, y0 + h * 0.35, x0 + w * 0.9, y0 + h * 0.35, 3, Ink, 0.6);
        p.Capsule(x0 + w * 0.75, y0 + h * 0.45, x0 + w * 0.75, y0 + h * 0.6, 5, Brass);
    } else if (key == "CupBoard") {
        p.RoundRect(x0 + 6, y0, w - 12, h, 6, Plank);
        for (int i = 0; i < 8; ++i) {
            // Two rows of four cups, with the outer ones 18 pixels in from the box: at w = 156
            // they stand 40 apart, at 18, 58, 98 and 138. Index 7, the right end of the lower row,
            // gets the odd colour.
            const double x = x0 + 18 + (i % 4) * (w - 36) / 3;
            const double y = y0 + h * (i < 4 ? 0.3 : 0.65);
            p.RoundRect(x - 7, y - 10, 14, 16, 4, i == 7 ? Scarf : Sail);
        }
    } else if (key == "Scroll") {
        p.RoundRect(cx - w * 0.25, y0, w * 0.5, h, 2, Sail);
        p.Capsule(cx - w * 0.3, y0, cx + w * 0.3, y0, 8, DeepWood);
        p.Capsule(cx - w * 0.3, y0 + h, cx + w * 0.3, y0 + h, 8, DeepWood);
        for (int i = 0; i < 3; ++i) {
            // With h = 200 the strokes run from 18 to 40, 74 to 96 and 130 to 152. The fixed 18 at
            // the start needs h above 90, or the strokes would turn upside down.
            p.Line(cx, y0 + 18 + i * h * 0.28, cx, y0 + h * 0.2 + i * h * 0.28, 5, Ink, 0.8);  // brush strokes
        }
    } else if (key.starts_with("Doll")) {
        // A doll's place in this table is its index into Rainbow, so the order here decides the
        // colours.
        static const char* dolls[] = {"DollRedC", "DollOrangeD", "DollYellowE", "DollGreenF",
                                      "DollBlueG", "DollIndigoA", "DollPurpleB"};
        int i = 0;
        while (i < 7 && key != dolls[i]) {
            ++i;
        }
        // A key that is not in the table leaves i at 7, and the remainder brings it back to 0, so
        // such a doll takes the first colour instead of reading past the palette.
        const Colour c = Rainbow[i % 7];
        p.Ellipse(cx, cy + h * 0.15, w * 0.4, h * 0.35, c);
        p.Ellipse(cx, cy - h * 0.25, w * 0.3, w * 0.3, Skin);
        p.Ellipse(cx - 4, cy - h * 0.27, 2, 2, Ink, false);
        p.Ellipse(cx + 4, cy - h * 0.27, 2, 2, Ink, false);
    } else if (key == "ArchiveLadder") {
        p.Line(x0 + 10, y0 + h, x0 + 20, y0, 7, DeepWood);
        p.Line(x0 + w - 10, y0 + h, x0 + w - 20, y0, 7, DeepWood);
        // Six rungs at the sevenths of the height, which leaves both ends of the rails free.
        for (int i = 1; i < 7; ++i) {
            const double y = y0 + h * i / 7.0;
            p.Line(x0 + 14, y, x0 + w - 14, y, 5, Plank);
        }
    } else if (key.starts_with("Paintings")) {
        p.RoundRect(x0, y0, w, h, 4, Brass);
        p.RoundRect(x0 + 10, y0 + 10, w - 20, h - 20, 2, Sail);
        // The inside of the frame, 10 pixels in on each side. The pictures below are laid out in
        // these four values, so w and h should be well above 20.
        const double ix = x0 + 10;
        const double iy = y0 + 10;
        const double iw = w - 20;
        const double ih = h - 20;
        if (key == "Paintings01") {  // a storm
            p.VerticalGradient(ix, iy, iw, ih, Night, Sea);
            p.Wave(ix, ix + iw, iy + ih * 0.7, 8, 30, 4, White, 0.8);
            p.Line(ix + iw * 0.6, iy + 6, ix + iw * 0.5, iy + ih * 0.4, 3, palette::Lamp);
        } else if (key == "Paintings02") {  // the scales, one pan empty
            p.Line(ix + iw / 2, iy + 10, ix + iw / 2, iy + ih - 8, 3, Ink);
            p.Line(ix + iw * 0.2, iy + 22, ix + iw * 0.8, iy + 14, 3, Ink);
            p.Ellipse(ix + iw * 0.2, iy + 40, 16, 6, Brass);
            p.Ellipse(ix + iw * 0.8, iy + 32, 16, 6, Brass);
            p.Ellipse(ix + iw * 0.2, iy + 32, 7, 7, Dusk);
        } else {  // seven shadows
            for (int i = 0; i < 7; ++i) {
                // The half puts each figure in the middle of its seventh: with iw = 140 the
                // centres are 10, 30 and so on up to 130, with a radius of about 7.8, so
                // neighbours do not touch.
                p.Ellipse(ix + iw * (i + 0.5) / 7, iy + ih * 0.6, iw / 18, ih * 0.25, Ink.Mix(Sail, 0.3), false);
            }
        }
    } else if (key == "Block") {
        Crate(p, x0, y0 + h * 0.35, w * 0.5, h * 0.65);
        Crate(p, x0 + w * 0.48, y0 + h * 0.3, w * 0.52, h * 0.7);
        Crate(p, x0 + w * 0.2, y0, w * 0.45, h * 0.4);
    } else if (key == "FlowerBed") {
        p.RoundRect(x0, y0 + h * 0.5, w, h * 0.5, 8, DeepWood);
        for (int i = 0; i < 6; ++i) {
            const double x = x0 + w * (i + 0.5) / 6;
            p.Line(x, y0 + h * 0.55, x, y0 + h * 0.2, 3, Leaf);
            p.Star(x, y0 + h * 0.18, 10, 5, 5, Scarf);
        }
    } else if (key == "Stair") {
        for (int i = 0; i < 5; ++i) {
            // Each step starts a sixth of the width further right, sits a fifth of the height
            // higher and runs on to the right edge, so the flight climbs to the right. At w = 300
            // the top step starts at 200 and is 100 wide.
            p.RoundRect(x0 + i * w / 6, y0 + h - (i + 1) * h / 5, w - i * w / 6, h / 5, 3, Plank);
        }
        p.Line(x0, y0 + h * 0.1, x0 + w, y0 - h * 0.1, 4, Brass);
    } else if (key == "Sea") {
        // DrawRoom skips this key, so these waves appear only when DrawProp is called directly.
        for (int i = 0; i < 3; ++i) {
            p.Wave(x0, x0 + w, y0 + h * (0.3 + i * 0.2), 6, 40, 4, White, 0.6);
        }
    } else if (key == "Mast") {
        p.Capsule(cx, y0 + h, cx, y0, 22, DeepWood);
        // The sail is sized from the mast's width but hangs far outside its box: with w = 40 it
        // reaches 104 pixels right of the centre, where the box ends at 20. The rope goes 88
        // pixels to the left.
        p.BlobPath({{cx + 12, y0 + h * 0.05}, {cx + w * 2.6, y0 + h * 0.18}, {cx + w * 2.4, y0 + h * 0.6}, {cx + 12, y0 + h * 0.65}});
        p.Shape(Sail);
        p.Line(cx, y0 + h * 0.05, cx - w * 2.2, y0 + h * 0.9, 2, Rope);
    } else if (key == "CockPit") {
        p.RoundRect(x0, y0, w, h, 14, Plank);
        Porthole(p, cx, cy, std::min(w, h) * 0.3);
    } else if (key == "Escalator") {
        p.RoundRect(x0, y0, w, h, 10, Brass.Shade());
        for (int i = 0; i < 5; ++i) {
            p.Line(x0 + 8, y0 + 14 + i * h / 5, x0 + w - 8, y0 + 14 + i * h / 5, 4, Brass.Light());
        }
        p.Star(cx, y0 - 10, 16, 10, 8, Brass);  // the clockwork gear
    } else if (key == "SeedBlock") {
        for (int i = 0; i < 3; ++i) {
            // Each third of the width holds one sack, drawn as five points: two at the foot, two
            // at the shoulders and one at the peak in the middle.
            p.BlobPath({{x0 + i * w / 3 + 4, y0 + h}, {x0 + i * w / 3 + 2, y0 + h * 0.3}, {x0 + (i + 0.5) * w / 3, y0 + h * 0.1},
                        {x0 + (i + 1) * w / 3 - 2, y0 + h * 0.3}, {x0 + (i + 1) * w / 3 - 4, y0 + h}});
            p.Shape(Rope);
            p.Star(x0 + (i + 0.5) * w / 3, y0 + h * 0.55, 6, 3, 4, Leaf);
        }
    } else if (key == "Mirror") {
        p.RoundRect(x0, y0, w, h, w * 0.45, Brass);
        p.RoundRect(x0 + 10, y0 + 10, w - 20, h - 20, w * 0.4, Sky.Light());
        p.Line(x0 + 24, y0 + 40, x0 + 44, y0 + 20, 4, White, 0.8);
    } else {
        // An unknown key still gives a plain wooden box of the right size and raises no error, so
        // a misspelt key shows only in the picture.
        p.RoundRect(x0, y0, w, h, 10, Plank);
    }
}

// Paints the room from back to front into one picture, repeats the nearer props in a second one,
// and writes both with their sheets under the same base name.
void DrawRoom(const contentcheck::RoomPlan& plan, const std::filesystem::path& out) {
    const Frame f{plan.size.x * Unit, plan.size.y * Unit};
    // The picture's size drops any fraction of a pixel while f keeps it, so a width of 1250.5
    // gives a picture 1250 wide.
    const int width = static_cast<int>(f.width);
    const int height = static_cast<int>(f.height);
    // The pixel row where the back wall meets the floor. The backdrop fills everything above it
    // and the floor everything below, so most of the heights that follow are measured from it.
    const double wallBottom = f.Y(contentcheck::WallBottom(plan));
    Picture back(width, height);
    Painter& p = back.Paint();
    const bool deck = plan.room == "Deck";
    if (deck) {
        p.VerticalGradient(0, 0, f.width, wallBottom * 0.6, Sky.Light(), Sky);
        p.VerticalGradient(0, wallBottom * 0.6, f.width, wallBottom * 0.4, Sea.Light(), Sea);
        for (int i = 0; i < 4; ++i) {
            p.Wave(0, f.width, wallBottom * (0.68 + i * 0.08), 5, 70 + i * 10, 3, White, 0.5);
        }
        // The rail.
        p.Line(0, wallBottom - 40, f.width, wallBottom - 40, 8, DeepWood);
        for (double x = 20; x < f.width; x += 80) {
            p.Line(x, wallBottom - 40, x, wallBottom, 6, DeepWood);
        }
    } else {
        // Warm wooden walls, no outline (far walls), with plank seams and portholes.
        p.VerticalGradient(0, 0, f.width, wallBottom, Plank.Shade(), Plank);
        for (double x = 0; x < f.width; x += 60) {
            p.Line(x, 0, x, wallBottom, 2, DeepWood, 0.35);
        }
        p.Line(0, wallBottom * 0.3, f.width, wallBottom * 0.3, 10, DeepWood, 0.6);  // a beam
        // Rope along the beam.
        p.Wave(0, f.width, wallBottom * 0.3 + 10, 4, 30, 3, Rope, 0.9);
        // Steps in fractions of the width give the same count in a room of any size: portholes at
        // 0.12, 0.50 and 0.88, and below them in the code two lamps at 0.3 and 0.7, which fall
        // between the portholes.
        for (double x = f.width * 0.12; x < f.width; x += f.width * 0.38) {
            Porthole(p, x, wallBottom * 0.55, 34);
        }
        for (double x = f.width * 0.3; x < f.width; x += f.width * 0.4) {
            HangingLamp(p, x, wallBottom * 0.3, 40);
        }
    }
    // The floor: planks in the three-quarter view.
    p.VerticalGradient(0, wallBottom, f.width, f.height - wallBottom, deck ? Plank.Light() : Plank, Plank.Shade());
    for (double y = wallBottom + 30; y < f.height; y += 34) {
        p.Line(0, y, f.width, y, 2, DeepWood, 0.4);
    }
    // The seams lean to the right as they go back, so the loop has to start well left of the
    // picture. With a height of 800 and the wall ending at 400 each seam shifts by 200, and
    // starting at 0 would leave a bare triangle at the floor's left side.
    for (double x = -f.height; x < f.width; x += 140) {
        p.Line(x, f.height, x + (f.height - wallBottom) / 2, wallBottom, 1.5, DeepWood, 0.25);
    }
    // Comes after the floor so that it covers the joint between the floor and whatever stands
    // behind it.
    p.Line(0, wallBottom, f.width, wallBottom, 5, DeepWood, 0.8);
    // The side walls: where the floor ends short of the picture's side, the
    // wall beyond it, seen edge-on (the deck is open to the sea).
    if (!deck) {
        const contentcheck::FloorBox floor = contentcheck::FloorBounds(plan);
        const double leftEdge = f.X(floor.left);
        const double rightEdge = f.X(floor.right);
        // A strip narrower than 30 pixels is left as floor. In a room 1200 wide, a floor starting
        // at -5 leaves 100 pixels and gets a wall, while one starting at -5.8 leaves 20 and gets
        // none. The right side follows the same rule.
        if (leftEdge >= 30) {
            p.VerticalGradient(0, wallBottom, leftEdge, f.height - wallBottom, Plank.Shade(), Plank.Shade().Shade());
            p.Line(leftEdge, wallBottom, leftEdge, f.height, 5, DeepWood, 0.8);
        }
        if (f.width - rightEdge >= 30) {
            p.VerticalGradient(rightEdge, wallBottom, f.width - rightEdge, f.height - wallBottom, Plank.Shade(),
                               Plank.Shade().Shade());
            p.Line(rightEdge, wallBottom, rightEdge, f.height, 5, DeepWood, 0.8);
        }
    }
    // The doors where the plan puts them: arches in the back wall, and doors
    // in a side wall seen at a slant (their far edge shorter and higher),
    // each as dark as its stairway or as wooden as its door.
    for (const auto& door : plan.doors) {
        // The result is in plan units, so each edge goes through f. After that top is the smaller
        // number, and bottom - top is the door's height in pixels.
        const contentcheck::DrawnDoor drawn = contentcheck::DoorInPicture(plan, door);
        const double left = f.X(drawn.left);
        const double right = f.X(drawn.right);
        const double bottom = f.Y(drawn.bottom);
        const double top = f.Y(drawn.top);
        const double x = (left + right) / 2;
        if (drawn.wall != contentcheck::DoorWall::Back) {
            // The near edge faces the picture's side and stands taller and
            // lower; the far edge, at the floor's end, starts 40 px higher.
            const double s = drawn.wall == contentcheck::DoorWall::Left ? 1 : -1;
            const double nearX = s > 0 ? left : right;
            const double farX = s > 0 ? right : left;
            // Lays the slanted outline, grown by pad on every side or shrunk when pad is negative.
            // With bottom 700 and top 480 the near edge runs from 700 up to 500 and the far edge
            // from 660 up to 480, so the near one is 20 pixels taller.
            const auto opening = [&](double pad) {
                p.BlobPath({{nearX - s * pad, bottom + pad},
                            {farX + s * pad, bottom - 40 + pad},
                            {farX + s * pad, top - pad},
                            {nearX - s * pad, top + 20 - pad}});
            };
            // The larger outline is filled first and the smaller one over it, which leaves a
            // wooden frame about 12 pixels wide.
            opening(6);
            p.Shape(DeepWood);
            opening(-6);
            // An empty stairs text means an ordinary door, which gets a wooden leaf and a knob
            // near its far edge. Any other text means an open stairway.
            if (door.stairs.empty()) {
                p.Shape(DeepWood.Shade());
                p.Ellipse(farX - s * 16, (bottom + top) / 2 - 10, 6, 6, Brass);
            } else {
                p.Shape(Ink.Mix(DeepWood, 0.5));
                for (int i = 0; i < 4; ++i) {
                    // Spreads four treads from 30 above the bottom to 40 below the top: for 700
                    // and 480 they start at 670, 620, 570 and 520. Each rises 34 towards the far
                    // edge to follow the slant of the opening.
                    const double sy = bottom - 30 - i * (bottom - top - 70) / 3;
                    p.Line(nearX + s * 10, sy, farX - s * 10, sy - 34, 4, Plank);
                }
            }
        } else if (!door.stairs.empty()) {
            p.BlobPath({{x - 50, bottom}, {x + 50, bottom}, {x + 40, top}, {x - 40, top}});
            p.Shape(Ink.Mix(DeepWood, 0.5));
            const double y = wallBottom;
            for (int i = 0; i < 4; ++i) {
                // Only "up" is compared, so any other text that is not empty counts as leading
                // down. With the wall ending at 400, stairs up lie at 400, 370, 340 and 310, and
                // stairs down begin one step lower, on the floor at 430.
                const double sy = door.stairs == "up" ? y - i * 30 : y + 30 - i * 30;
                p.Line(x - 40, sy, x + 40, sy, 4, Plank);
            }
        } else {
            const double y = bottom;
            // This door has a fixed size of 100 by 180 standing on the drawn bottom, and the
            // plan's top plays no part. The inner panel leaves a frame of 10 pixels at the sides
            // and top but none at the foot.
            p.RoundRect(x - 50, y - 180, 100, 180, 46, DeepWood);
            p.RoundRect(x - 40, y - 170, 80, 170, 38, DeepWood.Shade());
            p.Ellipse(x + 24, y - 80, 6, 6, Brass);
        }
    }
    // The props in back-to-front order (higher y is further back).
    auto props = plan.props;
    // Sorts a copy, since the plan is const. std::sort gives props with the same y no fixed order,
    // so two that overlap need different y values for a certain result.
    std::sort(props.begin(), props.end(), [](const auto& a, const auto& b) { return a.at.y > b.at.y; });
    Picture front(width, height);
    for (const auto& prop : props) {
        const double cx = f.X(prop.at.x);
        const double cy = f.Y(prop.at.y);
        const double w = prop.size.x * Unit;
        const double h = prop.size.y * Unit;
        // Skipped before the shadow is laid, or a dark patch would remain on the water.
        if (prop.key == "Sea") {
            continue;  // the deck's sea is the background itself
        }
        // A soft contact shadow, then the prop.
        p.EllipsePath(cx, cy + h / 2, w * 0.5, 10);
        p.Fill(Ink, 0.18);
        DrawProp(p, prop.key, cx, cy, w, h);
        // Tests the prop's centre, and strictly: in a picture 800 high it must lie below pixel row
        // 420. The prop is painted at the same place in both pictures, so the two layers line up
        // when laid over each other.
        if (prop.at.y < -0.2) {
            // Furniture standing in the room's front half also covers figures behind it.
            DrawProp(front.Paint(), prop.key, cx, cy, w, h);
        }
    }
    // A room named "Deck" is written as sprites/rooms/deck and sprites/rooms/deck-front. Names
    // that differ only in case would share these keys and overwrite each other.
    const std::string key = "sprites/rooms/" + Lower(plan.room);
    back.WritePng(out, key);
    WriteSingleSheet(out, key, width, height);
    // Written even when no prop qualified, so every room has both pictures.
    front.WritePng(out, key + "-front");
    WriteSingleSheet(out, key + "-front", width, height);
}

}  // namespace vt::art
