/*
 * Fills the output folder in three stages: plain sources are copied, the expanding and assembling
 * steps write the derived files, and the generators run last if their stamps changed. The steps
 * share one Faults object: a step with an unusable input records it and returns, a bad row is
 * recorded and skipped, and the build goes on. IsGeneratorInput decides what is not copied, so a
 * new input that should stay out of the build must be named there as well as read by its step.
 */
#include "contentcheck/ContentBuild.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "contentcheck/ContentFiles.hpp"
#include "contentcheck/RoomPlan.hpp"
#include "contentcheck/SceneAssembly.hpp"
#include "domain/EnumTraits.hpp"
#include "domain/Enumerations.hpp"
#include "domain/EventKey.hpp"

namespace vt::contentcheck {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

// One line a row: the tables stay readable and their faults findable by line.
std::string RowsText(const std::vector<Json>& rows) {
    // Each row is dumped without line breaks, and the `false` leaves non-ASCII text as UTF-8
    // instead of escaping it. The comma is left off the last row, and an empty list gives `[` and
    // `]` on two lines, which is still valid JSON.
    std::string text = "[\n";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        text += " " + rows[i].dump(-1, ' ', false) + (i + 1 < rows.size() ? ",\n" : "\n");
    }
    return text + "]\n";
}

// Reads the sheet into one plan of hours per character, then repeats that plan for every month. If
// the sheet is missing, no position table is written.
void ExpandSchedules(const BuildOptions& options, Faults& faults) {
    const std::string name = "tables/schedules.tsv";
    const auto text = ReadFileText(options.source / name);
    if (!text) {
        faults.Add(name, 0, "missing: the characters' schedules cannot be expanded");
        return;
    }
    // character -> hour -> (sunny, rainy)
    std::map<std::string, std::map<int, std::pair<std::string, std::string>>> plan;
    // Keeps the characters in the order in which they first appear, because the map sorts them by
    // name.
    std::vector<std::string> order;
    std::size_t lineNumber = 0;
    std::istringstream lines(*text);
    std::string line;
    bool header = true;
    while (std::getline(lines, line)) {
        // Blank and comment lines are counted too, so the number in a fault matches the line in
        // the file.
        ++lineNumber;
        if (line.empty() || line[0] == '#') {
            continue;
        }
        const auto cells = SplitTabs(line);
        // The first line that is neither blank nor a comment holds the column titles and is
        // dropped unread.
        if (header) {
            header = false;
            continue;
        }
        if (cells.size() < 5) {
            faults.Add(name, lineNumber, "a row needs character, from, to, sunny and rainy");
            continue;
        }
        int from = 0;
        int to = 0;
        try {
            // std::stoi throws both for text without a number and for one too large for an int;
            // either way the row is reported and skipped.
            from = std::stoi(cells[1]);
            to = std::stoi(cells[2]);
        } catch (const std::exception&) {
            faults.Add(name, lineNumber, "from and to must be hours");
            continue;
        }
        // A span cannot cross midnight: 22 to 5 fails because from is greater than to, and has to
        // be written as 22 to 23 and 0 to 5.
        if (from < 0 || to > 23 || from > to) {
            faults.Add(name, lineNumber, fmt::format("hours {} to {} are not a span of 0..23", from, to));
            continue;
        }
        // Must run before the assignment below, which creates the character's entry and would make
        // this test fail.
        if (!plan.contains(cells[0])) {
            order.push_back(cells[0]);
        }
        // Both ends belong to the span, and a later row replaces an earlier one hour by hour.
        // After 8 to 10 and then 10 to 12, hour 10 has the rooms of the second row.
        for (int hour = from; hour <= to; ++hour) {
            plan[cells[0]][hour] = {cells[3], cells[4]};
        }
    }
    std::vector<Json> rows;
    for (const auto& who : order) {
        Json data = Json::array();
        // Months are written as 0 to 11. A character planned for all 24 hours gets 12 x 24 = 288
        // entries; hours that no row covers get none.
        for (int month = 0; month < 12; ++month) {
            for (const auto& [hour, rooms] : plan[who]) {
                data.push_back(Json{{"Month", month}, {"Hour", hour}, {"Sunny", rooms.first}, {"Rainy", rooms.second}});
            }
        }
        rows.push_back(Json{{"character", who}, {"data", data}});
    }
    WriteFileText(options.out / "tables/CharactersPosition.json", RowsText(rows));
}

// Writes the live rows first, unchanged and in their own order, then one sleeping row for each
// EventKey they do not name.
void ExpandConditions(const BuildOptions& options, Faults& faults) {
    const std::string name = "tables/EventCondition.live.json";
    const auto text = ReadFileText(options.source / name);
    if (!text) {
        faults.Add(name, 0, "missing: the event conditions cannot be expanded");
        return;
    }
    Json live;
    try {
        live = Json::parse(*text);
    } catch (const Json::parse_error& error) {
        faults.Add(name, 0, std::string("not JSON: ") + error.what());
        return;
    }
    if (!live.is_array()) {
        faults.Add(name, 0, "must be an array of rows");
        return;
    }
    std::vector<Json> rows;
    std::set<std::string> named;
    for (const auto& row : live) {
        rows.push_back(row);
        // A row without a text eventKey is still passed on, but it marks no event as named, so
        // that event gets a sleeping row as well.
        if (row.is_object() && row.contains("eventKey") && row["eventKey"].is_string()) {
            named.insert(row["eventKey"].get<std::string>());
        }
    }
    // The judge asks every event; a window from the last month to the first
    // never opens, so the rest stay asleep.
    for (const auto& member : EnumMembers<EventKey>()) {
        if (!named.contains(std::string(member.name))) {
            rows.push_back(Json{{"eventKey", member.name}, {"startMonth", 12}, {"endMonth", 1}});
        }
    }
    WriteFileText(options.out / "tables/EventCondition.json", RowsText(rows));
}

// Writes one walking mesh per room and a single arrival table gathered from the doors of all
// rooms.
void ExpandRooms(const BuildOptions& options, Faults& faults) {
    std::vector<Json> arrivals;
    for (const auto& [file, plan] : ReadPlans(options.source, faults)) {
        for (const auto& door : plan.doors) {
            // The row runs against the door's direction: a door to Hall in the plan of Kitchen
            // describes how one arrives in Kitchen from Hall. The arrival point therefore stands
            // in the plan of the room being entered.
            arrivals.push_back(Json{{"fromScene", door.to}, {"toScene", plan.room}, {"x", door.arrive.x},
                                    {"y", door.arrive.y}, {"direction", door.facing}});
        }
        Json polygons = Json::array();
        for (const auto& polygon : plan.walkable) {
            Json corners = Json::array();
            for (const auto& p : polygon) {
                corners.push_back(Json::array({p.x, p.y}));
            }
            polygons.push_back(corners);
        }
        WriteFileText(options.out / ("nav/" + plan.room + ".nav.json"),
                      Json{{"room", plan.room}, {"polygons", polygons}}.dump(1) + "\n");
    }
    Json list = Json::array();
    for (auto& row : arrivals) {
        list.push_back(std::move(row));
    }
    WriteFileText(options.out / "data/InitialPositionData.json", Json{{"list", list}}.dump(1) + "\n");
}

// The licence text: a heading per shipped library or font, then the Debian
// copyright file of its package as installed.
void AssembleLicences(const BuildOptions& options, Faults& faults) {
    const std::string name = "text/licenses.list";
    const auto text = ReadFileText(options.source / name);
    if (!text) {
        faults.Add(name, 0, "missing: the licence text cannot be assembled");
        return;
    }
    std::string out =
        "Vantorel ships the following libraries and fonts. Their licences follow, one a section.\n";
    std::istringstream lines(*text);
    std::string line;
    std::size_t lineNumber = 0;
    while (std::getline(lines, line)) {
        ++lineNumber;
        if (line.empty() || line[0] == '#') {
            continue;
        }
        const auto cells = SplitTabs(line);
        // A short row costs only its own section; the others are still written.
        if (cells.size() < 2) {
            faults.Add(name, lineNumber, "a row needs the shipped name and its Debian package");
            continue;
        }
        out += "\n==== " + cells[0] + " (Debian package " + cells[1] + ") ====\n\n";
        if (const auto copyright = ReadFileText(fs::path("/usr/share/doc") / cells[1] / "copyright")) {
            out += *copyright;
        } else {
            // The text still names the work, so the obligation stays visible; the
            // build machine just lacks the package's documentation.
            out += "See the copyright file of the Debian package " + cells[1] + ".\n";
        }
    }
    WriteFileText(options.out / "text/licenses.txt", out);
}

// The keys under `files` are paths in the output folder, and the values are the installed fonts to
// copy there.
void CopyFonts(const BuildOptions& options, Faults& faults) {
    const std::string name = "fonts.json";
    const auto text = ReadFileText(options.source / name);
    if (!text) {
        faults.Add(name, 0, "missing");
        return;
    }
    try {
        const Json fonts = Json::parse(*text);
        for (const auto& [target, system] : Member(fonts, "files").items()) {
            // With an error code these calls report failure instead of throwing, so one missing
            // font becomes a fault and the loop goes on. The copy sets the code anew, and fails by
            // itself if the folder could not be made.
            std::error_code error;
            fs::create_directories((options.out / target).parent_path(), error);
            fs::copy_file(system.get<std::string>(), options.out / target,
                          fs::copy_options::overwrite_existing, error);
            if (error) {
                faults.Add(name, LineOf(*text, target),
                           fmt::format("cannot copy {} to {}: {}", system.get<std::string>(), target,
                                       error.message()));
            }
        }
    } catch (const Json::exception& error) {
        // Catches broken JSON and also a font path that is not text. The latter ends the loop, so
        // the fonts listed after it are not copied.
        faults.Add(name, 0, std::string("unreadable: ") + error.what());
    }
}

// The scenes written in fragments, each assembled into one scene file.
void AssembleScenes(const BuildOptions& options, Faults& faults) {
    for (const auto& scene : FragmentedScenes(options.source)) {
        const std::string file = "scenes/" + scene + ".scene.json";
        // The whole file was already copied with the plain sources; skipping here keeps the
        // assembled scene from overwriting it.
        if (fs::exists(options.source / file)) {
            faults.Add(file, 0, "written both whole and in fragments (scenes/" + scene + "/); keep one");
            continue;
        }
        const Json assembled = AssembleScene(options.source / "scenes" / scene, faults);
        WriteFileText(options.out / file, SceneText(assembled));
    }
}

// The paths of the inputs are hashed along with their bytes, in list order, so renaming or
// reordering them changes the stamp too. An input that cannot be read counts as empty.
std::string StampOf(const BuildOptions::Generator& generator, const fs::path& source) {
    // FNV-1a over the version and the inputs: cheap, and stable across runs.
    std::uint64_t hash = 1469598103934665603ULL;
    const auto mix = [&](std::string_view bytes) {
        // The bytes must be unsigned: where char is signed, a value above 127 would be
        // sign-extended and flip the upper bits of the hash.
        for (const unsigned char c : bytes) {
            hash = (hash ^ c) * 1099511628211ULL;
        }
    };
    mix(generator.version);
    for (const auto& input : generator.inputs) {
        mix(input);
        mix(ReadFileText(source / input).value_or(""));
    }
    return fmt::format("{}\n", hash);
}

}  // namespace

// 7 is the length of `scenes/`, so only a second slash counts: `scenes/Deck/01-floor.scene.json`
// is a fragment, `scenes/Deck.scene.json` is not.
bool IsSceneFragment(const std::string& relativePath) {
    return relativePath.starts_with("scenes/") && relativePath.find('/', 7) != std::string::npos;
}

// Expects paths relative to the source folder with forward slashes, as ListFiles returns them.
bool IsGeneratorInput(const std::string& relativePath) {
    return relativePath.starts_with("rooms/") || relativePath == "tables/schedules.tsv" ||
           relativePath == "tables/EventCondition.live.json" || relativePath == "text/licenses.list" ||
           relativePath == "scenes/room.template.json" || relativePath.starts_with("anim/templates/") ||
           relativePath.starts_with("build/") || IsSceneFragment(relativePath);
}

Faults BuildContent(const BuildOptions& options) {
    Faults faults;
    fs::create_directories(options.out);
    for (const auto& file : ListFiles(options.source)) {
        if (IsGeneratorInput(file)) {
            continue;
        }
        fs::create_directories((options.out / file).parent_path());
        fs::copy_file(options.source / file, options.out / file, fs::copy_options::overwrite_existing);
    }
    ExpandSchedules(options, faults);
    ExpandConditions(options, faults);
    ExpandRooms(options, faults);
    AssembleScenes(options, faults);
    AssembleLicences(options, faults);
    if (options.copyFonts) {
        CopyFonts(options, faults);
    }
    // Runs after the other steps because a generator is handed the output folder, which by then
    // holds the copied and expanded files.
    for (const auto& generator : options.generators) {
        // The suffix is added to the folder's name, not as a path below it: `content/build` gives
        // `content/build.stamps/`.
        const auto stampFile = fs::path(options.out.string() + ".stamps") / generator.name;
        const auto stamp = StampOf(generator, options.source);
        // A stamp file that does not exist reads as no value, which equals no stamp, so the
        // generator runs.
        if (ReadFileText(stampFile) == stamp) {
            continue;
        }
        generator.run(options.out, options.source);
        // Written only after the run: if the generator throws, the old stamp stays and the next
        // build tries again.
        WriteFileText(stampFile, stamp);
    }
    return faults;
}

}  // namespace vt::contentcheck
