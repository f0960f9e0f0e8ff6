/*
 * Gives each small domain value an object form, written from its accessors and read back through
 * its constructor, which has the last word on what is acceptable. Coordinate and Direction turn a
 * constructor's refusal into a parse error; the other types pass the values on with no such
 * translation.
 */
#include "data/json/ValueForms.hpp"

#include <stdexcept>

namespace vt::json {

void JsonForm<Coordinate>::Write(JsonWriter& writer, const Coordinate& coordinate) {
    WriteObject(writer, [&](JsonObjectWriter& members) {
        members.Member("X", coordinate.X());
        members.Member("Y", coordinate.Y());
    });
}

Coordinate JsonForm<Coordinate>::Read(const JsonValue& json) {
    const JsonObjectReader members(json);
    // Read outside the try, so only an out_of_range from the constructor becomes a JsonParseError;
    // one thrown while reading a member passes through unchanged.
    const auto x = members.Value<float>("X");
    const auto y = members.Value<float>("Y");
    try {
        return {x, y};
    } catch (const std::out_of_range& error) {
        // A position the game cannot stand on is bad data, not a missing name.
        throw JsonParseError(error.what());
    }
}

void JsonForm<Direction>::Write(JsonWriter& writer, Direction direction) {
    WriteObject(writer, [&](JsonObjectWriter& members) {
        members.Member("X", direction.X());
        members.Member("Y", direction.Y());
    });
}

Direction JsonForm<Direction>::Read(const JsonValue& json) {
    const JsonObjectReader members(json);
    const auto x = members.Value<std::int32_t>("X");
    const auto y = members.Value<std::int32_t>("Y");
    try {
        // An X of 2 makes the constructor throw and ends as a parse error, while an empty object
        // gives 0 and 0, which lie inside the range.
        return {x, y};
    } catch (const std::out_of_range& error) {
        throw JsonParseError(error.what());
    }
}

void JsonForm<GameTime>::Write(JsonWriter& writer, GameTime time) {
    WriteObject(writer, [&](JsonObjectWriter& members) {
        members.Member("HourValue", time.HourValue());
        members.Member("MinuteValue", time.MinuteValue());
    });
}

GameTime JsonForm<GameTime>::Read(const JsonValue& json) {
    const JsonObjectReader members(json);
    const auto hour = members.Value<std::int32_t>("HourValue");
    const auto minute = members.Value<std::int32_t>("MinuteValue");
    // Hour and minute go in together because spare minutes carry into the hour: 25:70 becomes
    // 26:10, then 02:10. Writing the value again gives 2 and 10, not the numbers first read.
    return {hour, minute};
}

void JsonForm<Interest>::Write(JsonWriter& writer, Interest interest) {
    WriteObject(writer,
                [&](JsonObjectWriter& members) { members.Member("Value", interest.Value()); });
}

Interest JsonForm<Interest>::Read(const JsonValue& json) {
    const JsonObjectReader members(json);
    // An out-of-range number is limited, not refused as in Direction: 150 reads as 100.
    return Interest(members.Value<std::int32_t>("Value"));
}

void JsonForm<PlayersName>::Write(JsonWriter& writer, const PlayersName& name) {
    WriteObject(writer, [&](JsonObjectWriter& members) { members.Member("Name", name.Name()); });
}

PlayersName JsonForm<PlayersName>::Read(const JsonValue& json) {
    const JsonObjectReader members(json);
    // A name the constructor does not accept raises no error here; the refused text is lost and
    // the default name takes its place.
    return PlayersName(members.Value<std::string>("Name"));
}

void JsonForm<Weather>::Write(JsonWriter& writer, Weather weather) {
    WriteObject(writer, [&](JsonObjectWriter& members) {
        members.Member("WeatherType", weather.WeatherType());
    });
}

Weather JsonForm<Weather>::Read(const JsonValue& json) {
    const JsonObjectReader members(json);
    // An absent member gives the enum's zero value, so which weather an empty object means depends
    // on the numbering of Weather::Type.
    return Weather(members.Value<Weather::Type>("WeatherType"));
}

void JsonForm<GameField>::Write(JsonWriter& writer, GameField field) {
    WriteObject(writer,
                [&](JsonObjectWriter& members) { members.Member("SceneName", field.SceneName()); });
}

GameField JsonForm<GameField>::Read(const JsonValue& json) {
    const JsonObjectReader members(json);
    return GameField(members.Value<SceneName>("SceneName"));
}

}  // namespace vt::json
