#pragma once
// The JSON forms of the save records: one `SaveData` and one `EventSaveData` per
// slot and the one `SystemData`, in the device's files and as the same compact
// text in the cloud copies, with the two value types they hold, `GameDate` and
// `OverrideSceneInfo`. These forms are the save-file format: a build must read
// what every earlier build wrote, so the keys, their order and the value texts
// never change.
//
// The three records are read as fresh record then present members: a member the
// text lacks keeps its fresh value, a map present in the text replaces the fresh
// map whole (an event snapshot naming only `Player` in "Animations" reads with one
// animation entry), and null reads as the fresh record. Values are not checked
// against the records' rules ("Hp" above "MaxHp" reads as it stands); the rules
// that use the record deal with them.
//
//   SaveData       {"PlayersName","SceneName","Coordinate":{"x","y"},"Direction",
//                   "Month","Hour","Minute","Hp","MaxHp","EventList":[[..],..],
//                   "EndingCharacterList","Weather":{"0":..},"Interests",
//                   "CharacterOverride","LatestDish","LatestMealDate":{"MonthValue"},
//                   "BaseScene","DateTime"}
//   EventSaveData  {"EventKey","CharacterScenes","CharacterPositions",
//                   "CharacterDirections","Animations","ImageEffects",
//                   "EffectIntensities","EffectOptions","IsFaded","CameraPosition",
//                   "IncrementedDateCount"}
//   SystemData     {"PlayersName","BgmVolume","SeVolume","EventList","EndingList"}
//   GameDate       {"MonthValue"}: read through the constructor, which wraps the
//                   month (13 is Kisaragi); absent gives Mutsuki
//   OverrideSceneInfo {"Scene","Status"}: through the constructor; absent members
//                   give Common and None
// The two value types read null as the value-type null error.

#include "data/json/Json.hpp"
#include "domain/EventSaveData.hpp"
#include "domain/GameDate.hpp"
#include "domain/OverrideSceneInfo.hpp"
#include "domain/SaveData.hpp"
#include "domain/SystemData.hpp"

namespace vt::json {

template <>
struct JsonForm<GameDate> {
    static void Write(JsonWriter& writer, GameDate date);
    static GameDate Read(const JsonValue& json);
};

template <>
struct JsonForm<OverrideSceneInfo> {
    static void Write(JsonWriter& writer, OverrideSceneInfo info);
    static OverrideSceneInfo Read(const JsonValue& json);
};

template <>
struct JsonForm<SaveData> {
    static void Write(JsonWriter& writer, const SaveData& data);
    static SaveData Read(const JsonValue& json);
};

template <>
struct JsonForm<EventSaveData> {
    static void Write(JsonWriter& writer, const EventSaveData& data);
    static EventSaveData Read(const JsonValue& json);
};

template <>
struct JsonForm<SystemData> {
    static void Write(JsonWriter& writer, const SystemData& data);
    static SystemData Read(const JsonValue& json);
};

}  // namespace vt::json
