/*
 * Checks how scenario parameters are declared, read, changed and saved. One tab-separated sheet
 * text with three faulty rows feeds most of the tests: it is parsed into a sheet, a table starts
 * from the sheet's defaults, and the table is written to bytes and loaded again. Warnings are part
 * of the expected behaviour, so each log capture has to exist before the call that should log.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "log/Log.hpp"
#include "scenario/ParameterTable.hpp"

namespace vt::scenario {
namespace {

const char* const SheetText =
    "Name\tType\tDefault\n"
    "// the game's state\n"
    "hp\tint\t100\n"
    "weather\tstring\tSunny\n"
    "weather_changeable\tbool\ttrue\n"
    "V_SHINRAINOKUSARI_盗む\tbool\tfalse\n"
    "speed\tfloat\t0.5\n"
    "broken\tint\tlots\n"
    "odd\tdecimal\t1\n"
    "hp\tint\t5\n";

// Six of the eight parameter rows are declared: a bad default keeps its row with the type's zero,
// an unknown type drops the row, and a repeated name leaves the first default of 100 in place.
TEST(ParameterSheet, DeclaresWithDefaultsAndLogsBadRows) {
    log::Capture capture;
    const ParameterSheet sheet = ParameterSheet::Parse(SheetText, "params.tsv");
    ASSERT_EQ(sheet.Declarations().size(), 6u);
    EXPECT_EQ(sheet.Find("hp")->value, ParamValue(std::int32_t{100}));
    EXPECT_EQ(sheet.Find("speed")->value, ParamValue(0.5f));
    EXPECT_EQ(sheet.Find("broken")->value, ParamValue(std::int32_t{0}));
    EXPECT_EQ(sheet.Find("odd"), nullptr);
    EXPECT_EQ(capture.Count(log::Severity::Warning, "params.tsv:8"), 1);
    EXPECT_EQ(capture.Count(log::Severity::Warning, "params.tsv:9"), 1);
    EXPECT_EQ(capture.Count(log::Severity::Warning, "params.tsv:10"), 1);
}

TEST(ParameterTable, ReadsNeverThrowAndMissesLogOncePerName) {
    const ParameterSheet sheet = ParameterSheet::Parse(SheetText, "params.tsv");
    ParameterTable table(sheet);
    log::Capture capture;
    for (int frame = 0; frame < 5; ++frame) {
        EXPECT_FALSE(table.Get<bool>("daikoku_shiva"));
        EXPECT_FALSE(table.Get<bool>("hp"));
    }
    // Ten reads give two warnings: one for the unknown name, one for "hp" asked for as a bool. The
    // total of 3 after the reset also shows that the failed TryGet calls log nothing.
    EXPECT_EQ(capture.Count(log::Severity::Warning), 2);
    EXPECT_EQ(table.Get<std::int32_t>("hp"), 100);
    EXPECT_EQ(table.TryGet<bool>("#STAY"), std::nullopt);
    EXPECT_EQ(table.TryGet<std::int32_t>("weather"), std::nullopt);
    EXPECT_EQ(table.TryGet<std::string>("weather"), "Sunny");
    table.ResetToDefaults();
    EXPECT_FALSE(table.Get<bool>("daikoku_shiva"));
    EXPECT_EQ(capture.Count(log::Severity::Warning), 3);  // forgotten by the reset
}

TEST(ParameterTable, SetCreatesReplacesTypesAndRefusesBadNames) {
    ParameterTable table(ParameterSheet::Parse(SheetText, "params.tsv"));
    log::Capture capture;
    table.Set("player_name", "Taro");
    EXPECT_EQ(table.Get<std::string>("player_name"), "Taro");
    table.Set("hp", std::string("full"));
    EXPECT_EQ(table.TypeOf("hp"), ParamType::String);
    EXPECT_EQ(capture.Count(log::Severity::Warning, "changes from int to string"), 1);
    table.Set("", true);
    table.Set("a\tb", true);
    table.Set(std::string(1025, 'x'), true);
    EXPECT_EQ(capture.Count(log::Severity::Warning, "not a valid name"), 3);
    table.Set("speed", std::numeric_limits<float>::infinity());
    EXPECT_EQ(table.Get<float>("speed"), 0.0f);
    // 0xFF cannot occur in UTF-8 and becomes the three bytes of U+FFFD. The Z also ends the hex
    // escape; a letter from A to F in its place would be read as part of the number.
    table.Set("text", std::string("A\xFFZ"));
    EXPECT_EQ(table.Get<std::string>("text"), "A\xEF\xBF\xBDZ");
    table.ResetToDefaults();
    EXPECT_EQ(table.TypeOf("player_name"), std::nullopt);
    EXPECT_EQ(table.Get<std::int32_t>("hp"), 100);
}

std::vector<std::uint8_t> Bytes(std::initializer_list<int> values) {
    std::vector<std::uint8_t> bytes;
    for (const int v : values) {
        bytes.push_back(static_cast<std::uint8_t>(v));
    }
    return bytes;
}

TEST(ParamBytes, TheSmallestTableHasItsTwentyOneBytes) {
    ParameterTable table;
    table.Set("hp", std::int32_t{100});
    // Fixed bytes catch a layout change made to writer and reader together, which a round trip
    // would let through.
    const auto expected = Bytes({0x56, 0x54, 0x50, 0x54, 0x01, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02,
                                 0x00, 0x00, 0x00, 0x68, 0x70, 0x02, 0x64, 0x00, 0x00, 0x00});
    EXPECT_EQ(table.ToBytes(), expected);
}

TEST(ParamBytes, RoundTripAndEveryTruncationRefused) {
    const ParameterSheet sheet = ParameterSheet::Parse(SheetText, "params.tsv");
    ParameterTable table(sheet);
    table.Set("player_name", "太郎");
    table.Set("hp", std::int32_t{-7});
    table.Set("speed", 2.25f);
    const auto bytes = table.ToBytes();

    ParameterTable loaded(sheet);
    loaded.Load(bytes);
    EXPECT_EQ(loaded.ToBytes(), bytes);
    EXPECT_EQ(loaded.Get<std::string>("player_name"), "太郎");

    ParameterTable other(sheet);
    const auto before = other.ToBytes();
    // Each shorter prefix must throw and leave the table as it was, so Load may not apply entries
    // while it is still reading.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        EXPECT_THROW(other.Load(std::span(bytes.data(), cut)), ParamBytesError) << cut;
        EXPECT_EQ(other.ToBytes(), before) << cut;
    }
}

TEST(ParamBytes, DamagedFormsAreRefusedWithTheirReason) {
    // Builds a table of one entry: a ten-byte head, the name's length in four bytes with the
    // lowest first, the name, the type byte and the raw value. Only the lowest length byte is
    // filled in, so names must stay under 256 bytes. A text value brings its own length.
    auto blob = [](std::uint8_t type, std::vector<std::uint8_t> value, std::string name = "hp") {
        std::vector<std::uint8_t> bytes = {'V', 'T', 'P', 'T', 1, 0, 1, 0, 0, 0};
        bytes.push_back(static_cast<std::uint8_t>(name.size()));
        bytes.insert(bytes.end(), {0, 0, 0});
        bytes.insert(bytes.end(), name.begin(), name.end());
        bytes.push_back(type);
        bytes.insert(bytes.end(), value.begin(), value.end());
        return bytes;
    };
    auto withCount = [](std::vector<std::uint8_t> bytes, std::uint8_t count) {
        bytes[6] = count;
        return bytes;
    };
    std::vector<std::uint8_t> twoUnsorted = {'V', 'T', 'P', 'T', 1,   0,   2, 0, 0,
                                             0,   1,   0,   0,   0,   'b', 1, 1,  //
                                             1,   0,   0,   0,   'a', 1,   1};
    // The order must be strictly ascending, so a repeated name is refused by the same check as "b"
    // before "a".
    std::vector<std::uint8_t> twoSame = {'V', 'T', 'P', 'T', 1,   0,   2, 0, 0,
                                         0,   1,   0,   0,   0,   'a', 1, 1,  //
                                         1,   0,   0,   0,   'a', 1,   0};
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    };
    auto trailing = blob(1, {1});
    trailing.push_back(0);
    auto badMagic = blob(1, {1});
    badMagic[0] = 'X';
    auto newer = blob(1, {1});
    newer[4] = 2;
    const Case cases[] = {
        {"empty", {}, "empty input"},
        {"bad magic", badMagic, "bad magic"},
        {"newer version", newer, "unknown version 2"},
        {"unknown type", blob(9, {1}), "unknown type 9"},
        {"bool of 2", blob(1, {2}), "a bool of 2"},
        {"nan", blob(3, {0x00, 0x00, 0xC0, 0x7F}), "not finite"},
        {"invalid utf-8 name", blob(1, {1}, "\xC3"), "not valid UTF-8"},
        {"invalid utf-8 text", blob(4, {1, 0, 0, 0, 0xFF}), "not valid UTF-8"},
        {"unsorted", twoUnsorted, "ascending"},
        {"repeated", twoSame, "ascending"},
        {"trailing", trailing, "after the last entry"},
        {"count too big", withCount(blob(1, {1}), 200), "cannot fit"},
        {"empty name", blob(4, {0, 0, 0, 0}, ""), "empty name"},
    };
    for (const auto& c : cases) {
        ParameterTable table;
        // Matching the reason matters: a damaged input could be turned down by an earlier check
        // and the intended one would never run.
        try {
            table.Load(c.bytes);
            ADD_FAILURE() << c.name << " was accepted";
        } catch (const ParamBytesError& error) {
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos)
                << c.name << ": " << error.what();
        }
    }
}

// Three mismatches between bytes and sheet: "weather" has another type and keeps its default,
// "weather_changeable" is not in the bytes and stays true, and "story_flag" is unknown to the
// sheet but is loaded all the same.
TEST(ParamBytes, AGrownSheetKeepsNewDefaultsAndAChangedTypeIsDropped) {
    ParameterTable old;
    old.Set("hp", std::int32_t{40});
    old.Set("weather", std::int32_t{2});  // was an int in an old sheet
    old.Set("story_flag", true);          // set by a script, not in any sheet
    const auto bytes = old.ToBytes();

    ParameterTable table(ParameterSheet::Parse(SheetText, "params.tsv"));
    log::Capture capture;
    table.Load(bytes);
    EXPECT_EQ(table.Get<std::int32_t>("hp"), 40);
    EXPECT_EQ(table.Get<std::string>("weather"), "Sunny");
    EXPECT_TRUE(table.Get<bool>("weather_changeable"));
    EXPECT_TRUE(table.Get<bool>("story_flag"));
    EXPECT_EQ(capture.Count(log::Severity::Warning, "\"weather\" was saved as int"), 1);
}

}  // namespace
}  // namespace vt::scenario
