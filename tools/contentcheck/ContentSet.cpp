/*
 * Loads the content folders once into a ContentSet, then runs the eight area checks over it. Load
 * lists the build folder and reads its text files into `texts` first, because the tables, the
 * sheet and the chapters are parsed from that map; the live conditions and the room plans come
 * from the source folder. Game parsers run under a log capture, so their warnings and errors end
 * up in the same Faults object that the checks add to. A failed table leaves its field empty and
 * the load goes on.
 */
#include "contentcheck/ContentSet.hpp"

#include <fmt/format.h>

#include "contentcheck/ContentFiles.hpp"
#include "data/datastores/CharacterInfoDataStore.hpp"
#include "data/datastores/CharactersPositionDataStore.hpp"
#include "data/datastores/EndingInfoDataStore.hpp"
#include "data/datastores/EventConditionDataStore.hpp"
#include "data/datastores/EventContentDataStore.hpp"
#include "domain/EnumTraits.hpp"
#include "log/Log.hpp"
#include "scenario/ICommand.hpp"

namespace vt::contentcheck {

namespace {

// Ids for which the factory in Load returns a command. The comparison is exact, so `Time` is
// accepted and `time` is not; an id that is not listed here gets null.
constexpr std::string_view GameCommands[] = {
    "_calcRelationship", "_animation", "_hp",      "_interest",      "_position", "_scene",
    "Time",              "Weather",    "Eat",      "_effect",        "_endingSelect",
    "_fade",             "_input",     "OverrideScene", "Sleep",     "_target",
};

// Lets the book be built around a listed command without running game code: Execute leaves the
// host untouched.
class AcceptedCommand final : public scenario::ICommand {
public:
    void Execute(scenario::ICommandHost&) override {}
};

// Runs a parser of the game with the log captured: what the game would warn
// about while loading is a fault of the file.
template <typename Parse>
void LoadLogged(const std::string& file, Faults& faults, Parse&& parse) {
    log::Capture capture;
    try {
        parse();
    } catch (const std::exception& error) {
        faults.Add(file, 0, error.what());
    }
    // Read after the catch, so messages logged before a parser threw are reported too, following
    // the fault for the exception itself.
    for (const auto& entry : capture.Entries()) {
        if (entry.severity == log::Severity::Warning || entry.severity == log::Severity::Error) {
            faults.Add(file, 0, entry.message);
        }
    }
}

}  // namespace

// The pointer refers into `texts`, so it lasts as long as the set keeps that entry. Null means the
// path was not among the files read as text, which also holds for a build file with another
// extension.
const std::string* ContentSet::Text(const std::string& path) const {
    const auto found = texts.find(path);
    return found == texts.end() ? nullptr : &found->second;
}

// Parses anew at each call and keeps the object keys in file order. An empty result already has
// its fault, so a caller can simply stop; asking twice for a bad file adds the fault twice.
std::optional<nlohmann::ordered_json> ContentSet::Json(const std::string& path, Faults& faults) const {
    const std::string* text = Text(path);
    if (!text) {
        faults.Add(path, 0, "missing");
        return std::nullopt;
    }
    try {
        return nlohmann::ordered_json::parse(*text);
    } catch (const nlohmann::ordered_json::parse_error& error) {
        faults.Add(path, 0, std::string("not JSON: ") + error.what());
        return std::nullopt;
    }
}

// Compares the room name inside the plan, not the file name it is stored with. If two plans name
// the same room, the first one is returned.
const RoomPlan* ContentSet::Plan(std::string_view room) const {
    for (const auto& [file, plan] : plans) {
        if (plan.room == room) {
            return &plan;
        }
    }
    return nullptr;
}

const EventCondition* ContentSet::Live(EventKey key) const {
    const auto found = liveConditions.find(key);
    return found == liveConditions.end() ? nullptr : &found->second;
}

std::unique_ptr<ContentSet> ContentSet::Load(const CheckOptions& options, Faults& faults) {
    auto set = std::make_unique<ContentSet>();
    set->options = options;
    set->buildFiles = ListFiles(options.build);
    for (const auto& file : set->buildFiles) {
        const bool text = file.ends_with(".json") || file.ends_with(".tsv") || file.ends_with(".csv") ||
                          file.ends_with(".txt");
        if (text) {
            // An unreadable file is kept as empty text, so Text still finds it; parsing that as
            // JSON then fails.
            set->texts[file] = ReadFileText(options.build / file).value_or("");
        }
    }
    // Hands the parser an empty JSON array when the file is absent, so the parser still runs and
    // the absence itself is recorded here as "missing".
    const auto table = [&](const std::string& file) -> std::string {
        const std::string* text = set->Text(file);
        if (!text) {
            faults.Add(file, 0, "missing");
            return "[]";
        }
        return *text;
    };
    LoadLogged("tables/CharacterViewData.json", faults, [&] {
        const std::string text = table("tables/CharacterViewData.json");
        set->characters = CharacterInfoDataStore().ExecuteJson(text);
        // Counts the raw rows, while `characters` holds one entry per key. Nine rows of which two
        // share a character give 9 here but at most 8 entries there, so the two numbers can be
        // compared to notice lost rows.
        set->characterRows = nlohmann::json::parse(text).size();
    });
    LoadLogged("tables/CharactersPosition.json", faults, [&] {
        set->positions = CharactersPositionDataStore().ExecuteJson(table("tables/CharactersPosition.json"));
    });
    LoadLogged("tables/EndingInfo.json", faults,
               [&] { set->endings = EndingInfoDataStore().ExecuteJson(table("tables/EndingInfo.json")); });
    LoadLogged("tables/EventCondition.json", faults, [&] {
        set->conditions = EventConditionDataStore().ExecuteJson(table("tables/EventCondition.json"));
    });
    LoadLogged("tables/EventContentV1.json", faults, [&] {
        set->contents = EventContentDataStore().ExecuteJson(table("tables/EventContentV1.json"));
    });
    const std::string liveName = "tables/EventCondition.live.json";
    if (const auto live = ReadFileText(options.source / liveName)) {
        // The prefix keeps this text apart from the build files, whose keys are paths relative to
        // the build folder.
        set->texts["source:" + liveName] = *live;
        LoadLogged(liveName, faults, [&] { set->liveConditions = EventConditionDataStore().ExecuteJson(*live); });
    } else {
        faults.Add(liveName, 0, "missing");
    }

    // The book, as the game builds it: the sheet, then the chapters in name order.
    {
        // One capture spans the sheet, the chapters and the building of the book, so its entries
        // are read only after Build has returned.
        log::Capture capture;
        if (const std::string* sheet = set->Text("scenario/params.tsv")) {
            set->sheet = scenario::ParameterSheet::Parse(*sheet, "scenario/params.tsv");
        } else {
            faults.Add("scenario/params.tsv", 0, "missing");
        }
        for (const auto& file : set->buildFiles) {
            if (file.starts_with("scenario/") && file.ends_with(".tsv") && file != "scenario/params.tsv") {
                // The dereference holds because the loop above stored a text for every listed .tsv
                // file, even an unreadable one.
                set->chapters.push_back(
                    std::make_shared<const scenario::Chapter>(scenario::Chapter::Parse(*set->Text(file), file)));
            }
        }
        set->book.Build(set->sheet, set->chapters,
                        [](std::string_view id, const scenario::Row&) -> std::unique_ptr<scenario::ICommand> {
                            for (const auto command : GameCommands) {
                                if (command == id) {
                                    return std::make_unique<AcceptedCommand>();
                                }
                            }
                            return nullptr;
                        });
        for (const auto& entry : capture.Entries()) {
            if (entry.severity == log::Severity::Warning || entry.severity == log::Severity::Error) {
                // The scenario's messages already begin with `file:line:`.
                faults.Add("scenario", 0, entry.message);
            }
        }
    }
    set->plans = ReadPlans(options.source, faults);
    return set;
}

// Load has to come first, since the checks only read the set. Faults keep the order they were
// added in, so load problems stand before the findings of the checks.
Faults CheckContent(const CheckOptions& options) {
    Faults faults;
    const auto set = ContentSet::Load(options, faults);
    CheckTables(*set, faults);
    CheckConditions(*set, faults);
    CheckChapters(*set, faults);
    CheckRooms(*set, faults);
    CheckWalking(*set, faults);
    CheckAssets(*set, faults);
    CheckTextTable(*set, faults);
    CheckScenes(*set, faults);
    return faults;
}

}  // namespace vt::contentcheck
