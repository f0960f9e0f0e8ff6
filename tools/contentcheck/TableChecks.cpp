// The designer tables and the event conditions: shapes, every event's row,
// windows, targets the schedule can meet, flags the scenario declares.
#include <fmt/format.h>

#include <set>

#include "contentcheck/ContentSet.hpp"
#include "domain/EnumTraits.hpp"
#include "domain/EventKeyExtend.hpp"
#include "domain/PropKey.hpp"
#include "scenario/Expression.hpp"
#include "scenario/ParameterTable.hpp"

namespace vt::contentcheck {

namespace {

// Cross-checks the designer tables against the enums, the schedule, the room plans and the
// parameter sheet, and collects each mismatch as a fault instead of stopping at the first.
// CheckTables covers the character rows, the hourly schedules and the event lists; CheckConditions
// covers the condition rows and leans on ScheduledRooms for who can be met where, and on CheckFlag
// for the flags. Both only read the ContentSet and write to the Faults passed in. Neither needs
// the other to have run, so each copes by itself with missing schedules and unparsable names.
constexpr const char* Live = "tables/EventCondition.live.json";

// Searches the loaded source text for the key in its quotes, so that a key which is the start of a
// longer one does not match there. Without source text the line is 0, the same value the
// table-wide faults use.
std::size_t LiveLine(const ContentSet& set, const std::string& key) {
    const std::string* text = set.Text(std::string("source:") + Live);
    return text ? LineOf(*text, "\"" + key + "\"") : 0;
}

int Minutes(int hour, int minute) { return hour * 60 + minute; }

// Player parses as a CharacterEnum but is refused here, so a target or an interest that names
// Player does not pass as a character.
bool IsCharacter(std::string_view name) {
    const auto who = ParseEnum<CharacterEnum>(name);
    return who && *who != CharacterEnum::Player;
}

// The rooms the schedule puts a character in at the month-0 hours within the
// window, for the weather asked (none: either).
std::set<SceneName> ScheduledRooms(const ContentSet& set, CharacterEnum who, const EventCondition& row) {
    // A character without a schedule yields an empty set, so any room asked for counts as never
    // visited.
    std::set<SceneName> rooms;
    const auto found = set.positions.find(who);
    if (found == set.positions.end()) {
        return rooms;
    }
    const int from = Minutes(row.startHour, row.startMinute);
    const int to = Minutes(row.endHour, row.endMinute);
    for (const auto& entry : found->second) {
        // An entry stands for its whole hour, so it counts as soon as any minute of it touches the
        // window. For 08:30 to 10:15 (510 to 615), hour 8 stays because 08:59 is 539, hour 10
        // stays because 10:00 is 600, and hour 11 drops out because 660 is past 615.
        if (entry.Month != 0 || Minutes(entry.Hour, 59) < from || Minutes(entry.Hour, 0) > to) {
            continue;
        }
        // A row that names no weather passes both this test and the next, so a room used in just
        // one kind of weather is enough to satisfy it.
        if (!row.weather || *row.weather == Weather::Type::Sunny) {
            rooms.insert(entry.Sunny);
        }
        if (!row.weather || *row.weather != Weather::Type::Sunny) {
            rooms.insert(entry.Rainy);
        }
    }
    return rooms;
}

// Tries the forms of a flag from the most specific to the most general: the #STAY marker, a
// negated event, a declared parameter, and last an expression. The order matters, since each form
// returns before a later one can misread it.
void CheckFlag(const ContentSet& set, const std::string& key, const std::string& flag, Faults& faults) {
    const auto line = LiveLine(set, key);
    // This has to come before the bare name test, which would report the marker as an undeclared
    // parameter. Whether the character can really be there is tested in CheckConditions, which has
    // the row at hand.
    if (flag == "#STAY") {
        return;
    }
    // Everything after the mark must be exactly one event key. A compound expression that begins
    // with "!" therefore ends here as a fault and never reaches the parser.
    if (flag.starts_with("!")) {
        if (!ParseEnum<EventKey>(flag.substr(1))) {
            faults.Add(Live, line, fmt::format("{}: flag {} names no event", key, flag));
        }
        return;
    }
    if (const auto* declared = set.sheet.Find(flag)) {
        if (declared->Type() != scenario::ParamType::Bool) {
            faults.Add(Live, line, fmt::format("{}: flag {} is no bool parameter", key, flag));
        }
        return;
    }
    // With no space, operator or bracket in it, the flag can only be meant as a single name.
    // Catching it here gives a message that points at the parameter sheet instead of an expression
    // error.
    const bool bareName = flag.find_first_of(" <>=!&|()+-*/%") == std::string::npos;
    if (bareName) {
        faults.Add(Live, line, fmt::format("{}: flag {} is not declared in scenario/params.tsv", key, flag));
        return;
    }
    const auto expression = scenario::Expression::Parse(flag);
    if (!expression.IsValid()) {
        faults.Add(Live, line, fmt::format("{}: {}", key, expression.Describe(*expression.SyntaxError())));
        return;
    }
    // Parsing settles only the syntax, so the expression is also evaluated once against a table
    // built from the sheet, and a failure there is reported with its own error.
    scenario::ParameterTable table(set.sheet);
    scenario::ExpressionError error;
    if (!expression.TryBool(table, &error)) {
        faults.Add(Live, line, fmt::format("{}: {}", key, expression.Describe(error)));
    }
}

}  // namespace

void CheckTables(const ContentSet& set, Faults& faults) {
    // Both numbers are needed: eight rows for seven characters fail on the first, seven rows for
    // six characters on the second.
    if (set.characterRows != 7 || set.characters.size() != 7) {
        faults.Add("tables/CharacterViewData.json", 0,
                   fmt::format("holds {} rows for {} characters; the crew is seven", set.characterRows,
                               set.characters.size()));
    }
    for (const auto& member : EnumMembers<CharacterEnum>()) {
        if (member.value == CharacterEnum::Player) {
            continue;
        }
        const auto found = set.positions.find(member.value);
        // Skipping the rest leaves one fault for a missing schedule, without a second one about
        // its unplanned hours.
        if (found == set.positions.end()) {
            faults.Add("tables/schedules.tsv", 0, fmt::format("{} has no schedule", member.name));
            continue;
        }
        std::set<std::pair<int, int>> seen;
        for (const auto& entry : found->second) {
            // Months run from 0 to 11 here, unlike the 1 to 12 of the condition rows. The insert
            // comes last, so an out-of-range entry never enters the set and the count below holds
            // distinct, valid hours only.
            if (entry.Month < 0 || entry.Month > 11 || entry.Hour < 0 || entry.Hour > 23 ||
                !seen.insert({entry.Month, entry.Hour}).second) {
                faults.Add("tables/schedules.tsv", 0,
                           fmt::format("{}: month {} hour {} is out of range or repeated", member.name,
                                       entry.Month, entry.Hour));
            }
            for (const auto room : {entry.Sunny, entry.Rainy}) {
                // Relies on the order of SceneName: values from Corridor upward count as rooms.
                // Moving a member across that point changes what this accepts.
                if (ToInt(room) < ToInt(SceneName::Corridor)) {
                    faults.Add("tables/schedules.tsv", 0,
                               fmt::format("{}: hour {} names {}, which is no room", member.name, entry.Hour,
                                           EnumName(room)));
                }
            }
        }
        // Counts distinct hours, not entries. If 288 entries repeat one hour and miss another, the
        // repeat is reported above and the 287 here.
        if (seen.size() != 12 * 24) {
            faults.Add("tables/schedules.tsv", 0,
                       fmt::format("{}: {} of the 288 month hours are planned", member.name, seen.size()));
        }
    }
    // Each character's event list names events, sections and endings of that character.
    const std::string* characterText = set.Text("tables/CharacterViewData.json");
    for (const auto& [who, info] : set.characters) {
        for (const auto& event : info.events) {
            const auto key = ParseEnum<EventKey>(event.EventKey());
            const auto line = characterText ? LineOf(*characterText, "\"" + event.EventKey() + "\"") : 0;
            if (!key) {
                faults.Add("tables/CharacterViewData.json", line,
                           fmt::format("{}: {} names no event", EnumName(who), event.EventKey()));
                // The checks below all need the parsed key. They do not stop one another, so one
                // event can collect several faults.
                continue;
            }
            if (!set.Live(*key)) {
                faults.Add("tables/CharacterViewData.json", line,
                           fmt::format("{}: {} is listed but has no live condition", EnumName(who), event.EventKey()));
            }
            if (EventKeyExtend::IsPartEvent(*key) || EventKeyExtend::IsSectionEvent(*key)) {
                faults.Add("tables/CharacterViewData.json", line,
                           fmt::format("{}: {} is a part or section; the list names main events", EnumName(who),
                                       event.EventKey()));
            }
            // The list shows how many sections an event plays in, so the number
            // must be that of its live sections.
            int sections = 0;
            // Walks all event keys and adds one for each live section whose main event is this
            // one. With three sections defined and two live, the list must say 2. The section test
            // stands first so that the lookup of the original is made for section events only.
            for (const auto& member : EnumMembers<EventKey>()) {
                sections += EventKeyExtend::IsSectionEvent(member.value) &&
                            EventKeyExtend::GetOriginalFromSection(member.value) == *key && set.Live(member.value);
            }
            if (event.Section() != sections) {
                faults.Add("tables/CharacterViewData.json", line,
                           fmt::format("{}: {} has Section {}, but {} live sections", EnumName(who), event.EventKey(),
                                       event.Section(), sections));
            }
            if (event.Condition().empty() || event.ConditionEnglish().empty()) {
                faults.Add("tables/CharacterViewData.json", line,
                           fmt::format("{}: {} needs a hint in both languages", EnumName(who), event.EventKey()));
            }
        }
    }
}

void CheckConditions(const ContentSet& set, Faults& faults) {
    for (const auto& member : EnumMembers<EventKey>()) {
        // Asks for a row for every event key, live or not; the detailed checks below look at the
        // live rows only.
        if (!set.conditions.contains(member.value)) {
            faults.Add("tables/EventCondition.json", 0, fmt::format("no row for {}", member.name));
        }
    }
    for (const auto& [key, row] : set.liveConditions) {
        const std::string name = EnumName(key);
        const auto line = LiveLine(set, name);
        const auto fault = [&](const std::string& message) { faults.Add(Live, line, name + ": " + message); };
        // A span may be a single month but cannot wrap round the year: 11 to 2 is refused.
        if (row.startMonth < 1 || row.startMonth > 12 || row.endMonth < 1 || row.endMonth > 12 ||
            row.startMonth > row.endMonth) {
            fault(fmt::format("months {} to {} are not a span of 1..12", row.startMonth, row.endMonth));
        }
        const int from = Minutes(row.startHour, row.startMinute);
        const int to = Minutes(row.endHour, row.endMinute);
        // The minutes need their own limit because the sum hides an overflow: 07:75 becomes 495,
        // the same as 08:15, and would pass the range test. A window across midnight fails too,
        // since 22:00 to 01:00 gives 1320 to 60.
        if (from < Minutes(6, 0) || to > Minutes(23, 59) || from > to || row.startMinute > 59 || row.endMinute > 59) {
            fault(fmt::format("the window {:02}:{:02} to {:02}:{:02} is not inside 06:00 to 23:59", row.startHour,
                              row.startMinute, row.endHour, row.endMinute));
        }
        if (row.enter && (!row.target.empty() || row.fieldName == SceneName::Common)) {
            fault("an entering event needs a room and no target");
        }
        // The branches run from the basic to the particular and report only the first failure: a
        // known name, then a room, then whether the target can be found in it. The character
        // branch may dereference the parse result because IsCharacter has already succeeded on the
        // same name.
        if (!row.target.empty()) {
            const bool character = IsCharacter(row.target);
            if (!character && !ParseEnum<PropKey>(row.target)) {
                fault(fmt::format("target {} is neither a character nor a prop", row.target));
            } else if (row.fieldName == SceneName::Common) {
                fault("a talk or inspect target needs a room");
            } else if (character &&
                       !ScheduledRooms(set, *ParseEnum<CharacterEnum>(row.target), row).contains(row.fieldName)) {
                fault(fmt::format("the schedule never puts {} in {} during the window", row.target,
                                  EnumName(row.fieldName)));
            } else if (!character) {
                // A room without a plan leaves the loop nothing to visit, so the prop is reported
                // as not placed.
                const RoomPlan* plan = set.Plan(EnumName(row.fieldName));
                bool placed = false;
                for (const auto& prop : plan ? plan->props : std::vector<Prop>{}) {
                    placed = placed || prop.key == row.target;
                }
                if (!placed) {
                    fault(fmt::format("prop {} is not placed in {}", row.target, EnumName(row.fieldName)));
                }
            }
        }
        // A part or a section is recorded under its main event, which must
        // therefore be live too.
        const EventKey main = EventKeyExtend::IsPartEvent(key)      ? EventKeyExtend::GetOriginalFromPart(key)
                              : EventKeyExtend::IsSectionEvent(key) ? EventKeyExtend::GetOriginalFromSection(key)
                                                                    : key;
        // For a main event both keys are equal and nothing is checked.
        if (main != key && !set.Live(main)) {
            fault(fmt::format("is a part or section of {}, which is not live", EnumName(main)));
        }
        for (const auto& flag : row.eventFlag) {
            CheckFlag(set, name, flag, faults);
            // The second half of the #STAY check: the event's own character must be scheduled in
            // the row's room during the window. Events that belong to Player are exempt, as
            // CheckTables asks for no Player schedule either.
            if (flag == "#STAY") {
                const auto owner = EventKeyExtend::GetCharacter(key);
                if (owner != CharacterEnum::Player && !ScheduledRooms(set, owner, row).contains(row.fieldName)) {
                    fault(fmt::format("#STAY, but the schedule never puts {} in {} during the window",
                                      EnumName(owner), EnumName(row.fieldName)));
                }
            }
        }
        for (const auto& event : row.events) {
            const auto prerequisite = ParseEnum<EventKey>(event);
            if (!prerequisite) {
                fault(fmt::format("prerequisite {} names no event", event));
            } else if (*prerequisite != EventKey::EMPTY && !set.Live(*prerequisite)) {
                fault(fmt::format("prerequisite {} is not live", event));
            }
        }
        for (const auto& item : row.interest) {
            const auto colon = item.find(':');
            // The missing colon must be tested first: npos + 1 wraps to 0, and the whole text
            // would then be read as the rank.
            if (colon == std::string::npos || !IsCharacter(item.substr(0, colon)) ||
                !ParseEnum<RelationshipRank>(item.substr(colon + 1))) {
                fault(fmt::format("interest {} is not Character:Rank", item));
            }
        }
        const auto content = set.contents.find(key);
        if (content == set.contents.end()) {
            // An empty next is accepted as the end of a chain, while a missing content row is a
            // fault.
            fault("has no EventContentV1 row");
        } else if (!content->second.next.empty()) {
            const auto next = ParseEnum<EventKey>(content->second.next);
            if (!next || !set.Live(*next)) {
                fault(fmt::format("next {} is not a live event", content->second.next));
            }
        }
    }
}

}  // namespace vt::contentcheck
