#pragma once
// The JSON forms of the records behind two screens: the lines of the achievement
// list and the month pictures of the calendar. Nothing stores or sends them.
//
//   AchievementItem   {"title","isObtained","message"}: fresh record then present
//                     members
//   MonthSprite       {"MonthsName","Image"}: a picture has no JSON form, so
//                     writing a month sprite fails, and so does reading one whose
//                     text holds "Image" (JsonNoFormError); a text without it
//                     reads as a fresh month sprite ("MonthsName" is read and
//                     dropped)
//   MonthSpritesData  {"monthSpriteList":[..]}: fresh record then present members

#include "data/json/Json.hpp"
#include "domain/AchievementItem.hpp"
#include "domain/MonthSpritesData.hpp"

namespace vt::json {

template <>
struct JsonForm<AchievementItem> {
    static void Write(JsonWriter& writer, const AchievementItem& item);
    static AchievementItem Read(const JsonValue& json);
};

template <>
struct JsonForm<MonthSprite> {
    [[noreturn]] static void Write(JsonWriter& writer, const MonthSprite& sprite);
    static MonthSprite Read(const JsonValue& json);
};

template <>
struct JsonForm<MonthSpritesData> {
    static void Write(JsonWriter& writer, const MonthSpritesData& data);
    static MonthSpritesData Read(const JsonValue& json);
};

}  // namespace vt::json
