/*
 * Reads the shipped tables from an in-memory source and checks how each reader treats bad input: a
 * faulty row is dropped while its neighbours stay, and a broken or absent file gives an empty
 * table.
 */
#include <gtest/gtest.h>

#include "app/LocalFiles.hpp"
#include "domain/Coordinate.hpp"
#include "engine/assets/AssetStore.hpp"
#include "engine/assets/MemorySource.hpp"

namespace vt::app {
namespace {

TEST(LocalFilesTest, TheRoomEntryTableKeepsItsGoodRowsAndLeavesOutTheRest) {
    engine::MemorySource files;
    // Only the first and last rows survive. Between them stand an unknown scene, a text where x
    // needs a number, an unknown direction and an entry that is no object.
    files.Add("data/InitialPositionData.json", R"({"list": [
        {"fromScene": "Corridor", "toScene": "Deck", "x": 1.5, "y": -2, "direction": "Left"},
        {"fromScene": "Nowhere", "toScene": "Deck", "x": 0, "y": 0, "direction": "Left"},
        {"fromScene": "Deck", "toScene": "Corridor", "x": "far", "y": 0, "direction": "Front"},
        {"fromScene": "Deck", "toScene": "Corridor", "x": 3, "y": 4, "direction": "Sideways"},
        7,
        {"fromScene": "Deck", "toScene": "Corridor", "x": 3, "y": 4, "direction": "Front"}
    ]})");
    const InitialPositionData data = ReadInitialPositionData(files);
    ASSERT_EQ(data.list.size(), 2u);
    EXPECT_EQ(data.GetInitialCoordinate(SceneName::Corridor, SceneName::Deck), Coordinate(1.5f, -2.0f));
    EXPECT_EQ(data.GetInitialDirection(SceneName::Corridor, SceneName::Deck), Direction::Left);
    EXPECT_EQ(data.GetInitialCoordinate(SceneName::Deck, SceneName::Corridor), Coordinate(3.0f, 4.0f));
}

TEST(LocalFilesTest, BrokenOrMissingFilesGiveEmptyTables) {
    for (const char* text : {"", "not json", "[]", R"({"list": 3})", R"({"stacks": {"ui": "fonts/x"}})", R"({"stacks": 5})"}) {
        SCOPED_TRACE(text);
        engine::MemorySource files;
        // The empty text stands for a missing file for these two readers; the month table below is
        // added even then, as an empty file.
        if (*text != '\0') {
            files.Add("data/InitialPositionData.json", text);
            files.Add("fonts.json", text);
        }
        EXPECT_TRUE(ReadInitialPositionData(files).list.empty());
        EXPECT_TRUE(ReadUiFontStack(files).empty());
        files.Add("data/MonthSpritesData.json", text);
        engine::AssetStore assets(files);
        EXPECT_TRUE(ReadMonthSpritesData(files, assets).monthSpriteList.empty());
    }
}

TEST(LocalFilesTest, TheMonthPicturesAreNamedByTheirMonths) {
    engine::MemorySource files;
    // A row without a name is dropped, but a row whose picture is absent stays and gets the
    // store's missing sprite, so three rows give two entries.
    files.Add("data/MonthSpritesData.json", R"({"monthSpriteList": [
        {"monthsName": "睦月", "image": "sprites/months/ja-01"},
        {"image": "sprites/months/ja-02"},
        {"monthsName": "如月", "image": "sprites/months/missing"}]})");
    // Not real PNG data: the checks on this row look at its name and not at its image.
    files.Add("sprites/months/ja-01.png", "a picture");
    engine::AssetStore assets(files);
    const MonthSpritesData months = ReadMonthSpritesData(files, assets);
    ASSERT_EQ(months.monthSpriteList.size(), 2u);
    EXPECT_EQ(months.monthSpriteList[0].MonthsName(), "睦月");
    EXPECT_NE(months.FindByName("睦月"), nullptr);
    EXPECT_EQ(months.monthSpriteList[1].MonthsName(), "如月");
    EXPECT_EQ(months.monthSpriteList[1].Image(), assets.MissingSprite());
}

TEST(LocalFilesTest, TheUiFacesAndTextsComeFromTheShippedFiles) {
    engine::MemorySource files;
    // The number in the stack is skipped and the faces around it keep their order.
    files.Add("fonts.json", R"({"stacks": {"ui": ["fonts/ui-latin", 4, "fonts/ui-jp"]}})");
    files.Add("text/Localize.csv", "Key,Japanese,English\n");
    EXPECT_EQ(ReadUiFontStack(files), (std::vector<std::string>{"fonts/ui-latin", "fonts/ui-jp"}));
    // Texts are asked for by bare name: "Localize" reads text/Localize.csv. A missing file gives
    // nullopt, which differs from an empty text.
    const AssetTextResources texts(files);
    EXPECT_EQ(texts.ReadText("Localize"), "Key,Japanese,English\n");
    EXPECT_EQ(texts.ReadText("Missing"), std::nullopt);
}

}  // namespace
}  // namespace vt::app
