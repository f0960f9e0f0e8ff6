/*
 * Turns designer-table rows and their nested records into JSON objects and back, one Write and
 * Read pair per record type. The pairs are tied together only by the key strings, so a key must be
 * spelled alike on both sides. Reading follows two patterns: some records are filled in place,
 * keeping their defaults for absent members, while others are built through a constructor from
 * values read beforehand. Nested records and lists go through the forms of their own types, so a
 * failure deep inside a row ends the reading of that row.
 */
#include "data/json/DesignerTableForms.hpp"

namespace vt::json {

// The order of the Member calls is the order of the keys in the text. It differs from the
// constructor's order used in Read, where the id comes before the event key.
void JsonForm<ScenarioInfo>::Write(JsonWriter& writer, const ScenarioInfo& info) {
    WriteObject(writer, [&](JsonObjectWriter& members) {
        members.Member("EventKey", info.EventKey());
        members.Member("Id", info.Id());
        members.Member("Title", info.Title());
        members.Member("Condition", info.Condition());
        members.Member("ConditionEnglish", info.ConditionEnglish());
        members.Member("Section", info.Section());
    });
}

// There is no null check here, unlike in the row types: this record is nested, and a null in its
// place has to fail in the object reader.
ScenarioInfo JsonForm<ScenarioInfo>::Read(const JsonValue& json) {
    const JsonObjectReader members(json);
    auto eventKey = members.Value<std::string>("EventKey");
    // The id is still converted even though the constructor derives its own, so an "Id" of 3.5
    // fails the read.
    const auto id = members.Value<std::int32_t>("Id");
    auto title = members.Value<std::string>("Title");
    auto condition = members.Value<std::string>("Condition");
    auto conditionEnglish = members.Value<std::string>("ConditionEnglish");
    const auto section = members.Value<std::int32_t>("Section");
    // The four texts share one type, so swapping two of them would still compile and silently mix
    // up the cells. The locals are not const because a const string would be copied by std::move.
    return {id,
            std::move(eventKey),
            std::move(title),
            std::move(condition),
            std::move(conditionEnglish),
            section};
}

// The nested events are written in list order by the list form, each through the ScenarioInfo form
// above.
void JsonForm<CharacterInfo>::Write(JsonWriter& writer, const CharacterInfo& info) {
    WriteObject(writer, [&](JsonObjectWriter& members) {
        members.Member("type", info.type);
        members.Member("name", info.name);
        members.Member("name_english", info.name_english);
        members.Member("description", info.description);
        members.Member("description_english", info.description_english);
        members.Member("events", info.events);
    });
}

CharacterInfo JsonForm<CharacterInfo>::Read(const JsonValue& json) {
    // This has to come before the object reader is built, which accepts no null. A null row thus
    // becomes a default record instead of an error.
    if (json.IsNull()) {
        return {};
    }
    const JsonObjectReader members(json);
    const auto type = members.Value<CharacterEnum>("type");
    auto name = members.Value<std::string>("name");
    auto nameEnglish = members.Value<std::string>("name_english");
    auto description = members.Value<std::string>("description");
    auto descriptionEnglish = members.Value<std::string>("description_english");
    // The argument order is type, name, English name, description, English description. Four of
    // them are plain strings, so the compiler does not notice a mix-up.
    CharacterInfo info(type, std::move(name), std::move(nameEnglish), std::move(description),
                       std::move(descriptionEnglish));
    // The constructor starts the event list empty; the text's list replaces it.
    members.Assign("events", info.events);
    return info;
}

void JsonForm<CharactersPosition>::Write(JsonWriter& writer, const CharactersPosition& position) {
    WriteObject(writer, [&](JsonObjectWriter& members) {
        members.Member("Month", position.Month);
        members.Member("Hour", position.Hour);
        members.Member("Sunny", position.Sunny);
        members.Member("Rainy", position.Rainy);
    });
}

// A null element inside a "data" list is an error here, whereas a null "data" list reads as an
// empty one, by the rule of the list form.
CharactersPosition JsonForm<CharactersPosition>::Read(const JsonValue& json) {
    const JsonObjectReader members(json);
    const auto month = members.Value<std::int32_t>("Month");
    const auto hour = members.Value<std::int32_t>("Hour");
    const auto sunny = members.Value<SceneName>("Sunny");
    const auto rainy = members.Value<SceneName>("Rainy");
    // The constructor stores the four as given, so assigning the present members
    // again changes nothing.
    return {month, hour, sunny, rainy};
}

void JsonForm<CharactersPositionData>::Write(JsonWriter& writer,
                                             const CharactersPositionData& row) {
    WriteObject(writer, [&](JsonObjectWriter& members) {
        members.Member("character", row.character);
        members.Member("data", row.data);
    });
}

CharactersPositionData JsonForm<CharactersPositionData>::Read(const JsonValue& json) {
    // The record is created before the null check so that a null row and an object without members
    // give the same result, the record's own defaults.
    CharactersPositionData row;
    if (json.IsNull()) {
        return row;
    }
    const JsonObjectReader members(json);
    // Assign touches the field only when the key is present; Value would put a type's zero value
    // in place of the record's default.
    members.Assign("character", row.character);
    members.Assign("data", row.data);
    return row;
}

void JsonForm<EndingInfo>::Write(JsonWriter& writer, const EndingInfo& info) {
    WriteObject(writer, [&](JsonObjectWriter& members) {
        members.Member("EventKey", info.EventKey);
        members.Member("Comment", info.Comment);
        members.Member("English", info.English);
        members.Member("EndingFigure", info.EndingFigure);
    });
}

// The record is built in one step from its four texts. A null text reads as an empty string, so it
// does not fail the row.
EndingInfo JsonForm<EndingInfo>::Read(const JsonValue& json) {
    if (json.IsNull()) {
        return {};
    }
    const JsonObjectReader members(json);
    auto eventKey = members.Value<std::string>("EventKey");
    auto comment = members.Value<std::string>("Comment");
    auto english = members.Value<std::string>("English");
    auto endingFigure = members.Value<std::string>("EndingFigure");
    // The order must match the constructor's, since all four arguments are strings.
    return {std::move(eventKey), std::move(comment), std::move(english), std::move(endingFigure)};
}

// Members are written even when they hold their default, so the text does not depend on the
// defaults staying the same when it is read back.
void JsonForm<EventCondition>::Write(JsonWriter& writer, const EventCondition& row) {
    WriteObject(writer, [&](JsonObjectWriter& members) {
        members.Member("eventKey", row.eventKey);
        members.Member("enter", row.enter);
        members.Member("fieldName", row.fieldName);
        members.Member("startMonth", row.startMonth);
        members.Member("endMonth", row.endMonth);
        members.Member("startHour", row.startHour);
        members.Member("startMinute", row.startMinute);
        members.Member("endHour", row.endHour);
        members.Member("endMinute", row.endMinute);
        members.Member("weather", row.weather);
        members.Member("events", row.events);
        members.Member("target", row.target);
        members.Member("interest", row.interest);
        members.Member("eventFlag", row.eventFlag);
    });
}

// Absent members keep the record's defaults. A row {"eventKey":"A","startHour":9} therefore has
// the window 09:00 to 23:59: only the start hour changes, and the end stays as the record sets it.
EventCondition JsonForm<EventCondition>::Read(const JsonValue& json) {
    EventCondition row;
    if (json.IsNull()) {
        return row;
    }
    const JsonObjectReader members(json);
    // A field added to the record needs a line here and one in Write under the same key; with
    // either missing, its value is lost on the way through the text.
    members.Assign("eventKey", row.eventKey);
    members.Assign("enter", row.enter);
    members.Assign("fieldName", row.fieldName);
    members.Assign("startMonth", row.startMonth);
    members.Assign("endMonth", row.endMonth);
    members.Assign("startHour", row.startHour);
    members.Assign("startMinute", row.startMinute);
    members.Assign("endHour", row.endHour);
    members.Assign("endMinute", row.endMinute);
    members.Assign("weather", row.weather);
    members.Assign("events", row.events);
    members.Assign("target", row.target);
    members.Assign("interest", row.interest);
    members.Assign("eventFlag", row.eventFlag);
    return row;
}

// The keys mix two spellings, "title_english" beside "firstFieldName". They follow the field names
// exactly, and existing tables stop matching if one is tidied up.
void JsonForm<EventContent>::Write(JsonWriter& writer, const EventContent& row) {
    WriteObject(writer, [&](JsonObjectWriter& members) {
        members.Member("eventKey", row.eventKey);
        members.Member("title", row.title);
        members.Member("title_english", row.title_english);
        members.Member("firstFieldName", row.firstFieldName);
        members.Member("firstX", row.firstX);
        members.Member("firstY", row.firstY);
        members.Member("firstDirection", row.firstDirection);
        members.Member("lastFieldName", row.lastFieldName);
        members.Member("lastX", row.lastX);
        members.Member("lastY", row.lastY);
        members.Member("lastDirection", row.lastDirection);
        members.Member("isDarkening", row.isDarkening);
        members.Member("next", row.next);
        members.Member("subs", row.subs);
    });
}

// Works like the EventCondition read: defaults first, then the members the row gives. The first
// and last positions are separate members, so a row may set "firstX" alone and leave "firstY" at
// its default.
EventContent JsonForm<EventContent>::Read(const JsonValue& json) {
    EventContent row;
    if (json.IsNull()) {
        return row;
    }
    const JsonObjectReader members(json);
    members.Assign("eventKey", row.eventKey);
    members.Assign("title", row.title);
    members.Assign("title_english", row.title_english);
    members.Assign("firstFieldName", row.firstFieldName);
    members.Assign("firstX", row.firstX);
    members.Assign("firstY", row.firstY);
    members.Assign("firstDirection", row.firstDirection);
    members.Assign("lastFieldName", row.lastFieldName);
    members.Assign("lastX", row.lastX);
    members.Assign("lastY", row.lastY);
    members.Assign("lastDirection", row.lastDirection);
    members.Assign("isDarkening", row.isDarkening);
    members.Assign("next", row.next);
    members.Assign("subs", row.subs);
    return row;
}

}  // namespace vt::json
