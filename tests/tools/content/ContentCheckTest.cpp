// The content check over the game's own content, and over broken copies of it:
// each case breaks one cross-reference in a fresh copy of content/ and expects
// the check to name it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "contentcheck/ContentBuild.hpp"
#include "contentcheck/ContentFiles.hpp"
#include "contentcheck/ContentSet.hpp"
#include "contentgame/GameComponents.hpp"

namespace vt::contentcheck {
namespace {

namespace fs = std::filesystem;

// A copy of content/ in a fresh temporary folder, removed at the end.
class ContentCopy {
public:
    // The process id keeps parallel test runs apart, and the counter keeps apart the copies made
    // within one process. Source and build output are sibling folders under one root, so nothing
    // the build writes turns up among the source files it reads, and removing the root removes
    // both.
    ContentCopy() {
        static int counter = 0;
        _root = fs::temp_directory_path() /
                ("vt-contentcheck-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // A process id can come round again, so a folder of the same name may be left from an
        // earlier run; stale files in it would mix with this copy.
        fs::remove_all(_root);
        fs::create_directories(_root);
        // The listed names are relative to the content folder, which is why they can be tested by
        // prefix and joined to both the old and the new root.
        for (const auto& file : ListFiles(VT_CONTENT_DIR)) {
            // What a local `vt-content build content` left behind is not source.
            if (!file.starts_with("build/") && !file.starts_with("build.stamps/")) {
                // Copying a file does not create the folders above it, so they are made first. For
                // a folder that already exists this does nothing.
                fs::create_directories((_root / "src" / file).parent_path());
                fs::copy_file(fs::path(VT_CONTENT_DIR) / file, _root / "src" / file);
            }
        }
    }
    // Also runs after a failed ASSERT in a test body, since that returns from the function and the
    // copy goes out of scope.
    ~ContentCopy() { fs::remove_all(_root); }

    fs::path Source() const { return _root / "src"; }
    // The constructor does not make this folder; it holds nothing until BuildAndCheck has run.
    fs::path Build() const { return _root / "build"; }

    // Replaces the first occurrence of `from` in the source file; fails the test
    // when it does not occur, so a case never passes by breaking nothing.
    void Replace(const std::string& file, const std::string& from, const std::string& to) {
        // A failed ASSERT returns from Replace only, not from the test. The file then stays as it
        // was, the failure is recorded, and the case still goes on to build and check.
        auto text = ReadFileText(Source() / file);
        ASSERT_TRUE(text) << file;
        // Only the first match is changed, so `from` must be long enough for its first occurrence
        // to be the intended one. Several cases include the neighbouring line or key for this
        // reason, such as "parent" together with the "BgmVolume" parameter below it.
        const auto at = text->find(from);
        ASSERT_NE(at, std::string::npos) << file << " has no " << from;
        text->replace(at, from.size(), to);
        WriteFileText(Source() / file, *text);
    }

    // Builds the copy, then checks source and build together, and returns the faults of both steps
    // in one list. A case therefore need not know which step finds its fault: an unreadable input
    // may be named by the build, a missing reference by the check. The check runs even when the
    // build reported faults. Call it after the Replace calls, since later edits would not be in
    // the build.
    Faults BuildAndCheck() {
        BuildOptions build{Source(), Build(), {}, false};
        Faults faults = BuildContent(build);
        // The check is handed the game's own component registration as a function. With it the
        // scenes are read against the component types and fields the game really has, which the
        // unknown type and unknown field cases depend on.
        const Faults checked = CheckContent({Source(), Build(), true, &RegisterGameComponents});
        // File, line and message are carried over unchanged, so Report() shows a fault from the
        // check just as it shows one from the build.
        for (const auto& fault : checked.All()) {
            faults.Add(fault.file, fault.line, fault.message);
        }
        return faults;
    }

private:
    fs::path _root;
};

// The baseline for the broken cases: the unbroken copy must be free of faults. If it already had
// some, a broken case could find its expected text in a fault that its own change did not cause.
TEST(ContentCheck, TheGamesContentHasNoFaults) {
    ContentCopy copy;
    const Faults faults = copy.BuildAndCheck();
    EXPECT_TRUE(faults.Empty()) << faults.Report();
}

// One way to break the content and the text that must then be reported. `what` labels the case in
// the output of a failure. breakIt gets the copy before it is built and may call Replace more than
// once, as the split floor does.
struct BrokenCase {
    const char* what;
    std::function<void(ContentCopy&)> breakIt;
    const char* expected;  // a part of one fault's `file:line: message`
};

// Each case breaks a fresh copy and expects the check to name the fault.
template <std::size_t N>
void ExpectEachNamed(const BrokenCase (&cases)[N]) {
    // Every case gets its own copy, built from scratch, so one case's change cannot hide or cause
    // the fault another case expects. The copy is removed at the end of each round.
    for (const auto& broken : cases) {
        SCOPED_TRACE(broken.what);
        ContentCopy copy;
        broken.breakIt(copy);
        const std::string report = copy.BuildAndCheck().Report();
        // The expected text only has to occur somewhere in the report. One change may well cause
        // further faults, and those do not fail the case; the whole report is printed when the
        // text is missing.
        EXPECT_NE(report.find(broken.expected), std::string::npos) << report;
    }
}

// Most cases rename something instead of deleting it, so the file still parses and only the link
// to it breaks. The expected text often names the side that still refers to the old name: the
// label *FlowerBed is renamed in the chat file, and the fault is about the prop FlowerBed. When
// content changes so that a `from` text no longer occurs, Replace fails the case, and the text
// must be brought in line with the content.
TEST(ContentCheck, NamesEveryBrokenCrossReference) {
    // Some expectations rest on numbers. The removed schedule row of Jurojin runs from 21 to 23
    // and leaves 252 of 288: the missing 36 are 12 for each of the hours 21, 22 and 23, and 288 is
    // 24 times 12. "Stowaway" has 8 UTF-16 units where 7 are the most. The added Cockpit floor
    // goes up its left side, right along the top and down again, which is clockwise. The Corridor
    // door moves to y -1.8, while a tap on its picture at 2.10 still leads to 0.60, outside the
    // moved area.
    const BrokenCase cases[] = {
        {"a table row the game would skip",
         [](ContentCopy& c) { c.Replace("tables/EventContentV1.json", "\"firstFieldName\": \"Deck\"", "\"firstFieldName\": \"Moon\""); },
         "EventContentV1.json:0:"},
        {"a live event without its label",
         [](ContentCopy& c) { c.Replace("scenario/12-ebisu.tsv", "*E_TSURUMONO\n", "*E_TSURUMONO_GONE\n"); },
         "live event E_TSURUMONO has no label"},
        {"a chat label missing for a placed prop",
         [](ContentCopy& c) { c.Replace("scenario/02-chat.tsv", "*FlowerBed\n", "*FlowerPot\n"); },
         "prop FlowerBed has no chat label"},
        {"a special label missing",
         [](ContentCopy& c) { c.Replace("scenario/00-system.tsv", "*ChangeWeatherFail\n", "*WeatherFail\n"); },
         "*ChangeWeatherFail"},
        {"a call to a label that does not exist",
         [](ContentCopy& c) { c.Replace("scenario/02-chat.tsv", "Call\tUtil/weather", "Call\tUtil/wether"); },
         "Util/wether"},
        {"a waiting command without its wait",
         [](ContentCopy& c) { c.Replace("scenario/15-hotei.tsv", "_effect\tBlur\t0.6\nWaitCustom\n", "_effect\tBlur\t0.6\n"); },
         "15-hotei.tsv:"},
        {"an event command inside a chat",
         [](ContentCopy& c) { c.Replace("scenario/02-chat.tsv", "*Sea\n", "*Sea\n_hp\t5\n"); },
         "_hp does nothing in a chat"},
        {"a page without English",
         [](ContentCopy& c) { c.Replace("scenario/02-chat.tsv", "The sail is full of wind.", ""); },
         "needs both Text and English"},
        {"an unknown name in a page",
         [](ContentCopy& c) { c.Replace("scenario/02-chat.tsv", "Outside: {weather}.", "Outside: {wether}."); },
         "{wether} is no declared parameter"},
        {"a flag nobody declares",
         [](ContentCopy& c) { c.Replace("tables/EventCondition.live.json", "\"opening_quiet\"", "\"opening_calm\""); },
         "flag opening_calm is not declared"},
        {"a talk target the schedule never brings",
         [](ContentCopy& c) { c.Replace("tables/EventCondition.live.json", "\"target\": \"Hotei\"", "\"target\": \"Benten\""); },
         "never puts Benten in Basement"},
        {"a window before the day starts",
         [](ContentCopy& c) { c.Replace("tables/EventCondition.live.json", "\"startHour\": 13", "\"startHour\": 3"); },
         "is not inside 06:00 to 23:59"},
        {"a prerequisite that never starts",
         [](ContentCopy& c) { c.Replace("tables/EventCondition.live.json", "\"events\": [\"H_SHIRUMONO\"]", "\"events\": [\"H_KURIYA\"]"); },
         "prerequisite H_KURIYA"},
        {"a section whose main event is not live",
         [](ContentCopy& c) { c.Replace("tables/EventCondition.live.json", "{\"eventKey\": \"E_ASHIDEMATOI\",", "{\"eventKey\": \"E_ASHIDEMATO_GONE\","); },
         "E_ASHIDEMATOI_S01: is a part or section of E_ASHIDEMATOI, which is not live"},
        {"an event list counting the wrong sections",
         [](ContentCopy& c) { c.Replace("tables/CharacterViewData.json", "\"Section\": 1", "\"Section\": 2"); },
         "has Section 2, but 1 live sections"},
        {"a schedule hole",
         [](ContentCopy& c) { c.Replace("tables/schedules.tsv", "Jurojin\t21\t23\tArchive\tArchive\n", ""); },
         "Jurojin: 252 of the 288"},
        {"a door with no way back",
         [](ContentCopy& c) { c.Replace("rooms/Deck.plan.json", "\"to\": \"Cockpit\"", "\"to\": \"Archive\""); },
         "none leads back"},
        {"an arrival off the floor",
         [](ContentCopy& c) { c.Replace("rooms/Archive.plan.json", "\"arrive\": [\n    -7.0,", "\"arrive\": [\n    -9.0,"); },
         "off the floor"},
        {"an arrival inside a trigger",
         [](ContentCopy& c) { c.Replace("rooms/PlayersRoom.plan.json", "\"arrive\": [\n    -5.0,\n    -1.2", "\"arrive\": [\n    -5.0,\n    0.5"); },
         "stands in the trigger of PlayersRoomBookShelf"},
        {"a clockwise floor",
         [](ContentCopy& c) { c.Replace("rooms/Cockpit.plan.json", "\"walkable\": [", "\"walkable\": [[[-6, -3.2], [-6, 0.8], [6, 0.8], [6, -3.2]], "); },
         "not convex and counter-clockwise"},
        {"a floor split in two",
         [](ContentCopy& c) {
             // Adds a square from (20, 0) to (22, 2) as a further piece of floor that does not
             // touch the rest. Its corners run counter-clockwise, so the piece is valid in itself
             // and only its separation can be at fault.
             c.Replace("rooms/Cafeteria.plan.json", "\"walkable\": [", "\"walkable\": [[[20, 0], [22, 0], [22, 2], [20, 2]], ");
             // Puts the arrival at (21, 1), the middle of that square. Both changes are needed:
             // without the square the arrival would be off the floor, and without the move the
             // player would still arrive on the main floor, from where Daikoku can be reached.
             c.Replace("rooms/Cafeteria.plan.json", "\"arrive\": [\n    -7.0,\n    -1.0", "\"arrive\": [\n    21.0,\n    1.0");
         },
         "Daikoku's spot cannot be walked to from the arrival from Corridor"},
        {"a door's trigger area beyond the floor",
         [](ContentCopy& c) { c.Replace("rooms/PlayersRoom.plan.json", "\"at\": [\n    -6.4,", "\"at\": [\n    -7.4,"); },
         "the trigger area of DoorCorridor holds no floor"},
        {"an arrival inside a door's trigger area",
         [](ContentCopy& c) { c.Replace("rooms/StoreRoom.plan.json", "\"arrive\": [\n    -3.9,", "\"arrive\": [\n    -4.4,"); },
         "the arrival from Corridor puts the player inside the trigger area of DoorCorridor"},
        {"a door whose area stands away from where the picture draws it",
         [](ContentCopy& c) { c.Replace("rooms/Corridor.plan.json", "\"at\": [\n    0,\n    0.9", "\"at\": [\n    0,\n    -1.8"); },
         "a tap on DoorCafeteria as the picture shows it (at 0.00, 2.10) walks the player to (0.00, 0.60), outside its trigger area"},
        {"a scheduled room without a spot",
         [](ContentCopy& c) { c.Replace("rooms/Cockpit.plan.json", "\"Benten\": {", "\"Bentenx\": {"); },
         "no spot for them"},
        {"a stage point off the floor",
         [](ContentCopy& c) { c.Replace("tables/EventContentV1.json", "\"firstX\": -5.8", "\"firstX\": -15.8"); },
         "first point"},
        {"an ending without its picture row",
         [](ContentCopy& c) { c.Replace("tables/EndingInfo.json", "\"EventKey\": \"B_MOAI\"", "\"EventKey\": \"B_SOHEKI\""); },
         "no row for the ending B_MOAI"},
        {"a candidate without its flag",
         [](ContentCopy& c) { c.Replace("scenario/17-jurojin.tsv", "Param\tending_candidate_Jurojin\ttrue", "Param\tjurojin_promise\ttrue"); },
         "needs Param ending_candidate_Jurojin true"},
        {"a text key without English",
         [](ContentCopy& c) { c.Replace("text/Localize.csv", "Snowy,雪,Snow", "Snowy,雪,"); },
         "Snowy needs exactly"},
        {"a comma inside a text",
         [](ContentCopy& c) { c.Replace("text/Localize.csv", "Lost things¥ found.", "Lost things, found."); },
         "AchievementCommentHotei10 needs exactly"},
        {"a text key missing",
         [](ContentCopy& c) { c.Replace("text/Localize.csv", "WatchAd,広告を見る,Watch Advert\n", ""); },
         "no row for WatchAd"},
        {"a default name too long",
         [](ContentCopy& c) { c.Replace("text/Localize.csv", "DefaultPlayerName,ななし,Guest", "DefaultPlayerName,ななし,Stowaway"); },
         "1 to 7 UTF-16 units"},
        {"a sound the game asks for",
         [](ContentCopy& c) { c.Replace("audio/SE.sounds.json", "\"name\": \"stair_up\"", "\"name\": \"stairs\""); },
         "the game asks for the sound stair_up"},
        {"a sound database the game reads as empty",
         [](ContentCopy& c) { c.Replace("audio/BGM.sounds.json", "\"name\": \"BGM\"", "\"database\": \"BGM\""); },
         "audio/BGM.sounds.json:0: expected an object with the \"name\" BGM"},
        {"a sound with one clip where the game reads a list",
         [](ContentCopy& c) { c.Replace("audio/SE.sounds.json", "\"clips\": [\n    \"audio/se/door\"\n   ]", "\"clip\": \"audio/se/door\""); },
         "sound door has \"clip\", which the game does not read"},
        {"a database playing through a group the mixer lacks",
         [](ContentCopy& c) { c.Replace("audio/AMBIENCE.sounds.json", "\"output\": \"AMBIENCE\"", "\"output\": \"Ambience\""); },
         "plays through the group Ambience, which the mixer does not have"},
        {"a mixer group hanging from no parent",
         [](ContentCopy& c) { c.Replace("audio/mixer.json", "\"parent\": \"Master\",\n   \"parameter\": \"BgmVolume\"", "\"output\": \"Master\",\n   \"parameter\": \"BgmVolume\""); },
         "group BGM has \"output\", which the game does not read"},
        {"a file in no bundle",
         [](ContentCopy& c) { c.Replace("pack.json", "\"nav/\",", ""); },
         "nav/Basement.nav.json is in no bundle"},
        {"a shipped library the licence text forgets",
         [](ContentCopy& c) { c.Replace("text/licenses.list", "libzip\tlibzip4\n", ""); },
         "does not name libzip"},
    };
    ExpectEachNamed(cases);
}

// The scenes are built as the game builds them; each case breaks one thing a
// load would only warn about, or a port a context's classes need.
TEST(ContentCheck, NamesEveryBrokenScene) {
    const BrokenCase cases[] = {
        {"a base scene naming another installer",
         [](ContentCopy& c) { c.Replace("scenes/Daily/00-base.scene.json", "\"DailyInstaller\"", "\"DayInstaller\""); },
         "scenes/Daily.scene.json:3: installer 'DayInstaller', must be 'DailyInstaller'"},
        {"a base scene not resolving from its room",
         [](ContentCopy& c) { c.Replace("scenes/Event/00-base.scene.json", "[\"@room\", ", "["); },
         "resolves from [Scenario, Common], must be [@room, Scenario, Common]"},
        {"a component type nobody registers",
         [](ContentCopy& c) { c.Replace("scenes/Common/40-character.scene.json", "\"CharacterListView\"", "\"CharacterListPanel\""); },
         "unknown component type 'CharacterListPanel'"},
        {"a field the view does not have",
         [](ContentCopy& c) { c.Replace("scenes/Common/40-character.scene.json", "\"eventPrefab\"", "\"eventTemplate\""); },
         "unknown field 'eventTemplate'"},
        {"a handler on an object that does not exist",
         [](ContentCopy& c) { c.Replace("scenes/Common/40-character.scene.json", "#character.detail/UiView:Show", "#character.detial/UiView:Show"); },
         "dangling reference '#character.detial'"},
        {"a template naming another template that does not exist",
         [](ContentCopy& c) { c.Replace("templates/ending-block.template.json", "templates/ending-title.template", "templates/ending-name.template"); },
         "templates/ending-block.template.json:3: names the asset templates/ending-name.template"},
        {"a fragment hanging under a canvas the base does not have",
         [](ContentCopy& c) { c.Replace("scenes/Common/55-achievement.scene.json", "\"parent\": \"screens\"", "\"parent\": \"screen\""); },
         "achievement.screen: parent 'screen' is not an object defined before it"},
        {"a sliced panel without its border",
         [](ContentCopy& c) { c.Replace("templates/section-button.template.json", "\"type\": \"Sliced\", \"border\": [30, 30, 30, 30], \"nativeSize\": [160, 64]", "\"type\": \"Sliced\""); },
         "a sliced image without its border and nativeSize stretches whole"},
        {"a crew button left unbound",
         [](ContentCopy& c) { c.Replace("scenes/Common/40-character.scene.json", "{\"type\": \"CharacterButtonView\", \"bind\": [\"ICharacterButtonView\"], ", "{\"type\": \"CharacterButtonView\", "); },
         "Common needs exactly 7 components bound as ICharacterButtonView, has 6"},
        {"the room skeleton's atmosphere unbound",
         [](ContentCopy& c) { c.Replace("scenes/room.template.json", ", \"bind\": [\"IAtmosphereView\"]", ""); },
         "Daily needs a component bound as IAtmosphereView over Corridor, Deck"},
        {"a room's walking mesh misnamed",
         [](ContentCopy& c) { c.Replace("scenes/room.template.json", "\"nav/{Room}\"", "\"nav/{Room}Floor\""); },
         "names the asset nav/DeckFloor, which the build does not hold"},
        {"a placeholder the generator does not know",
         [](ContentCopy& c) { c.Replace("scenes/room.template.json", "sprites/rooms/{room}-front", "sprites/rooms/{rooom}-front"); },
         "scenes/room.template.json:0: unknown placeholder {rooom}"},
        {"a figure controller's state without its clip",
         [](ContentCopy& c) { c.Replace("anim/templates/room-figure.controller.json", "anim/{who}/room-{room}", "anim/{who}/room-{Room}"); },
         "names the asset anim/hotei/room-Basement"},
        {"a controller the engine cannot read",
         [](ContentCopy& c) { c.Replace("anim/templates/event-figure.controller.json", "\"mode\": \"IfNot\"", "\"mode\": \"Unless\""); },
         "anim/daikoku.event.controller.json:0:"},
    };
    ExpectEachNamed(cases);
}

}  // namespace
}  // namespace vt::contentcheck
