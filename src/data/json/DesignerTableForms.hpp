#pragma once
// The JSON forms of the designer-table rows and the records nested in them. Each
// table is a JSON array of row objects whose keys are the records' field names:
//
//   "CharacterViewData"   CharacterInfo {"type","name","name_english",
//                         "description","description_english","events":[ScenarioInfo]}
//   "CharactersPosition"  CharactersPositionData {"character","data":[CharactersPosition]}
//   "EndingInfo"          EndingInfo {"EventKey","Comment","English","EndingFigure"}
//   "EventCondition"      EventCondition {"eventKey","enter","fieldName","startMonth",
//                         "endMonth","startHour","startMinute","endHour","endMinute",
//                         "weather","events","target","interest","eventFlag"}
//   "EventContentV1"      EventContent {"eventKey","title","title_english",
//                         "firstFieldName","firstX","firstY","firstDirection",
//                         "lastFieldName","lastX","lastY","lastDirection",
//                         "isDarkening","next","subs"}
//   nested                ScenarioInfo {"EventKey","Id","Title","Condition",
//                         "ConditionEnglish","Section"}, CharactersPosition
//                         {"Month","Hour","Sunny","Rainy"}
//
// How each is read:
// - `EventCondition`, `EventContent`, `CharactersPositionData`: fresh record then
//   present members, so a row that gives only "eventKey" has the defaults of its
//   record (a condition's window 00:00 to 23:59 over every month, no weather).
// - `CharacterInfo`: the constructor with the first five values, then every
//   present member again, so a present "events" replaces the empty list.
// - `EndingInfo`: the constructor with the four texts.
// - `ScenarioInfo` (a value): the constructor with the row's cells, which takes
//   the list number from the key and leaves the title empty, so "Id" and
//   "Title" of the text have no effect.
// - `CharactersPosition` (a value): the constructor, then the present members.
// Enumeration members that name no member ("type", "fieldName", "subs" ...) are
// the undefined-name error and fail the whole table; members that hold event
// names as plain strings are checked by the repositories. A null in place of a
// nested value is the value-type null error; null for a row is an empty row.

#include "data/json/Json.hpp"
#include "domain/CharacterInfo.hpp"
#include "domain/CharactersPosition.hpp"
#include "domain/EndingInfo.hpp"
#include "domain/EventCondition.hpp"
#include "domain/EventContent.hpp"
#include "domain/ScenarioInfo.hpp"

namespace vt::json {

template <>
struct JsonForm<ScenarioInfo> {
    static void Write(JsonWriter& writer, const ScenarioInfo& info);
    static ScenarioInfo Read(const JsonValue& json);
};

template <>
struct JsonForm<CharacterInfo> {
    static void Write(JsonWriter& writer, const CharacterInfo& info);
    static CharacterInfo Read(const JsonValue& json);
};

template <>
struct JsonForm<CharactersPosition> {
    static void Write(JsonWriter& writer, const CharactersPosition& position);
    static CharactersPosition Read(const JsonValue& json);
};

template <>
struct JsonForm<CharactersPositionData> {
    static void Write(JsonWriter& writer, const CharactersPositionData& row);
    static CharactersPositionData Read(const JsonValue& json);
};

template <>
struct JsonForm<EndingInfo> {
    static void Write(JsonWriter& writer, const EndingInfo& info);
    static EndingInfo Read(const JsonValue& json);
};

template <>
struct JsonForm<EventCondition> {
    static void Write(JsonWriter& writer, const EventCondition& row);
    static EventCondition Read(const JsonValue& json);
};

template <>
struct JsonForm<EventContent> {
    static void Write(JsonWriter& writer, const EventContent& row);
    static EventContent Read(const JsonValue& json);
};

}  // namespace vt::json
