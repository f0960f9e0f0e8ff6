/*
 * Writes the controller and clip JSON of the figures under `anim/` in the output folder. Each
 * skeleton is read once; one that cannot be read leaves a fault, and only the files made from it
 * are skipped. Daily and event controllers are filled copies of a whole skeleton, while a room
 * controller is put together from one state and one transition per room plan with a spot for the
 * figure. Each skeleton has one filler shared by all figures, so an unknown placeholder is
 * reported once and not again for the next figure.
 */
#include "contentcheck/FigureAnimations.hpp"

#include <fmt/format.h>

#include "contentcheck/ContentFiles.hpp"
#include "contentcheck/Placeholders.hpp"
#include "domain/EnumTraits.hpp"
#include "domain/Enumerations.hpp"

namespace vt::contentcheck {

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// The pointers must not be null: StanceController looks at the first character of `variant` to see
// whether there is another look.
struct Figure {
    const char* who;
    const char* variant;      // the other look's clip prefix, or empty
    const char* variantFlag;  // the event controller's flag for it
};

// Names are matched as written against the spot keys of the plans, so their case matters; LowerKey
// is applied only for file names and the `who` value.
constexpr Figure Figures[] = {{"Player", "", ""},       {"Daikoku", "shiva_", "shiva"}, {"Ebisu", "", ""},
                              {"Benten", "", ""},       {"Vishamon", "", ""},           {"Hotei", "", ""},
                              {"Fukurokuju", "nomask_", "nomask"}, {"Jurojin", "", ""}};

// A once-only animation is played again at this interval while the figure
// stands on its spot (Hotei's handstand); lasting ones are set once.
constexpr double RepeatSeconds = 12;

std::optional<Json> ReadSkeleton(const fs::path& source, const std::string& file, Faults& faults) {
    const auto text = ReadFileText(source / file);
    if (!text) {
        faults.Add(file, 0, "missing: the figures' controllers are filled in from it");
        return std::nullopt;
    }
    try {
        return Json::parse(*text);
    } catch (const Json::parse_error& error) {
        faults.Add(file, 0, std::string("not JSON: ") + error.what());
        return std::nullopt;
    }
}

// Adds the items one by one, so the result stays a flat list. A part the controller lacks starts
// as null and becomes an array at the first push_back.
void Append(Json& into, const Json& more) {
    for (const auto& item : more) {
        into.push_back(item);
    }
}

// A stance controller (daily or event) for one figure.
Json StanceController(const Json& skeleton, const Figure& figure, PlaceholderFiller& filler) {
    Json controller = skeleton;
    // Works on a copy, so the skeleton keeps its "variant" part for the next figure while the
    // written controller does not carry it.
    controller.erase("variant");
    if (*figure.variant != '\0') {
        const Json& variant = Member(skeleton, "variant");
        for (const char* part : {"parameters", "states", "transitions"}) {
            Append(controller[part], Member(variant, part));
        }
    }
    // Filling comes after the join, so placeholders in the variant's parts are replaced as well.
    // Daikoku gets who = "daikoku", variant = "shiva_" and variantFlag = "shiva".
    return filler.Fill(controller, {{"who", LowerKey(figure.who)},
                                    {"variant", figure.variant},
                                    {"variantFlag", figure.variantFlag}});
}

// Builds a clip without frames: it places the figure and, at time 0, sets its facing and animation
// through two events. A spot without an action gets "Walking".
Json SpotClip(const Spot& spot) {
    const std::string action = spot.action.empty() ? "Walking" : spot.action;
    const bool repeat = action == "HandStanding";
    const double length = repeat ? RepeatSeconds : 0;
    const Json at = Json::array({spot.at.x, spot.at.y});
    Json clip{{"frames", Json::array()}, {"fps", 1}, {"loop", repeat},
              {"positionKeys", Json::array({Json{{"time", 0}, {"position", at}}})},
              {"events", Json::array({Json{{"time", 0}, {"handler", "SetDirectionType"}, {"argument", spot.facing}},
                                      Json{{"time", 0}, {"handler", "SetAnimationType"}, {"argument", action}}})}};
    if (repeat) {
        // Only HandStanding loops. Its second key, at 12 seconds, repeats the same position, so
        // the figure does not move between the keys; other actions keep the single key at time 0.
        clip["positionKeys"].push_back(Json{{"time", length}, {"position", at}});
    }
    return clip;
}

}  // namespace

void BuildFigureAnimations(const fs::path& source, const fs::path& out, Faults& faults) {
    const std::string dailyFile = "anim/templates/daily-figure.controller.json";
    const std::string eventFile = "anim/templates/event-figure.controller.json";
    const std::string roomFile = "anim/templates/room-figure.controller.json";
    const auto daily = ReadSkeleton(source, dailyFile, faults);
    const auto event = ReadSkeleton(source, eventFile, faults);
    const auto room = ReadSkeleton(source, roomFile, faults);
    const auto plans = ReadPlans(source, faults);
    PlaceholderFiller dailyFiller(faults, dailyFile);
    PlaceholderFiller eventFiller(faults, eventFile);
    PlaceholderFiller roomFiller(faults, roomFile);
    for (const Figure& figure : Figures) {
        const std::string who = LowerKey(figure.who);
        if (daily) {
            WriteFileText(out / ("anim/" + who + ".daily.controller.json"),
                          StanceController(*daily, figure, dailyFiller).dump(1) + "\n");
        }
        if (event) {
            WriteFileText(out / ("anim/" + who + ".event.controller.json"),
                          StanceController(*event, figure, eventFiller).dump(1) + "\n");
        }
        // The player gets no room controller, and without the room skeleton nobody does.
        if (!room || std::string_view(figure.who) == "Player") {
            continue;
        }
        Json controller{{"parameters", Member(*room, "parameters")}, {"states", Json::array()},
                        {"transitions", Json::array()}};
        for (const auto& [file, plan] : plans) {
            const auto spot = plan.spots.find(figure.who);
            // A room counts only if its name is also a SceneName, because the number of that
            // enumerator fills `{field}`.
            const auto member = EnumFromName<SceneName>(plan.room);
            if (spot == plan.spots.end() || !member) {
                continue;
            }
            // For the room "PlayersRoom", `{Room}` gives "PlayersRoom" and `{room}` gives
            // "playersroom". `{field}` is stored as a number, so a text that is just `{field}`
            // becomes a JSON number, not a string.
            const Placeholders values{{"who", who},
                                      {"Room", plan.room},
                                      {"room", LowerKey(plan.room)},
                                      {"field", static_cast<int>(*member)}};
            // State and transition are added together, so entries at the same index in both lists
            // belong to the same room.
            controller["states"].push_back(roomFiller.Fill(Member(*room, "state"), values));
            controller["transitions"].push_back(roomFiller.Fill(Member(*room, "transition"), values));
            WriteFileText(out / ("anim/" + who + "/room-" + LowerKey(plan.room) + ".clip.json"),
                          SpotClip(spot->second).dump(1) + "\n");
        }
        // Written even if no plan gives the figure a spot; the states and transitions are then
        // empty arrays.
        WriteFileText(out / ("anim/" + who + ".room.controller.json"), controller.dump(1) + "\n");
    }
}

}  // namespace vt::contentcheck
