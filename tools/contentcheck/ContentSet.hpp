#pragma once
// Everything a content check reads, loaded once: the five designer tables as the
// game's own parsers read them, the live conditions, the parameter sheet and the
// chapters as the scenario book builds them, the room plans, the text table and
// the small JSON files. Whatever fails to load is already a fault; the checks
// then look at what did load.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "contentcheck/Faults.hpp"
#include "contentcheck/RoomPlan.hpp"
#include "domain/CharacterInfo.hpp"
#include "domain/CharactersPosition.hpp"
#include "domain/EndingInfo.hpp"
#include "domain/EventCondition.hpp"
#include "domain/EventContent.hpp"
#include "domain/EventKey.hpp"
#include "scenario/Chapter.hpp"
#include "scenario/ParameterSheet.hpp"
#include "scenario/ScenarioBook.hpp"

namespace vt::contentcheck {

struct CheckOptions {
    std::filesystem::path source;  // content/
    std::filesystem::path build;   // content/build
    // Leave out the checks of generated pictures and sounds (a tables-only build).
    bool skipGeneratedAssets = false;
};

struct ContentSet {
    CheckOptions options;
    std::map<std::string, std::string> texts;  // build files read as text, by path

    std::map<CharacterEnum, CharacterInfo> characters;
    std::map<CharacterEnum, std::vector<CharactersPosition>> positions;
    std::map<EventKey, EndingInfo> endings;
    std::map<EventKey, EventCondition> conditions;      // the expanded table
    std::map<EventKey, EventCondition> liveConditions;  // the designer's live rows
    std::map<EventKey, EventContent> contents;
    std::size_t characterRows = 0;

    scenario::ParameterSheet sheet;
    std::vector<std::shared_ptr<const scenario::Chapter>> chapters;
    scenario::ScenarioBook book;

    std::vector<std::pair<std::string, RoomPlan>> plans;
    std::vector<std::string> buildFiles;

    // Loads; every load problem (a table that does not parse, a row the game
    // would skip, a chapter's load error) becomes a fault.
    static std::unique_ptr<ContentSet> Load(const CheckOptions& options, Faults& faults);

    const std::string* Text(const std::string& path) const;
    std::optional<nlohmann::ordered_json> Json(const std::string& path, Faults& faults) const;
    const RoomPlan* Plan(std::string_view room) const;
    // The live condition's row of a key, or null.
    const EventCondition* Live(EventKey key) const;
};

// The checks, by area; each adds what it finds.
void CheckTables(const ContentSet& set, Faults& faults);
void CheckConditions(const ContentSet& set, Faults& faults);
void CheckChapters(const ContentSet& set, Faults& faults);
void CheckRooms(const ContentSet& set, Faults& faults);
void CheckWalking(const ContentSet& set, Faults& faults);
void CheckAssets(const ContentSet& set, Faults& faults);
void CheckTextTable(const ContentSet& set, Faults& faults);
void CheckScenes(const ContentSet& set, Faults& faults);

// Everything above.
Faults CheckContent(const CheckOptions& options);

}  // namespace vt::contentcheck
