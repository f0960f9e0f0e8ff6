/*
 * Reads and writes achievement lines and the month sprite list member by member, and makes a month
 * sprite fail wherever its picture would be needed. The list's elements go through the MonthSprite
 * form, so that failure spreads: an empty list can be written, a list with even one sprite cannot.
 */
#include "data/json/ScreenRecordForms.hpp"

namespace vt::json {
namespace {

constexpr const char* PictureHasNoForm = "The picture of a month sprite has no JSON form.";

}  // namespace

void JsonForm<AchievementItem>::Write(JsonWriter& writer, const AchievementItem& item) {
    WriteObject(writer, [&](JsonObjectWriter& members) {
        members.Member("title", item.title);
        members.Member("isObtained", item.isObtained);
        members.Member("message", item.message);
    });
}

AchievementItem JsonForm<AchievementItem>::Read(const JsonValue& json) {
    AchievementItem item;
    if (json.IsNull()) {
        return item;
    }
    const JsonObjectReader members(json);
    members.Assign("title", item.title);
    members.Assign("isObtained", item.isObtained);
    members.Assign("message", item.message);
    return item;
}

// Declared [[noreturn]], so it must throw on every path; the writer is not touched here.
void JsonForm<MonthSprite>::Write(JsonWriter& /*writer*/, const MonthSprite& /*sprite*/) {
    throw JsonNoFormError(PictureHasNoForm);
}

MonthSprite JsonForm<MonthSprite>::Read(const JsonValue& json) {
    if (json.IsNull()) {
        return {};
    }
    const JsonObjectReader members(json);
    // The name is read, so a broken one still fails, and then dropped.
    static_cast<void>(members.Value<std::string>("MonthsName"));
    // Only the presence of the member is asked for; its value is never read.
    if (members.Has("Image")) {
        throw JsonNoFormError(PictureHasNoForm);
    }
    return {};
}

void JsonForm<MonthSpritesData>::Write(JsonWriter& writer, const MonthSpritesData& data) {
    WriteObject(writer, [&](JsonObjectWriter& members) {
        members.Member("monthSpriteList", data.monthSpriteList);
    });
}

MonthSpritesData JsonForm<MonthSpritesData>::Read(const JsonValue& json) {
    MonthSpritesData data;
    if (json.IsNull()) {
        return data;
    }
    const JsonObjectReader members(json);
    // One element that holds "Image" throws out of this call, so the whole list fails and no
    // shortened one is returned.
    members.Assign("monthSpriteList", data.monthSpriteList);
    return data;
}

}  // namespace vt::json
