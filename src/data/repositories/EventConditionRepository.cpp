/*
 * Turns the event condition table into answers about single events. SetData stores the rows,
 * parses their text parts once and builds a vector indexed by key number; the readers reach a row
 * through that vector, by way of Parsed or Row. The parsed entries point at the table's rows and
 * the vector points at the parsed entries, so a new table replaces all three, in that order.
 * References handed out last until the next SetData.
 */
#include "data/repositories/EventConditionRepository.hpp"

#include <fmt/format.h>

#include <cstdint>
#include <stdexcept>

#include "data/repositories/ports/IEventConditionDataStore.hpp"
#include "domain/EnumExtensions.hpp"
#include "log/Log.hpp"

namespace vt {

namespace {

// The table's month, counted from 1, as the game's month index. Computed in 64
// bits so that no table value can overflow; the date wraps it into the year.
GameDate MonthFromTable(std::int32_t month) {
    // Month 4 gives 3. Month 0 gives -1, since % keeps the sign of the dividend, and GameDate
    // wraps that. The remainder is smaller in size than MonthCount, so the cast back to 32 bits
    // loses nothing.
    return GameDate(
        static_cast<std::int32_t>((static_cast<std::int64_t>(month) - 1) % GameDate::MonthCount));
}

}  // namespace

EventConditionRepository::EventConditionRepository(
    std::shared_ptr<IEventConditionDataStore> dataStore)
    : _dataStore(std::move(dataStore)) {}

void EventConditionRepository::SetData(const MasterData& data) {
    // This has to come first: Parse keeps the address of the row it is given, so it must see the
    // rows that will stay in the table.
    _table.SetData(data, [this](const std::string& json) { return _dataStore->ExecuteJson(json); });
    // The new table stands; its parsed part follows it.
    std::map<EventKey, ParsedRow> parsed;
    std::vector<const ParsedRow*> index;
    for (const auto& [key, row] : _table.Rows()) {
        // Inserting into a std::map moves no existing node, so this address holds while later rows
        // are added.
        const ParsedRow& entry = parsed.emplace(key, Parse(key, row)).first->second;
        // A negative key would turn into a huge index, so it gets no entry, and Parsed sends it to
        // Missing.
        if (ToInt(key) >= 0) {
            const auto number = static_cast<std::size_t>(ToInt(key));
            // Keys may have gaps: key 7 on an empty index grows it to 8 entries, with 0 to 6 null
            // until a row fills them. Null means no row.
            if (number >= index.size()) {
                index.resize(number + 1, nullptr);
            }
            index[number] = &entry;
        }
    }
    _parsed = std::move(parsed);  // the nodes, and the pointers to them, stay
    _index = std::move(index);
}

// Reached when the index has no entry for the key. The second throw covers a key that the table
// holds but the index left out, such as a negative one, and keeps the promise of [[noreturn]].
const EventConditionRepository::ParsedRow& EventConditionRepository::Missing(EventKey key) const {
    _table.At(key);  // fails naming the table and the key
    throw std::out_of_range(fmt::format("No condition row for {}", EnumName(key)));
}

EventConditionRepository::ParsedRow EventConditionRepository::Parse(EventKey key,
                                                                    const EventCondition& row) {
    ParsedRow parsed;
    parsed.row = &row;
    // The same text is read both as a character and as a prop, because the row does not say which
    // it names. A prop's name thus leaves the character at its default, and the other way round.
    parsed.targetCharacter = ToEnumOrDefault<CharacterEnum>(row.target);
    parsed.targetProp = ToEnumOrDefault<PropKey>(row.target);
    parsed.experienced.reserve(row.events.size());
    for (const std::string& text : row.events) {
        parsed.experienced.push_back(ToEnumOrDefault<EventKey>(text));
    }
    // A malformed interest fails the reader each time it is asked, as the
    // judge expects of a row it cannot use; the rest of the row stays readable.
    try {
        std::map<CharacterEnum, RelationshipRank> required;
        for (const std::string& text : row.interest) {
            const std::string_view whole(text);
            const std::size_t colon = whole.find(':');
            if (colon == std::string_view::npos) {
                throw std::invalid_argument(fmt::format(
                    "{}: the interest \"{}\" is not <character>:<rank>", EnumName(key), text));
            }
            const std::string_view rest = whole.substr(colon + 1);
            const auto character = ToEnumOrDefault<CharacterEnum>(whole.substr(0, colon));
            // Without a second ':' find gives npos and substr takes the whole rest; "a:b:c" gives
            // character "a" and rank "b".
            const auto rank = ToEnumOrDefault<RelationshipRank>(rest.substr(0, rest.find(':')));
            // Names are compared after conversion, so two different unknown names both read as the
            // default character and count as a duplicate.
            if (!required.emplace(character, rank).second) {
                throw std::invalid_argument(fmt::format("{}: the interest names {} twice",
                                                        EnumName(key), EnumName(character)));
            }
        }
        // Ranks are copied over after all the texts have been read, so a failure above leaves the
        // ranks at their defaults.
        for (auto& [character, rank] : parsed.interest) {
            const auto found = required.find(character);
            if (found != required.end()) {
                rank = found->second;
            }
        }
    } catch (const std::invalid_argument& error) {
        // Kept as text for TargetInterest to raise; a non-empty text is what marks the ranks as
        // unreadable.
        parsed.interestError = error.what();
    }
    return parsed;
}

bool EventConditionRepository::ExistGameFieldCondition(EventKey key) const {
    // Answers the row's own flag; `fieldName` is not looked at.
    return Row(key).enter;
}

const std::vector<EventKey>& EventConditionRepository::ExperiencedEvent(EventKey key) const {
    return Parsed(key).experienced;
}

GameField EventConditionRepository::GameFieldCondition(EventKey key) const {
    return GameField(Row(key).fieldName);
}

GameDate EventConditionRepository::StartGameDate(EventKey key) const {
    return MonthFromTable(Row(key).startMonth);
}

GameDate EventConditionRepository::EndGameDate(EventKey key) const {
    return MonthFromTable(Row(key).endMonth);
}

GameTime EventConditionRepository::StartGameTime(EventKey key) const {
    const EventCondition& row = Row(key);
    return GameTime(row.startHour, row.startMinute);
}

GameTime EventConditionRepository::EndGameTime(EventKey key) const {
    const EventCondition& row = Row(key);
    return GameTime(row.endHour, row.endMinute);
}

std::optional<vt::Weather> EventConditionRepository::Weather(EventKey key) const {
    const std::optional<vt::Weather::Type>& weather = Row(key).weather;
    // An unset weather stays an empty optional and is not turned into some default type.
    if (!weather) {
        return std::nullopt;
    }
    return vt::Weather(*weather);
}

CharacterEnum EventConditionRepository::TargetCharacter(EventKey key) const {
    try {
        return Parsed(key).targetCharacter;
    } catch (const std::exception& error) {
        log::Error("{}:{}", EnumName(key), error.what());
        // A bare throw passes on the same exception with its type intact, so callers can still
        // catch std::out_of_range.
        throw;
    }
}

PropKey EventConditionRepository::TargetProp(EventKey key) const {
    return Parsed(key).targetProp;
}

const CharacterRanks& EventConditionRepository::TargetInterest(EventKey key) const {
    const ParsedRow& parsed = Parsed(key);
    if (!parsed.interestError.empty()) {
        throw std::invalid_argument(parsed.interestError);
    }
    return parsed.interest;
}

const std::vector<std::string>& EventConditionRepository::EventFlags(EventKey key) const {
    return Row(key).eventFlag;
}

}  // namespace vt
