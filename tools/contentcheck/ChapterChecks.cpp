// The chapters against the tables and the game: a label for every live event,
// chat label and special label; endings complete; pages in both languages;
// waits after the waiting commands; chat labels keep to the chat commands.
#include <fmt/format.h>

#include <set>

#include "contentcheck/ContentSet.hpp"
#include "domain/EnumTraits.hpp"
#include "domain/EventKeyExtend.hpp"
#include "domain/PropKey.hpp"

namespace vt::contentcheck {

namespace {

// A row with one of these commands must be followed directly by a WaitCustom row in its own block.
// Every name here also stands in GameCommands, so a new waiting command belongs in both sets.
const std::set<std::string, std::less<>> WaitingCommands = {
    "_calcRelationship", "_animation", "_position", "_scene", "_effect", "_fade", "_input", "_target"};
// Each of these must occur in at least one chapter, so adding a name here also demands a chapter
// that uses it.
const std::set<std::string, std::less<>> GameCommands = {
    "_calcRelationship", "_animation", "_hp",   "_interest",      "_position", "_scene",
    "Time",              "Weather",    "Eat",   "_effect",        "_endingSelect",
    "_fade",             "_input",     "OverrideScene", "Sleep",  "_target"};
// What a chat may do: the other game commands act only on the event stage.
const std::set<std::string, std::less<>> ChatCommands = {
    "If", "ElseIf", "Else", "EndIf", "Param", "Call", "Jump", "Return", "Choice", "Se", "SeStop",
    "Wait", "WaitTap", "_interest", "_calcRelationship", "Time", "Eat", "Sleep", "Weather"};
// These labels may stand in any chapter, since they are looked up in the whole book once the rows
// are done.
constexpr std::string_view SpecialLabels[] = {"Default",     "FallAsleep",           "Collapse",
                                              "Lock",        "EndingSelect",         "ChangeWeatherSuccess",
                                              "ChangeWeatherFail"};
// The first argument of these commands names a file of the build without its extension; an empty
// argument is let through.
constexpr std::string_view AssetCommands[] = {"Se", "Bgm", "Ambience", "Bg", "Chara"};

std::string Where(const scenario::Row& row) { return row.file; }

// The names a page inserts: `{name}`, with `{{` and `}}` as plain braces.
std::vector<std::string> Insertions(std::string_view text) {
    // Scans once from left to right. In `{{a}} {name}` the doubled braces are stepped over in
    // pairs and only `name` is returned. Duplicates are kept, so a parameter misspelt twice in a
    // text is reported twice.
    std::vector<std::string> names;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The pair test has to come before the single brace, or `{{` would be taken for the start
        // of an insertion.
        if (text.substr(i, 2) == "{{" || text.substr(i, 2) == "}}") {
            ++i;
        } else if (text[i] == '{') {
            // Without a closing brace further on, no later `{` can be closed either, so the scan
            // ends with the names found so far.
            const auto close = text.find('}', i);
            if (close == std::string_view::npos) {
                break;
            }
            names.emplace_back(text.substr(i + 1, close - i - 1));
            // Leaves i on the closing brace; the loop's own step then moves past it.
            i = close;
        }
    }
    return names;
}

// The owner is the part before the first slash, so `Name/Topic` belongs to `Name`; a label without
// a slash is its own owner. A character counts only if both enum lookups accept it and it is not
// Player. Otherwise the owner must be a PropKey.
bool IsChatOwner(const std::string& label) {
    const std::string owner = label.substr(0, label.find('/'));
    const auto who = ParseEnum<CharacterEnum>(owner);
    return (who && *who != CharacterEnum::Player && EnumFromName<CharacterEnum>(owner)) ||
           EnumFromName<PropKey>(owner).has_value();
}

}  // namespace

void CheckChapters(const ContentSet& set, Faults& faults) {
    const auto& book = set.book;
    std::set<std::string> used;
    // Characters with at least one valid _endingSelect; the check of the endings at the bottom
    // reads it.
    std::set<CharacterEnum> selected;
    for (const auto& chapter : set.chapters) {
        const auto& rows = chapter->Rows();
        for (const auto& block : chapter->Blocks()) {
            const bool chat = IsChatOwner(block.label);
            // The block's bounds are indexes into the rows of the whole chapter, with the end
            // excluded.
            for (auto i = block.begin; i < block.end; ++i) {
                const auto& row = rows[static_cast<std::size_t>(i)].row;
                const auto kind = rows[static_cast<std::size_t>(i)].kind;
                const auto fault = [&](const std::string& message) {
                    faults.Add(Where(row), static_cast<std::size_t>(row.line), message);
                };
                if (kind == scenario::RowKind::Text) {
                    if (row.text.empty() || row.english.empty()) {
                        fault("a page needs both Text and English");
                    }
                    // Speaker names may hold insertions too. Both languages are scanned
                    // separately, so a wrong name in just one of them is found.
                    for (const auto* text : {&row.text, &row.english, &row.name, &row.englishName}) {
                        for (const auto& name : Insertions(*text)) {
                            if (!set.sheet.Find(name)) {
                                // The outer brace pairs are fmt escapes: for the name `hp` the
                                // message begins with `{hp}`.
                                fault(fmt::format("{{{}}} is no declared parameter", name));
                            }
                        }
                    }
                    continue;
                }
                // A command starting with `//` is switched off. It is skipped before `used` is
                // filled, so a game command that occurs only in such rows still counts as unused.
                if (kind != scenario::RowKind::Command || row.command.starts_with("//")) {
                    continue;
                }
                const std::string& command = row.command;
                // Recorded before the checks below, so a row with a fault still counts as a use.
                used.insert(command);
                if (command == "Choice" && (row.text.empty() || row.english.empty())) {
                    fault("a choice needs a caption in both Text and English");
                }
                if (WaitingCommands.contains(command)) {
                    // The search stops at the end of the block: a waiting command in the last row
                    // is a fault even if the next block opens with WaitCustom.
                    const bool waits = i + 1 < block.end &&
                                       rows[static_cast<std::size_t>(i + 1)].row.command == "WaitCustom";
                    if (!waits) {
                        fault(command + " waits for the game, so WaitCustom must follow it");
                    }
                }
                if (command == "_animation") {
                    const std::string& type = row.args[1];
                    const bool lasting = type == "Fishing" || type == "Sleeping";
                    // Arguments count from 0 here, so args[3] is Arg4. The fault is raised when
                    // the two sides differ: Fishing with an empty Arg4 gives true against false,
                    // and another type with Arg4 filled gives false against true.
                    if (lasting != !row.args[3].empty()) {
                        fault(lasting ? "_animation " + type + " needs Arg4 (true or false)"
                                      : "_animation " + type + " takes no Arg4");
                    }
                }
                if (command == "_endingSelect") {
                    const auto who = ParseEnum<CharacterEnum>(row.args[0]);
                    const std::string flag = "ending_candidate_" + row.args[0];
                    bool flagged = false;
                    // Looks at up to two rows on either side, cut to the block. For row 10 in a
                    // block of rows 9 to 11 (end 12), j runs from max(9, 8) = 9 up to but not
                    // including min(12, 13) = 12.
                    for (auto j = std::max(block.begin, i - 2); j < std::min(block.end, i + 3); ++j) {
                        const auto& near = rows[static_cast<std::size_t>(j)].row;
                        flagged = flagged || (near.command == "Param" && near.args[0] == flag &&
                                              near.args[1] == "true");
                    }
                    if (!who || *who == CharacterEnum::Player) {
                        fault("_endingSelect names no crew member");
                    } else if (!flagged) {
                        fault("_endingSelect needs Param " + flag + " true beside it");
                    } else {
                        // Only a row that names a crew member and has its flag gets here. A
                        // character whose every _endingSelect is faulty is therefore reported
                        // again below if it has endings.
                        selected.insert(*who);
                    }
                }
                // WaitCustom is let through separately because a chat may run _calcRelationship,
                // which must be followed by it.
                if (chat && !ChatCommands.contains(command) && command != "WaitCustom") {
                    fault(fmt::format("{} does nothing in a chat (label {})", command, block.label));
                }
                // Weather is in ChatCommands, so the test above accepts it with any argument; this
                // one narrows it to `Ad`.
                if (chat && command == "Weather" && row.args[0] != "Ad") {
                    fault("a chat may only start the weather advert (Weather Ad)");
                }
                for (const auto asset : AssetCommands) {
                    if (command == asset && !set.options.skipGeneratedAssets && !row.args[0].empty()) {
                        bool found = false;
                        for (const auto& file : set.buildFiles) {
                            // Compares the file name up to its last dot: `door.ogg` answers to
                            // `door`, and a name without a dot is compared whole.
                            found = found || file.substr(0, file.rfind('.')) == row.args[0];
                        }
                        if (!found) {
                            fault(fmt::format("{} names {}, which the build does not hold", command, row.args[0]));
                        }
                    }
                }
            }
        }
    }
    for (const auto& command : GameCommands) {
        if (!used.contains(command)) {
            faults.Add("scenario", 0, "no chapter uses the game command " + command);
        }
    }

    // Labels against the tables.
    for (const auto& [key, row] : set.liveConditions) {
        if (!book.HasLabel(EnumName(key))) {
            faults.Add("scenario", 0, fmt::format("live event {} has no label *{}", EnumName(key), EnumName(key)));
        }
    }
    // The reverse of the loop above. Only labels that spell an EventKey are tested, so chat and
    // special labels with other names pass.
    for (const auto& block : book.Blocks()) {
        if (const auto key = EnumFromName<EventKey>(block.label); key && !set.Live(*key)) {
            faults.Add("scenario", 0, fmt::format("label *{} names an event that never starts", block.label));
        }
    }
    for (const auto label : SpecialLabels) {
        if (!book.HasLabel(label)) {
            faults.Add("scenario", 0, fmt::format("the game asks for *{}, which no chapter has", label));
        }
    }
    // Player needs no label here, just as IsChatOwner does not accept it as an owner.
    for (const auto& member : EnumMembers<CharacterEnum>()) {
        if (member.value != CharacterEnum::Player && !book.HasLabel(member.name)) {
            faults.Add("scenario", 0, fmt::format("no chat label *{}", member.name));
        }
    }
    // Goes prop by prop, so a key placed in two rooms without a label is reported once for each
    // plan.
    for (const auto& [file, plan] : set.plans) {
        for (const auto& prop : plan.props) {
            if (!book.HasLabel(prop.key)) {
                faults.Add(file, 0, fmt::format("prop {} has no chat label *{}", prop.key, prop.key));
            }
        }
    }

    // Endings: the picture, the stage, the script and a morning of the first month.
    const std::string* endingText = set.Text("tables/EndingInfo.json");
    // The checks in this loop do not depend on each other, so one ending can collect several
    // faults in a single run.
    for (const auto& member : EnumMembers<EventKey>()) {
        if (!EventKeyExtend::IsEnding(member.value)) {
            continue;
        }
        const std::string name(member.name);
        const auto line = endingText ? LineOf(*endingText, "\"" + name + "\"") : 0;
        if (!set.endings.contains(member.value)) {
            faults.Add("tables/EndingInfo.json", line, "no row for the ending " + name);
        }
        if (!set.contents.contains(member.value)) {
            faults.Add("tables/EventContentV1.json", 0, "no row for the ending " + name);
        }
        if (!book.HasLabel(name)) {
            faults.Add("scenario", 0, "no label for the ending *" + name);
        }
        const EventCondition* live = set.Live(member.value);
        // The null test must come first, as the rest reads through the pointer. Both months must
        // be exactly 1, and a start at 5 is a fault while 6 passes.
        if (!live || live->startMonth != 1 || live->endMonth != 1 || live->startHour < 6) {
            faults.Add("tables/EventCondition.live.json", 0,
                       "the ending " + name + " needs a live row in month 1 from 06:00");
        }
        const auto who = EventKeyExtend::GetCharacter(member.value);
        // An ending whose character is Player needs no _endingSelect.
        if (who != CharacterEnum::Player && !selected.contains(who)) {
            faults.Add("scenario", 0,
                       fmt::format("{} has endings but no chapter makes them a candidate (_endingSelect)",
                                   EnumName(who)));
            selected.insert(who);  // once per character
        }
    }
}

}  // namespace vt::contentcheck
