#include "art/HudArt.hpp"

#include <string>

#include "art/Picture.hpp"

namespace vt::art {

namespace fs = std::filesystem;
using namespace palette;

namespace {

void Write(Picture& picture, const fs::path& out, const std::string& key, int border = 0) {
    picture.WritePng(out, key);
    WriteSingleSheet(out, key, picture.Width(), picture.Height(), 0.5, 0.5, border);
}

// 64 px line icons with 4 px strokes, like the kit's.
template <class Draw>
void Icon(const fs::path& out, const std::string& name, Draw&& draw) {
    Picture picture(64, 64);
    draw(picture.Paint());
    Write(picture, out, "sprites/ui/icon-" + name);
}

}  // namespace

void DrawHud(const fs::path& out) {
    {
        // The gauge: a dark track (9-slice, 16 px ends) and a coral fill the
        // view cuts by the HP's share.
        Picture track(320, 40);
        Painter& p = track.Paint();
        p.RoundRect(2, 2, 316, 36, 18, Ink.Mix(Sail, 0.35));
        Write(track, out, "sprites/ui/hp-track", 18);
        Picture fill(320, 40);
        Painter& q = fill.Paint();
        q.RoundRect(6, 6, 308, 28, 14, Dusk, false);
        q.Line(20, 14, 300, 14, 4, Dusk.Light(), 0.8);
        Write(fill, out, "sprites/ui/hp-fill");
    }
    Icon(out, "events", [](Painter& p) {
        for (int i = 0; i < 3; ++i) {
            p.Ellipse(16, 18 + i * 14, 3, 3, Ink, false);
            p.Line(26, 18 + i * 14, 50, 18 + i * 14, 4, Ink);
        }
    });
    Icon(out, "title", [](Painter& p) {
        // A house: back to the title screen.
        p.Line(12, 32, 32, 14, 4, Ink);
        p.Line(32, 14, 52, 32, 4, Ink);
        p.RoundRectPath(18, 30, 28, 22, 2);
        p.Stroke(Ink, 4);
    });
    Icon(out, "arrow-left", [](Painter& p) {
        p.Line(40, 14, 22, 32, 6, Ink);
        p.Line(22, 32, 40, 50, 6, Ink);
    });
    Icon(out, "arrow-right", [](Painter& p) {
        p.Line(24, 14, 42, 32, 6, Ink);
        p.Line(42, 32, 24, 50, 6, Ink);
    });
    {
        // A white plate the calendar tints (9-slice, 24 px borders).
        Picture plate(96, 96);
        plate.Paint().RoundRect(2, 2, 92, 92, 22, White, false);
        Write(plate, out, "sprites/ui/cell", 24);
        // A soft rim of light around a guide tab (9-slice, 24 px borders).
        Picture shine(180, 64);
        Painter& p = shine.Paint();
        p.RoundRectPath(3, 3, 174, 58, 22);
        p.Stroke(White, 6, 0.9);
        p.RoundRectPath(8, 8, 164, 48, 18);
        p.Stroke(Lamp, 3, 0.7);
        Write(shine, out, "sprites/ui/tab-shine", 24);
    }
}

}  // namespace vt::art
