/*
 * Converts the save records to and from JSON by pairing each field with a named member. Every
 * Write lists its members inside a WriteObject callback, and the matching Read asks for the same
 * keys, so a key changed on one side only would no longer carry its value across. The three
 * records are read by assigning over a default-constructed record, while the two value types
 * collect their values first and then call their constructor. Nothing is shared between calls; a
 * Read that throws hands back no partly filled record.
 */
#include "data/json/SaveRecordForms.hpp"

namespace vt::json {

void JsonForm<GameDate>::Write(JsonWriter& writer, GameDate date) {
    WriteObject(writer, [&](JsonObjectWriter& members) {
        members.Member("MonthValue", date.MonthValue());
    });
}

GameDate JsonForm<GameDate>::Read(const JsonValue& json) {
    // Null is not caught here as it is for the records, so it reaches the reader and ends as the
    // value-type null error.
    const JsonObjectReader members(json);
    // An absent member yields 0, which the constructor accepts as a month, so an empty object
    // reads as a date and does not fail.
    return GameDate(members.Value<std::int32_t>("MonthValue"));
}

void JsonForm<OverrideSceneInfo>::Write(JsonWriter& writer, OverrideSceneInfo info) {
    WriteObject(writer, [&](JsonObjectWriter& members) {
        members.Member("Scene", info.Scene());
        members.Member("Status", info.Status());
    });
}

OverrideSceneInfo JsonForm<OverrideSceneInfo>::Read(const JsonValue& json) {
    const JsonObjectReader members(json);
    // Both values are read before the constructor runs; if "Scene" cannot be read, "Status" is
    // never looked at.
    const auto scene = members.Value<SceneName>("Scene");
    const auto status = members.Value<OverrideSceneExpired>("Status");
    return {scene, status};
}

// The calls run in the order the keys take in the saved text, so moving a line changes the file
// format. A new field needs a line here and one in Read.
void JsonForm<SaveData>::Write(JsonWriter& writer, const SaveData& data) {
    WriteObject(writer, [&](JsonObjectWriter& members) {
        members.Member("PlayersName", data.PlayersName);
        members.Member("SceneName", data.SceneName);
        members.Member("Coordinate", data.Coordinate);
        members.Member("Direction", data.Direction);
        members.Member("Month", data.Month);
        members.Member("Hour", data.Hour);
        members.Member("Minute", data.Minute);
        members.Member("Hp", data.Hp);
        members.Member("MaxHp", data.MaxHp);
        members.Member("EventList", data.EventList);
        members.Member("EndingCharacterList", data.EndingCharacterList);
        members.Member("Weather", data.Weather);
        members.Member("Interests", data.Interests);
        members.Member("CharacterOverride", data.CharacterOverride);
        members.Member("LatestDish", data.LatestDish);
        // Goes through the GameDate form above, so a month value of 3 is stored as
        // {"MonthValue":3} and not as a bare 3.
        members.Member("LatestMealDate", data.LatestMealDate);
        members.Member("BaseScene", data.BaseScene);
        members.Member("DateTime", data.DateTime);
    });
}

SaveData JsonForm<SaveData>::Read(const JsonValue& json) {
    SaveData data;
    // Must come before the reader is built: a null handed to JsonObjectReader is an error, whereas
    // a null save is meant to read as the fresh record.
    if (json.IsNull()) {
        return data;
    }
    const JsonObjectReader members(json);
    // Assign changes a field only when its member is present. The text {"Hp":5} therefore gives a
    // record with Hp 5 and every other field, MaxHp included, as the default constructor left it.
    members.Assign("PlayersName", data.PlayersName);
    members.Assign("SceneName", data.SceneName);
    members.Assign("Coordinate", data.Coordinate);
    members.Assign("Direction", data.Direction);
    members.Assign("Month", data.Month);
    members.Assign("Hour", data.Hour);
    members.Assign("Minute", data.Minute);
    members.Assign("Hp", data.Hp);
    members.Assign("MaxHp", data.MaxHp);
    members.Assign("EventList", data.EventList);
    members.Assign("EndingCharacterList", data.EndingCharacterList);
    members.Assign("Weather", data.Weather);
    members.Assign("Interests", data.Interests);
    members.Assign("CharacterOverride", data.CharacterOverride);
    members.Assign("LatestDish", data.LatestDish);
    members.Assign("LatestMealDate", data.LatestMealDate);
    members.Assign("BaseScene", data.BaseScene);
    members.Assign("DateTime", data.DateTime);
    return data;
}

// Scenes, positions, directions and animations are written as separate members, not as one object
// per character, and nothing here checks that they name the same characters.
void JsonForm<EventSaveData>::Write(JsonWriter& writer, const EventSaveData& data) {
    WriteObject(writer, [&](JsonObjectWriter& members) {
        members.Member("EventKey", data.EventKey);
        members.Member("CharacterScenes", data.CharacterScenes);
        members.Member("CharacterPositions", data.CharacterPositions);
        members.Member("CharacterDirections", data.CharacterDirections);
        members.Member("Animations", data.Animations);
        members.Member("ImageEffects", data.ImageEffects);
        members.Member("EffectIntensities", data.EffectIntensities);
        members.Member("EffectOptions", data.EffectOptions);
        members.Member("IsFaded", data.IsFaded);
        members.Member("CameraPosition", data.CameraPosition);
        members.Member("IncrementedDateCount", data.IncrementedDateCount);
    });
}

// Because it starts from a fresh record, a text without "IncrementedDateCount" still reads, with
// that one field at its fresh value.
EventSaveData JsonForm<EventSaveData>::Read(const JsonValue& json) {
    EventSaveData data;
    if (json.IsNull()) {
        return data;
    }
    const JsonObjectReader members(json);
    members.Assign("EventKey", data.EventKey);
    // Each map is replaced on its own. A text that holds "CharacterScenes" but lacks "Animations"
    // takes its scenes from the text and keeps the fresh animations, so the maps can come out with
    // different keys.
    members.Assign("CharacterScenes", data.CharacterScenes);
    members.Assign("CharacterPositions", data.CharacterPositions);
    members.Assign("CharacterDirections", data.CharacterDirections);
    members.Assign("Animations", data.Animations);
    members.Assign("ImageEffects", data.ImageEffects);
    members.Assign("EffectIntensities", data.EffectIntensities);
    members.Assign("EffectOptions", data.EffectOptions);
    members.Assign("IsFaded", data.IsFaded);
    members.Assign("CameraPosition", data.CameraPosition);
    members.Assign("IncrementedDateCount", data.IncrementedDateCount);
    return data;
}

// "PlayersName" and "EventList" are also keys of SaveData, but each record is its own object with
// its own form, so a change to one form leaves the other as it is.
void JsonForm<SystemData>::Write(JsonWriter& writer, const SystemData& data) {
    WriteObject(writer, [&](JsonObjectWriter& members) {
        members.Member("PlayersName", data.PlayersName);
        members.Member("BgmVolume", data.BgmVolume);
        members.Member("SeVolume", data.SeVolume);
        members.Member("EventList", data.EventList);
        members.Member("EndingList", data.EndingList);
    });
}

SystemData JsonForm<SystemData>::Read(const JsonValue& json) {
    SystemData data;
    if (json.IsNull()) {
        return data;
    }
    const JsonObjectReader members(json);
    members.Assign("PlayersName", data.PlayersName);
    // The volumes are taken as they stand in the text; no range is applied at this point.
    members.Assign("BgmVolume", data.BgmVolume);
    members.Assign("SeVolume", data.SeVolume);
    members.Assign("EventList", data.EventList);
    members.Assign("EndingList", data.EndingList);
    return data;
}

}  // namespace vt::json
