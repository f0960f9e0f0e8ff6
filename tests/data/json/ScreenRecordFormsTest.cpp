/*
 * Covers the records shown on screens: achievement lines convert both ways, while a month picture
 * can be neither written nor read once its image is involved.
 */
#include <gtest/gtest.h>

#include "data/json/ScreenRecordForms.hpp"

namespace vt::json {
namespace {

TEST(ScreenRecordForms, AchievementLinesRoundTrip) {
    const AchievementItem item{"Ten", true, "Well done"};
    const std::string text = R"({"title":"Ten","isObtained":true,"message":"Well done"})";
    EXPECT_EQ(EncodeText(item), text);
    EXPECT_EQ(DecodeText<AchievementItem>(text), item);
    // Absent texts become empty, and only the flag given is set.
    EXPECT_EQ(DecodeText<AchievementItem>(R"({"isObtained":true})"),
              (AchievementItem{"", true, ""}));
}

TEST(ScreenRecordForms, AMonthPictureHasNoJsonForm) {
    EXPECT_THROW(EncodeText(MonthSprite{"睦月", {}}), JsonNoFormError);
    // The mere presence of the Image key raises the error, even when its value is null.
    EXPECT_THROW(DecodeText<MonthSprite>(R"({"MonthsName":"a","Image":null})"), JsonNoFormError);
    // Without that key reading succeeds, and the result equals a default MonthSprite.
    EXPECT_EQ(DecodeText<MonthSprite>(R"({"MonthsName":"a"})"), MonthSprite{});
    // The name is still checked for its kind, so a number in its place fails.
    EXPECT_THROW(DecodeText<MonthSprite>(R"({"MonthsName":1})"), JsonParseError);
    EXPECT_EQ(EncodeText(MonthSpritesData{}), R"({"monthSpriteList":[]})");
    EXPECT_EQ(DecodeText<MonthSpritesData>(R"({"monthSpriteList":[{"MonthsName":"a"}]})")
                  .monthSpriteList.size(),
              1u);
}

}  // namespace
}  // namespace vt::json
