#pragma once
// The JSON forms of the domain's small value types. Nothing the game stores or
// sends holds them (the save records keep plain numbers, names and 2-D vectors),
// but every value type has a form so that any of them can be logged or handed
// on as JSON. Each is an object read through the value's own constructor, which
// checks or normalises what it is given; null is the value-type null error and
// absent members give 0 or the empty text.
//
//   Coordinate   {"X","Y"} floats (capitals, unlike the 2-D vector); a value
//                the constructor rejects (below -1000, not finite) is a parse error
//   Direction    {"X","Y"} integers; outside -1 to 1 is a parse error
//   GameTime     {"HourValue","MinuteValue"}, normalised (25:70 is 02:10)
//   Interest     {"Value"}, limited to 0 to 100
//   PlayersName  {"Name"}; a name the game does not accept falls back to the
//                default name
//   Weather      {"WeatherType"}; absent gives Sunny
//   GameField    {"SceneName"}; absent gives Common

#include "data/json/Json.hpp"
#include "domain/Coordinate.hpp"
#include "domain/Direction.hpp"
#include "domain/GameField.hpp"
#include "domain/GameTime.hpp"
#include "domain/Interest.hpp"
#include "domain/PlayersName.hpp"
#include "domain/Weather.hpp"

namespace vt::json {

template <>
struct JsonForm<Coordinate> {
    static void Write(JsonWriter& writer, const Coordinate& coordinate);
    static Coordinate Read(const JsonValue& json);
};

template <>
struct JsonForm<Direction> {
    static void Write(JsonWriter& writer, Direction direction);
    static Direction Read(const JsonValue& json);
};

template <>
struct JsonForm<GameTime> {
    static void Write(JsonWriter& writer, GameTime time);
    static GameTime Read(const JsonValue& json);
};

template <>
struct JsonForm<Interest> {
    static void Write(JsonWriter& writer, Interest interest);
    static Interest Read(const JsonValue& json);
};

template <>
struct JsonForm<PlayersName> {
    static void Write(JsonWriter& writer, const PlayersName& name);
    static PlayersName Read(const JsonValue& json);
};

template <>
struct JsonForm<Weather> {
    static void Write(JsonWriter& writer, Weather weather);
    static Weather Read(const JsonValue& json);
};

template <>
struct JsonForm<GameField> {
    static void Write(JsonWriter& writer, GameField field);
    static GameField Read(const JsonValue& json);
};

}  // namespace vt::json
