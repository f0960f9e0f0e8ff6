/*
 * Draws the game's art into an output folder and packages that work as a content build step.
 * `DrawAll` makes one sprite sheet per figure, then a room for each plan that names one, then the
 * remaining pictures. `ArtGenerator` wraps `DrawAll` with the version and input list the build
 * uses to decide whether to run it. `ReleaseFontCaches` stands apart and belongs after the last
 * drawing.
 */
#include "art/ArtBook.hpp"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cctype>

#include "art/FigureArt.hpp"
#include "art/HudArt.hpp"
#include "art/Picture.hpp"
#include "art/PictureArt.hpp"
#include "art/RoomArt.hpp"
#include "contentcheck/ContentFiles.hpp"

namespace vt::art {

namespace fs = std::filesystem;

namespace {

std::string Lower(std::string text) {
    for (auto& c : text) {
        // The cast comes first because `std::tolower` is undefined for negative values, which a
        // plain `char` may hold.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

// 256 px cells, the pivot at the feet.
constexpr int Cell = 256;
constexpr double PivotY = 0.08;

void AddClip(SpriteSheet& sheet, const FigureLook& look, const std::string& clip, Facing facing, Action action,
             int frames, double fps, bool loop) {
    std::vector<std::string> names;
    for (int frame = 0; frame < frames; ++frame) {
        const std::string name = clip + "_" + std::to_string(frame);
        // The lambda holds `name`, `frame` and the parameters by reference, so it is valid only
        // within this iteration.
        sheet.AddCell(name, [&](Painter& p) {
            p.Translate(Cell / 2.0, Cell * (1 - PivotY));
            DrawFigure(p, look, {facing, action, frame, frames, Face::Normal});
        });
        names.push_back(name);
    }
    sheet.AddClip(clip, names, fps, loop);
}

void DrawFigureSheet(const std::string& who, const fs::path& out) {
    SpriteSheet sheet(Cell, Cell, 8, 0.5, PivotY);
    // The prefix keeps a second look's cells and clips apart from the plain ones in the same
    // sheet, as in `shiva_walk_Left_0`.
    const auto looks = [&] {
        std::vector<std::pair<FigureLook, std::string>> all{{{who, false}, ""}};
        if (who == "Daikoku") {
            all.push_back({{who, true}, "shiva_"});
        } else if (who == "Fukurokuju") {
            all.push_back({{who, true}, "nomask_"});
        }
        return all;
    }();
    for (const auto& [look, prefix] : looks) {
        for (const Facing facing : Facings) {
            const std::string name(FacingName(facing));
            AddClip(sheet, look, prefix + "idle_" + name, facing, Action::Idle, 2, 2, true);
            AddClip(sheet, look, prefix + "walk_" + name, facing, Action::Walk, 4, 8, true);
        }
    }
    const FigureLook plain{who, false};
    // `DrawFigure` shows the face for `Facing::Back` and mirrors the figure, so these poses look
    // to the left of the screen.
    AddClip(sheet, plain, "Fishing", Facing::Back, Action::Fishing, 4, 4, true);
    AddClip(sheet, plain, "Sleeping", Facing::Back, Action::Sleeping, 2, 1, true);
    AddClip(sheet, plain, "Waiting", Facing::Back, Action::Waiting, 2, 2, false);
    AddClip(sheet, plain, "GettingUp", Facing::Back, Action::GettingUp, 4, 4, false);
    AddClip(sheet, plain, "HandStanding", Facing::Back, Action::HandStanding, 6, 6, false);
    sheet.Write(out, "sprites/figures/" + Lower(who));
    sheet.WriteFrames(out, "sprites/figures/" + Lower(who), "anim/" + Lower(who));
}

}  // namespace

void DrawAll(const fs::path& out, const fs::path& source) {
    for (const auto& who : FigureNames()) {
        DrawFigureSheet(who, out);
    }
    contentcheck::Faults ignored;  // the check reports bad plans; art draws what reads
    for (const auto& [file, plan] : contentcheck::ReadPlans(source, ignored)) {
        if (!plan.room.empty()) {
            DrawRoom(plan, out);
        }
    }
    DrawPortraitsAndIcons(out);
    DrawMonths(out);
    DrawTitle(out);
    DrawTutorials(out);
    DrawEndings(out);
    DrawProps(out);
    DrawInterface(out);
    DrawHud(out);
}

void ReleaseFontCaches() {
    // Cairo goes first because its font caches hold fontconfig objects, which must be let go
    // before `FcFini` tears the library down.
    cairo_debug_reset_static_data();
    FcFini();
}

contentcheck::BuildOptions::Generator ArtGenerator() {
    contentcheck::BuildOptions::Generator generator;
    generator.name = "art";
    generator.version = ArtVersion;
    // `DrawAll` finds plans by itself, but the build learns of them from this list, so a new
    // room's plan must be added here too.
    for (const char* room : {"Archive", "Basement", "Cafeteria", "Cockpit", "Corridor", "Deck", "PlayersRoom", "StoreRoom"}) {
        generator.inputs.push_back(std::string("rooms/") + room + ".plan.json");
    }
    generator.run = [](const fs::path& out, const fs::path& source) { DrawAll(out, source); };
    return generator;
}

}  // namespace vt::art
