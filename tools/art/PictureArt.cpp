/*
 * Paints the game's still pictures: portraits, icons, month banners, title, tutorial pages,
 * endings, props and interface parts. Each public function builds its pictures in memory, paints
 * them from back to front and hands them to the local `Write`, which stores the image and its
 * one-cell description under the same key. Figures and some props come from the shared drawing
 * routines, placed by moving and scaling the painter around the call. The functions share no
 * drawing state, only the output folder and the helpers above them. The coordinates are pixels of
 * the picture being drawn, so changing a picture's size means adjusting the numbers inside it.
 */
#include "art/PictureArt.hpp"

#include <cctype>
#include <cmath>
#include <string>

#include "art/FigureArt.hpp"
#include "art/Picture.hpp"
#include "art/RoomArt.hpp"

namespace vt::art {

namespace fs = std::filesystem;
using namespace palette;

namespace {

constexpr double Pi = 3.14159265358979323846;

// Makes the file names from the figure names. The cast to `unsigned char` is required because
// `tolower` is undefined for negative values, which a plain `char` can hold.
std::string Lower(std::string text) {
    for (auto& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

// Names are matched exactly, including case; anything else, the player included, gets the scarf
// colour.
Colour CrewColour(const std::string& who) {
    if (who == "Daikoku") return Brick;
    if (who == "Ebisu") return Teal;
    if (who == "Benten") return Coral;
    if (who == "Vishamon") return Indigo;
    if (who == "Hotei") return Gold;
    if (who == "Fukurokuju") return Moss;
    if (who == "Jurojin") return Plum;
    return Scarf;
}

// The description takes its size from the picture, so the two cannot disagree. The pivot is the
// centre, and a border of 0 means the picture is not a 9-slice.
void Write(Picture& picture, const fs::path& out, const std::string& key, int border = 0) {
    picture.WritePng(out, key);
    WriteSingleSheet(out, key, picture.Width(), picture.Height(), 0.5, 0.5, border);
}

// A bust: the figure scaled up so its head and shoulders fill the frame, from
// just above the head to the middle of the chest.
void Bust(Painter& p, const std::string& who, Face face, double width, double height) {
    const double h = FigureHeight(who) * 100;
    const double head = FigureHeight(who) >= 1.9 ? 0.3 : 0.42;  // tall crew have smaller heads
    // Scales by the share of the body the head takes. For shorter figures the divisor is 0.8 of
    // the body height, so in a 640 px frame the whole figure would be 800 px tall; for tall ones
    // it is 0.608, giving about 1053 px.
    const double scale = height / (h * (head + 0.08) * 1.6);
    p.Save();
    // The feet go below the frame and the picture's edge cuts the body off. In the 640 px case
    // they sit at 848, which puts the top of the figure at 48.
    p.Translate(width / 2, h * 1.06 * scale);
    p.Scale(scale, scale);
    DrawFigure(p, {who, false}, {Facing::Right, Action::Idle, 0, 1, face});
    p.Restore();
}

void Flower(Painter& p, double cx, double cy, double r, int petals, Colour colour) {
    for (int i = 0; i < petals; ++i) {
        const double a = i * 2 * Pi / petals;
        // Petal centres lie on a circle of 0.6 `r` and each petal has a radius of 0.45 `r`, so the
        // flower reaches slightly past `r`, to 1.05 `r`, before the outline.
        p.Ellipse(cx + std::cos(a) * r * 0.6, cy + std::sin(a) * r * 0.6, r * 0.45, r * 0.45, colour);
    }
    // Drawn last to cover the place where the petals meet.
    p.Ellipse(cx, cy, r * 0.3, r * 0.3, Brass);
}

// `month` counts from 0; 11 and any other value not listed fall through to the snow. The motif is
// drawn around (x, y).
void Motif(Painter& p, int month, double x, double y) {
    switch (month) {
        case 0:  // pine
            // Three tiers, each 16 px lower and 2 px narrower per side than the last. A tier is 22
            // px high, so each overlaps the one above by 6.
            for (int i = 0; i < 3; ++i) {
                p.BlobPath({{x, y - 34 + i * 16}, {x + 22 - i * 2, y - 12 + i * 16}, {x - 22 + i * 2, y - 12 + i * 16}});
                p.Shape(Leaf);
            }
            p.Capsule(x, y + 20, x, y + 34, 6, DeepWood);
            break;
        case 1: Flower(p, x, y, 20, 5, Coral.Light()); break;           // plum
        case 2: Flower(p, x, y, 22, 5, Coral.Mix(Sail, 0.5)); break;    // peach
        case 3: Flower(p, x, y, 22, 5, Sail.Mix(Coral, 0.25)); break;   // cherry
        case 4:  // iris
            p.Line(x, y + 34, x, y - 6, 4, Leaf);
            p.Star(x, y - 14, 20, 7, 3, Indigo.Light());
            break;
        case 5:  // hydrangea in the rain
            for (int i = 0; i < 7; ++i) {
                // The index itself serves as an angle in radians, so seven small flowers stand
                // about 57 degrees apart on a flat ring. The blend is 0 for even and 0.4 for odd
                // ones, which alternates two tints.
                Flower(p, x + std::cos(i) * 16, y + std::sin(i) * 12, 9, 4, Scarf.Mix(Plum, i % 2 * 0.4));
            }
            break;
        case 6: Flower(p, x, y, 24, 5, Scarf); break;  // morning glory
        case 7:  // fireworks
            // Twelve rays 30 degrees apart, starting 8 px out to leave the centre open. There are
            // only seven colours, so the eighth ray starts again with the first.
            for (int i = 0; i < 12; ++i) {
                const double a = i * Pi / 6;
                p.Line(x + std::cos(a) * 8, y + std::sin(a) * 8, x + std::cos(a) * 30, y + std::sin(a) * 30, 3,
                       Rainbow[i % 7]);
            }
            break;
        case 8:  // the moon
            // The glow comes first so the solid disc covers its bright centre and only the halo
            // shows.
            p.RadialGlow(x, y, 40, palette::Lamp, 0.5);
            p.Ellipse(x, y, 24, 24, palette::Lamp);
            break;
        case 9: p.Star(x, y, 28, 12, 5, Dusk); break;   // maple
        case 10: Flower(p, x, y, 24, 12, Gold); break;  // chrysanthemum
        default:  // snow
            for (int i = 0; i < 3; ++i) {
                // The middle flake sits 20 px lower than its neighbours.
                p.Star(x - 22 + i * 22, y - 10 + (i % 2) * 20, 12, 4, 6, White);
            }
            break;
    }
}

}  // namespace

void DrawPortraitsAndIcons(const fs::path& out) {
    // The second value becomes the file name of the portrait.
    const std::pair<Face, const char*> faces[] = {
        {Face::Normal, "normal"}, {Face::Smile, "smile"}, {Face::Surprised, "surprised"}, {Face::Sad, "sad"}};
    for (const auto& who : FigureNames()) {
        const std::string name = Lower(who);
        // The player gets an icon but no portraits.
        if (who != "Player") {
            for (const auto& [face, faceName] : faces) {
                Picture portrait(512, 640);
                Bust(portrait.Paint(), who, face, 512, 640);
                Write(portrait, out, "sprites/portraits/" + name + "/" + faceName);
            }
        }
        Picture icon(128, 128);
        Painter& p = icon.Paint();
        p.Ellipse(64, 64, 58, 58, CrewColour(who).Mix(Sail, 0.55));
        // Drawing the disc used up its path, so the same circle is built again to serve as the
        // clip.
        p.EllipsePath(64, 64, 58, 58);
        // The clip is undone by the matching restore before the ring is stroked; left in place, it
        // would cut away the outer half of the ring.
        cairo_save(p.Context());
        cairo_clip(p.Context());
        // Asking for a height of 150 in a 128 px icon enlarges the bust: a shorter figure is
        // scaled to 187.5 px, with its top about 11 px below the edge.
        Bust(p, who, Face::Smile, 128, 150);
        cairo_restore(p.Context());
        p.EllipsePath(64, 64, 58, 58);
        p.Stroke(Ink, 4, 0.85);
        Write(icon, out, "sprites/icons/" + name);
    }
}

void DrawMonths(const fs::path& out) {
    // Both tables are indexed by the month from 0, as `Motif` is, so the order must stay January
    // to December.
    static const char* japanese[] = {"睦月", "如月", "弥生", "卯月", "皐月", "水無月",
                                     "文月", "葉月", "長月", "神無月", "霜月", "師走"};
    static const char* english[] = {"January", "February", "March", "April", "May", "June",
                                    "July", "August", "September", "October", "November", "December"};
    for (int language = 0; language < 2; ++language) {
        for (int m = 0; m < 12; ++m) {
            Picture banner(320, 96);
            Painter& p = banner.Paint();
            p.RoundRect(4, 4, 312, 88, 18, Sail);
            // November, December and January (10, 11 and 0) get the cool plate, the other months a
            // warm one.
            p.RoundRect(12, 12, 296, 72, 12, m >= 10 || m == 0 ? Sky.Light() : Sail.Mix(palette::Lamp, 0.3));
            Motif(p, m, 260, 48);
            const bool ja = language == 0;
            // The text is centred on 120, clear of the motif at 260. The Latin names are smaller
            // and bold, and each language needs a font that has its characters.
            p.Text(ja ? japanese[m] : english[m], 120, 62, ja ? 36 : 28, Ink, ja ? "IPAGothic" : "DejaVu Sans", !ja);
            char key[64];
            // File names count from 1 with two digits, so January in Japanese is
            // `sprites/months/ja-01`.
            std::snprintf(key, sizeof key, "sprites/months/%s-%02d", ja ? "ja" : "en", m + 1);
            Write(banner, out, key);
        }
    }
}

void DrawTitle(const fs::path& out) {
    Picture title(1334, 750);
    Painter& p = title.Paint();
    // The ship at dawn.
    p.VerticalGradient(0, 0, 1334, 430, Sky, palette::Lamp);
    p.RadialGlow(980, 420, 260, palette::Lamp, 0.8);
    p.Ellipse(980, 430, 70, 70, palette::Lamp.Light(), false);
    // The sea is painted after the sun and covers its lower part: the disc spans 360 to 500 and
    // the water starts at 420, leaving 60 px above the horizon.
    p.VerticalGradient(0, 420, 1334, 330, Sea.Light(), Sea.Shade());
    // Going down the picture the waves get longer, from 90 to 188 px, which makes the lower ones
    // look nearer.
    for (int i = 0; i < 8; ++i) {
        p.Wave(0, 1334, 460 + i * 36, 6, 90 + i * 14, 3, White, 0.45);
    }
    // Hull, mast, sail.
    p.BlobPath({{380, 470}, {900, 470}, {840, 560}, {450, 560}});
    p.Shape(DeepWood);
    p.Line(400, 490, 880, 490, 4, Brass);
    p.Capsule(640, 470, 640, 170, 14, DeepWood);
    // The two sails start 12 px to either side of the mast's centre at 640, so the mast stays
    // visible between them. The left one uses the darker shade to set it apart.
    p.BlobPath({{652, 190}, {830, 230}, {820, 420}, {652, 440}});
    p.Shape(Sail);
    p.BlobPath({{628, 210}, {480, 300}, {500, 430}, {628, 440}});
    p.Shape(Sail.Shade());
    p.RadialGlow(560, 470, 40, palette::Lamp, 0.7);
    p.Star(1100, 120, 8, 3, 4, White);
    Write(title, out, "sprites/title/background");
    // The logos are separate pictures on a transparent ground, so one background serves both
    // languages.
    for (int language = 0; language < 2; ++language) {
        Picture logo(900, 260);
        Painter& q = logo.Paint();
        const bool ja = language == 0;
        q.Wave(120, 780, 210, 10, 80, 8, Sea);
        // The same text is drawn twice, first in ink 4 px to the right and down, then in the sail
        // colour on top, which gives a hard drop shadow. Both calls must keep the same size and
        // font.
        q.Text(ja ? "ヴァントレル号" : "VANTOREL", 452, 164, ja ? 110 : 124, Ink, ja ? "IPAGothic" : "DejaVu Sans", true);
        q.Text(ja ? "ヴァントレル号" : "VANTOREL", 448, 160, ja ? 110 : 124, Sail, ja ? "IPAGothic" : "DejaVu Sans", true);
        Write(logo, out, ja ? "sprites/title/logo-ja" : "sprites/title/logo-en");
    }
}

void DrawTutorials(const fs::path& out) {
    // The captions of the two tables correspond by index, and the page number also chooses the
    // diagram below, so reordering one means reordering the others.
    static const char* ja[] = {"部屋を歩いて、乗組員と話そう", "メニューから乗組員とできごとを見る",
                               "セーブとロードは六つの枠", "できごと一覧でヒントを確かめる",
                               "選択肢で物語が変わる"};
    static const char* en[] = {"Walk the rooms and talk to the crew", "The menu shows the crew and events",
                               "Six slots to save and load", "Check hints in the event list",
                               "Choices change the story"};
    for (int language = 0; language < 2; ++language) {
        for (int page = 0; page < 5; ++page) {
            Picture picture(1184, 570);
            Painter& p = picture.Paint();
            p.RoundRect(6, 6, 1172, 558, 30, Sail);
            // A small room diagram: wall, floor, a figure, a prop and an arrow.
            p.RoundRect(60, 60, 640, 400, 20, Plank.Shade(), false);
            p.RoundRect(60, 260, 640, 200, 20, Plank, false);
            p.Save();
            // The player stands 50 px further right on each page, from 240 on the first to 440 on
            // the last.
            p.Translate(240 + page * 50, 430);
            DrawFigure(p, {"Player", false}, {Facing::Right, page == 0 ? Action::Walk : Action::Idle, 1, 4, Face::Smile});
            p.Restore();
            p.Save();
            p.Translate(520, 430);
            // Index 0 is the player, so the pages 0 to 4 show the figures 1 to 5 as partners.
            DrawFigure(p, {FigureNames()[static_cast<std::size_t>(page + 1)], false},
                       {Facing::Back, Action::Idle, 0, 2, Face::Normal});
            p.Restore();
            DrawProp(p, page % 2 == 0 ? "PlayersRoomBookShelf" : "CupBoard", 640, 200, 100, 160);
            // The arrow.
            p.Line(300 + page * 50, 300, 460, 300, 10, Dusk);
            // `Line` cannot draw a head, so a small blob at the line's right end makes one.
            p.BlobPath({{470, 280}, {500, 300}, {470, 320}});
            p.Shape(Dusk);
            // The right side illustrates the caption: page index 2 shows six save slots in two
            // columns and three rows, 4 shows two choices, and the others a list of four crew
            // rows.
            if (page == 2) {
                for (int i = 0; i < 6; ++i) {
                    // The remainder picks the column and the quotient the row: slot 3 lands at x
                    // 960, y 200.
                    p.RoundRect(760 + (i % 2) * 200, 90 + (i / 2) * 110, 180, 90, 14, Sky.Light());
                }
            } else if (page == 4) {
                p.RoundRect(760, 130, 380, 70, 35, Sky.Light());
                p.RoundRect(760, 230, 380, 70, 35, palette::Lamp);
            } else {
                p.RoundRect(760, 90, 380, 330, 20, White);
                for (int i = 0; i < 4; ++i) {
                    // The row colours are taken from figures 1 to 4, skipping the player.
                    p.RoundRect(790, 120 + i * 72, 320, 52, 12, CrewColour(FigureNames()[static_cast<std::size_t>(i + 1)]).Mix(Sail, 0.6));
                }
            }
            const bool isJa = language == 0;
            p.Text(isJa ? ja[page] : en[page], 592, 530, isJa ? 38 : 34, Ink, isJa ? "IPAGothic" : "DejaVu Sans");
            Write(picture, out, std::string("sprites/tutorial/") + (isJa ? "ja-" : "en-") + std::to_string(page + 1));
        }
    }
}

void DrawEndings(const fs::path& out) {
    {
        Picture picture(640, 640);  // a figure at dawn
        Painter& p = picture.Paint();
        p.VerticalGradient(0, 0, 640, 420, Sky, palette::Lamp);
        p.RadialGlow(320, 420, 220, palette::Lamp, 0.8);
        p.VerticalGradient(0, 420, 640, 220, Sea.Light(), Sea);
        p.Save();
        // Moving before scaling puts the feet at exactly (320, 560) and lets the figure grow
        // upwards from there. In the opposite order the offset would be multiplied by 1.8 too.
        p.Translate(320, 560);
        p.Scale(1.8, 1.8);
        // `Front` shows the figure from behind, so it looks towards the dawn.
        DrawFigure(p, {"Player", false}, {Facing::Front, Action::Idle, 0, 1, Face::Smile});
        p.Restore();
        Write(picture, out, "sprites/endings/human");
    }
    {
        Picture picture(640, 640);  // a radiant figure over the sea
        Painter& p = picture.Paint();
        p.VerticalGradient(0, 0, 640, 640, palette::Lamp.Light(), Sea);
        // Sixteen faint rays 22.5 degrees apart. They all start at one point, which the glow drawn
        // afterwards hides, and the figure goes on top of both.
        for (int i = 0; i < 16; ++i) {
            const double a = i * Pi / 8;
            p.Line(320, 280, 320 + std::cos(a) * 400, 280 + std::sin(a) * 400, 18, White, 0.25);
        }
        p.RadialGlow(320, 280, 220, White, 0.9);
        p.Save();
        p.Translate(320, 470);
        p.Scale(1.6, 1.6);
        DrawFigure(p, {"Benten", false}, {Facing::Right, Action::Idle, 0, 1, Face::Smile});
        p.Restore();
        for (int i = 0; i < 4; ++i) {
            p.Wave(0, 640, 520 + i * 30, 8, 80, 4, White, 0.6);
        }
        Write(picture, out, "sprites/endings/goddess");
    }
    {
        Picture picture(640, 640);  // a storm silhouette
        Painter& p = picture.Paint();
        p.VerticalGradient(0, 0, 640, 640, Ink, Night);
        // The three lines share their end points, and the round caps close the bends into one
        // jagged bolt.
        p.Line(420, 40, 360, 220, 6, palette::Lamp);
        p.Line(360, 220, 400, 230, 6, palette::Lamp);
        p.Line(400, 230, 330, 400, 6, palette::Lamp);
        p.BlobPath({{180, 520}, {460, 520}, {420, 580}, {220, 580}});
        p.Shape(Ink.Mix(Night, 0.3));
        // The foot is at x 320 and the top at 300, so the mast leans left over its 220 px.
        p.Capsule(320, 520, 300, 300, 10, Ink);
        // Drawn last so the waves run across the bottom of the hull, which reaches down to 580
        // while the first wave swings around 560.
        for (int i = 0; i < 5; ++i) {
            p.Wave(0, 640, 560 + i * 20, 14, 60, 5, Sea.Shade(), 0.9);
        }
        Write(picture, out, "sprites/endings/evil");
    }
}

void DrawProps(const fs::path& out) {
    for (int i = 0; i < 7; ++i) {
        Picture apple(96, 96);
        Painter& p = apple.Paint();
        // The middle points at the top and bottom lie inside their neighbours, which dents the
        // outline where the stalk sits and underneath.
        p.BlobPath({{48, 26}, {74, 24}, {84, 52}, {66, 84}, {48, 78}, {30, 84}, {12, 52}, {22, 24}});
        p.Shape(Rainbow[i]);
        p.Line(48, 28, 52, 10, 4, DeepWood);
        p.BlobPath({{52, 16}, {70, 8}, {62, 22}});
        p.Shape(Leaf);
        Write(apple, out, "sprites/props/food-" + std::to_string(i));
        // Listed in the order of `Rainbow`, so a doll and an apple with the same number have the
        // same colour name.
        static const char* dolls[] = {"DollRedC", "DollOrangeD", "DollYellowE", "DollGreenF",
                                      "DollBlueG", "DollIndigoA", "DollPurpleB"};
        Picture named(96, 128);
        DrawProp(named.Paint(), dolls[i], 48, 70, 70, 100);
        Write(named, out, "sprites/props/doll-" + std::to_string(i));
    }
    // One slanted streak on a transparent ground, without an outline.
    Picture rain(16, 64);
    rain.Paint().Line(10, 4, 6, 60, 3, Sky.Light(), 0.8);
    Write(rain, out, "sprites/props/rain");
    Picture snow(32, 32);
    snow.Paint().Star(16, 16, 13, 4, 6, White, false);
    Write(snow, out, "sprites/props/snow");
    Picture glass(130, 210);
    Painter& g = glass.Paint();
    g.RoundRect(4, 4, 122, 202, 56, Sky.Light(), false);
    // Two translucent strokes of different length and strength serve as glints; the pane itself is
    // opaque.
    g.Line(30, 60, 60, 30, 6, White, 0.7);
    g.Line(34, 90, 80, 44, 4, White, 0.5);
    Write(glass, out, "sprites/props/mirror-glass");
}

void DrawInterface(const fs::path& out) {
    // Puts a rivet 14 px in from both edges at each corner. It ends 19 px in, plus its outline,
    // which is inside the borders of 32, 40 and 48 used below, so stretching the middle of the
    // 9-slice leaves the rivets round.
    const auto rivets = [](Painter& p, double w, double h) {
        for (const auto& [x, y] : {std::pair{14.0, 14.0}, {w - 14, 14.0}, {14.0, h - 14}, {w - 14, h - 14}}) {
            p.Ellipse(x, y, 5, 5, Brass);
        }
    };
    {
        Picture panel(96, 96);  // 9-slice, 32 px borders
        Painter& p = panel.Paint();
        p.RoundRectPath(4, 4, 88, 88, 18);
        // Filled flat instead of through `Shape`: a crescent or highlight would be stretched along
        // with the panel. The path is then built again because the fill used it up.
        p.Fill(Sail);
        p.RoundRectPath(4, 4, 88, 88, 18);
        p.Stroke(Ink, 4, 0.85);
        rivets(p, 96, 96);
        Write(panel, out, "sprites/ui/panel", 32);
    }
    const std::pair<const char*, Colour> pills[] = {{"button", palette::Lamp}, {"button-blue", Sky}, {"button-grey", Rope}};
    for (const auto& [name, colour] : pills) {
        Picture pill(160, 64);
        pill.Paint().RoundRect(4, 4, 152, 56, 28, colour);
        Write(pill, out, std::string("sprites/ui/") + name, 30);
    }
    {
        Picture card(560, 140);
        Painter& p = card.Paint();
        p.RoundRect(4, 4, 552, 132, 22, Sail);
        p.RoundRect(16, 16, 108, 108, 16, Sky.Light());
        rivets(p, 560, 140);
        Write(card, out, "sprites/ui/slot-card", 40);
    }
    {
        Picture tab(180, 64);
        tab.Paint().RoundRect(4, 4, 172, 76, 20, Rope);
        Write(tab, out, "sprites/ui/tab", 24);
        Picture popup(640, 400);
        Painter& p = popup.Paint();
        p.RoundRect(6, 6, 628, 388, 30, Sail);
        // The header has the same left, top, width and corner radius as the body, so their upper
        // corners coincide.
        p.RoundRect(6, 6, 628, 70, 30, palette::Lamp);
        rivets(p, 640, 400);
        Write(popup, out, "sprites/ui/popup", 48);
    }
    {
        Picture gauge(320, 40);
        Painter& p = gauge.Paint();
        p.RoundRect(4, 4, 312, 32, 16, Ink.Mix(Sail, 0.6));
        p.RoundRect(8, 8, 220, 24, 12, Dusk);
        Write(gauge, out, "sprites/ui/hp-gauge", 16);
        Picture plate(220, 80);
        Painter& q = plate.Paint();
        q.RoundRect(4, 4, 212, 72, 36, DeepWood);
        // Inset by 8 px with the radius reduced by the same 8, from 36 to 28, which keeps the
        // wooden rim equally wide round the ends.
        q.RoundRect(12, 12, 196, 56, 28, Sail);
        Write(plate, out, "sprites/ui/clock-plate", 36);
    }
    // 64 px line icons, 4 px strokes.
    const auto icon = [&](const std::string& name, auto&& draw) {
        Picture picture(64, 64);
        // The drawing code also receives the raw context, since an open arc has no helper in
        // `Painter`.
        draw(picture.Paint(), picture.Paint().Context());
        Write(picture, out, "sprites/ui/icon-" + name);
    };
    icon("menu", [](Painter& p, cairo_t*) {
        for (int i = 0; i < 3; ++i) p.Line(14, 18 + i * 14, 50, 18 + i * 14, 4, Ink);
    });
    icon("close", [](Painter& p, cairo_t*) {
        p.Line(16, 16, 48, 48, 4, Ink);
        p.Line(48, 16, 16, 48, 4, Ink);
    });
    icon("save", [](Painter& p, cairo_t*) {
        p.RoundRectPath(14, 12, 36, 40, 4);
        p.Stroke(Ink, 4);
        p.Line(32, 20, 32, 40, 4, Ink);
        p.Line(24, 32, 32, 40, 4, Ink);
        p.Line(40, 32, 32, 40, 4, Ink);
    });
    icon("load", [](Painter& p, cairo_t*) {
        p.RoundRectPath(14, 12, 36, 40, 4);
        p.Stroke(Ink, 4);
        p.Line(32, 42, 32, 22, 4, Ink);
        p.Line(24, 30, 32, 22, 4, Ink);
        p.Line(40, 30, 32, 22, 4, Ink);
    });
    icon("settings", [](Painter& p, cairo_t*) {
        // Eight shallow points, 22 px out and 16 px in, read as a cog's teeth once stroked; the
        // small circle is the hub.
        p.StarPath(32, 32, 22, 16, 8);
        p.Stroke(Ink, 4);
        p.EllipsePath(32, 32, 7, 7);
        p.Stroke(Ink, 4);
    });
    icon("skip", [](Painter& p, cairo_t*) {
        p.Line(14, 16, 30, 32, 4, Ink);
        p.Line(30, 32, 14, 48, 4, Ink);
        p.Line(32, 16, 48, 32, 4, Ink);
        p.Line(48, 32, 32, 48, 4, Ink);
    });
    icon("sunny", [](Painter& p, cairo_t*) {
        p.EllipsePath(32, 32, 11, 11);
        p.Stroke(Ink, 4);
        // Eight rays every 45 degrees, from 18 to 26 px out, which leaves a gap around the disc of
        // radius 11.
        for (int i = 0; i < 8; ++i) {
            const double a = i * Pi / 4;
            p.Line(32 + std::cos(a) * 18, 32 + std::sin(a) * 18, 32 + std::cos(a) * 26, 32 + std::sin(a) * 26, 4, Ink);
        }
    });
    icon("rainy", [](Painter& p, cairo_t*) {
        p.BlobPath({{14, 34}, {20, 20}, {34, 14}, {48, 22}, {52, 34}});
        p.Stroke(Ink, 4);
        for (int i = 0; i < 3; ++i) p.Line(20 + i * 12, 42, 16 + i * 12, 54, 4, Ink);
    });
    icon("snowy", [](Painter& p, cairo_t*) {
        for (int i = 0; i < 3; ++i) {
            const double a = i * Pi / 3;
            p.Line(32 - std::cos(a) * 22, 32 - std::sin(a) * 22, 32 + std::cos(a) * 22, 32 + std::sin(a) * 22, 4, Ink);
        }
    });
    icon("new", [](Painter& p, cairo_t*) {
        p.StarPath(32, 32, 26, 14, 8);
        p.Stroke(Dusk, 4);
        p.Ellipse(32, 32, 6, 6, Dusk, false);
    });
    icon("loading", [](Painter& p, cairo_t* cr) {
        // Three quarters of a circle, clockwise from the right-hand side to the top. The picture
        // is new and its path empty, so no stray line leads to the arc. The dot at (52, 32) marks
        // the starting end.
        cairo_arc(cr, 32, 32, 20, 0, 1.5 * Pi);
        p.Stroke(Ink, 4);
        p.Ellipse(52, 32, 4, 4, Ink, false);
    });
    // 72 px notice icons over the figures and props.
    const auto notice = [&](const std::string& name, auto&& draw) {
        Picture picture(72, 72);
        Painter& p = picture.Paint();
        // The bubble goes first and the sign is drawn over it, so signs should stay inside the
        // oval, which spans 6 to 66 across and 6 to 62 down.
        p.Ellipse(36, 34, 30, 28, Sail);
        draw(p);
        Write(picture, out, "sprites/ui/notice-" + name);
    };
    notice("talk", [](Painter& p) {
        for (int i = 0; i < 3; ++i) p.Ellipse(24 + i * 12, 34, 4, 4, Ink, false);
    });
    notice("inspect", [](Painter& p) {
        p.EllipsePath(32, 30, 12, 12);
        p.Stroke(Ink, 4);
        // The handle starts about 12.7 px from the lens centre, just at the ring of radius 12, so
        // the two strokes join.
        p.Line(41, 39, 52, 50, 5, Ink);
    });
    notice("door", [](Painter& p) {
        p.Line(20, 34, 50, 34, 5, Ink);
        p.Line(40, 24, 50, 34, 5, Ink);
        p.Line(40, 44, 50, 34, 5, Ink);
    });
}

}  // namespace vt::art
