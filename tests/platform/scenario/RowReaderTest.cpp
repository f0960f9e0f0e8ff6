/*
 * Checks how the cells of a script row become typed values, first through the plain cell parsers
 * and then through the reader built on a row. The tests separate three situations: a readable
 * cell, an empty one and one that cannot be read. Which of them logs and which falls back to a
 * default depends on the method called. An enum with its own parser stands for the types a game
 * would add.
 */
#include <gtest/gtest.h>

#include "log/Log.hpp"
#include "scenario/RowReader.hpp"

namespace vt::scenario {
namespace {

// Calm has the value 0, which is also what Required falls back to in the tests below.
enum class Mood { Calm, Happy, Angry };

// Takes the exact name or its number; other spellings give nullopt, which the reader treats as a
// bad cell.
std::optional<Mood> ParseMood(std::string_view text) {
    if (text == "Calm" || text == "0") {
        return Mood::Calm;
    }
    if (text == "Happy" || text == "1") {
        return Mood::Happy;
    }
    if (text == "Angry" || text == "2") {
        return Mood::Angry;
    }
    return std::nullopt;
}

// File and line are fixed because the warnings are expected to begin with "chapter07.tsv:41".
Row RowWith(std::string arg1, std::string arg2 = {}) {
    Row row;
    row.file = "chapter07.tsv";
    row.line = 41;
    row.command = "_animation";
    row.Cell(Arg::Arg1) = std::move(arg1);
    row.Cell(Arg::Arg2) = std::move(arg2);
    return row;
}

TEST(RowReader, NumbersAndBooleans) {
    struct Case {
        const char* cell;
        std::optional<std::int32_t> integer;
        std::optional<float> decimal;
        std::optional<bool> flag;
    };
    // Whole numbers out of range are clamped, so 99999999999 reads as 2147483647, while a float
    // that overflows, such as 1e99, is refused. An exponent or a decimal point rules out an
    // integer, and a number is not a bool.
    const Case cases[] = {
        {"12", 12, 12.0f, std::nullopt},
        {"-30", -30, -30.0f, std::nullopt},
        {"+7", 7, 7.0f, std::nullopt},
        {"0.05", std::nullopt, 0.05f, std::nullopt},
        {"-.5", std::nullopt, -0.5f, std::nullopt},
        {"1e3", std::nullopt, 1000.0f, std::nullopt},
        {"99999999999", 2147483647, 99999999999.0f, std::nullopt},
        {"-99999999999", -2147483647 - 1, -99999999999.0f, std::nullopt},
        {"TRUE", std::nullopt, std::nullopt, true},
        {"False", std::nullopt, std::nullopt, false},
        {"nan", std::nullopt, std::nullopt, std::nullopt},
        {"inf", std::nullopt, std::nullopt, std::nullopt},
        {"1e99", std::nullopt, std::nullopt, std::nullopt},  // not finite as a float
        {"1,5", std::nullopt, std::nullopt, std::nullopt},
        {"0x10", std::nullopt, std::nullopt, std::nullopt},
        {"yes", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseInt32Cell(c.cell), c.integer) << c.cell;
        EXPECT_EQ(ParseFloatCell(c.cell), c.decimal) << c.cell;
        EXPECT_EQ(ParseBoolCell(c.cell), c.flag) << c.cell;
    }
}

TEST(RowReader, RequiredOptionalAndAbsent) {
    log::Capture capture;
    const Row empty = RowWith("");
    const Row bad = RowWith("Sleepy", "soon");
    const Row good = RowWith("Angry", "2.5");

    EXPECT_EQ(RowReader(empty).Required(Arg::Arg1, ParseMood), Mood::Calm);
    EXPECT_EQ(RowReader(bad).Required(Arg::Arg1, ParseMood), Mood::Calm);
    EXPECT_EQ(RowReader(good).Required(Arg::Arg1, ParseMood), Mood::Angry);
    // The empty cell and "Sleepy" each log once, since a required cell may be neither.
    EXPECT_EQ(capture.Count(log::Severity::Warning, "chapter07.tsv:41: Arg1"), 2);

    capture.Clear();
    EXPECT_EQ(RowReader(empty).Optional(Arg::Arg2, 1.0f), 1.0f);
    EXPECT_EQ(RowReader(bad).Optional(Arg::Arg2, 1.0f), 1.0f);
    EXPECT_EQ(RowReader(good).Optional(Arg::Arg2, 1.0f), 2.5f);
    EXPECT_EQ(RowReader(empty).Optional(Arg::Arg1, ParseMood, Mood::Happy), Mood::Happy);
    EXPECT_EQ(RowReader(empty).Optional(Arg::Arg1, "tmp_string_01"), "tmp_string_01");
    EXPECT_EQ(capture.Count(log::Severity::Warning, "\"soon\""), 1);  // only the bad cell is logged

    // Keeps "not given" apart from an explicit false, which a default value could not do.
    EXPECT_EQ(RowReader(empty).OptionalAbsent<bool>(Arg::Arg1), std::nullopt);
    EXPECT_EQ(RowReader(RowWith("false")).OptionalAbsent<bool>(Arg::Arg1), false);
    EXPECT_EQ(RowReader(bad).OptionalAbsent<bool>(Arg::Arg1), std::nullopt);

    EXPECT_EQ(RowReader(empty).TryText(Arg::Arg1), std::nullopt);
    EXPECT_EQ(RowReader(RowWith("Ad")).TryText(Arg::Arg1), "Ad");
    EXPECT_EQ(RowReader(RowWith("-30")).Required<std::int32_t>(Arg::Arg1), -30);
}

TEST(RowReader, ListsTrimItemsAndDropBadOnes) {
    const std::vector<Mood> everyone{Mood::Calm, Mood::Happy, Mood::Angry};
    struct Case {
        const char* cell;
        std::vector<Mood> expected;
    };
    // The fallback list is used when no item is left, so "Sleepy, " gives everyone but
    // "Happy,Sleepy" gives just Happy.
    const Case cases[] = {
        {"", everyone},
        {"Happy", {Mood::Happy}},
        {" Happy , Angry ", {Mood::Happy, Mood::Angry}},
        {"Happy,,Angry", {Mood::Happy, Mood::Angry}},
        {"Happy,Sleepy", {Mood::Happy}},
        {"Sleepy, ", everyone},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RowReader(RowWith(c.cell)).List(Arg::Arg1, ParseMood, everyone), c.expected)
            << c.cell;
    }
    EXPECT_EQ(RowReader(RowWith("0.2, 0.8")).List<float>(Arg::Arg1, {0.5f}),
              (std::vector<float>{0.2f, 0.8f}));
    // In a list of strings an empty item is a valid value and stays, unlike in the lists above.
    EXPECT_EQ(RowReader(RowWith("a,,b")).List<std::string>(Arg::Arg1, {}),
              (std::vector<std::string>{"a", "", "b"}));
}

}  // namespace
}  // namespace vt::scenario
