#include <gtest/gtest.h>

#include "log/Log.hpp"
#include "scenario/Chapter.hpp"

namespace vt::scenario {
namespace {

// The rows of a chapter as "kind:command:text" for short comparisons.
std::vector<std::string> Shape(const Chapter& chapter) {
    std::vector<std::string> shape;
    for (const ChapterRow& entry : chapter.Rows()) {
        // Kinds without a letter of their own end up as "C", so a shape cannot tell them apart.
        const char* kind = entry.kind == RowKind::Label     ? "L"
                           : entry.kind == RowKind::Text    ? "T"
                           : entry.kind == RowKind::Ignored ? "I"
                                                            : "C";
        shape.push_back(std::string(kind) + ":" + entry.row.command + ":" + entry.row.text);
    }
    return shape;
}

TEST(Chapter, LoadingCases) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> shape;
        const char* warning;  // a warning that must appear, or null for none at all
    };
    const std::string header = "Command\tArg1\tText\n";
    const Case cases[] = {
        {"bom and crlf",
         "\xEF\xBB\xBF"
         "Command\tArg1\tText\r\n*Start\r\n\t\tHello\r\n",
         {"L:*Start:", "T::Hello"},
         nullptr},
        {"comments and empty rows",
         header + "// note\n*Start\n\t\t\n//Bg\tx\n\t\tHi\n",
         {"L:*Start:", "T::Hi"},
         nullptr},
        {"missing cells", header + "*Start\nWait\n", {"L:*Start:", "C:Wait:"}, nullptr},
        {"extra cells",
         header + "*Start\nWait\t1\t\textra\n",
         {"L:*Start:", "C:Wait:"},
         "beyond the header"},
        {"unknown column",
         "Command\tNote\tText\n*Start\n\tto do\tHi\n",
         {"L:*Start:", "T::Hi"},
         "Note"},
        {"columns in any order",
         "Text\tCommand\nHi\t\n\t*Start\nYo\t\n",
         {"L:*Start:", "T::Yo"},
         "before the first label"},
        {"invalid utf-8",
         header + "*Start\n\t\tA\xFF"
                  "B\n",
         {"L:*Start:",
          "T::A\xEF\xBF\xBD"
          "B"},
         "chapter.tsv:3"},
        {"stray EndIf",
         header + "*Start\nEndIf\n\t\tHi\n",
         {"L:*Start:", "I:EndIf:", "T::Hi"},
         "stray"},
        {"no command column", "Arg1\tText\n\tHi\n", {}, "no Command column"},
        {"trimmed cells",
         "Command\tArg1\n*Start \n Wait \t 2 \n",
         {"L:*Start:", "C:Wait:"},
         nullptr},
    };
    for (const auto& c : cases) {
        // Made anew for each case, so that warnings of an earlier case are not counted.
        log::Capture capture;
        const Chapter chapter = Chapter::Parse(c.text, "chapter.tsv");
        EXPECT_EQ(Shape(chapter), c.shape) << c.name;
        if (c.warning == nullptr) {
            EXPECT_EQ(capture.Count(log::Severity::Warning), 0) << c.name;
        } else {
            // Counts warnings that contain the fragment and expects exactly one; other warnings
            // would not fail the case.
            EXPECT_EQ(capture.Count(log::Severity::Warning, c.warning), 1) << c.name;
        }
    }
}

TEST(Chapter, CellsAreTrimmedButPageTextsKeepTheirBlanks) {
    const Chapter chapter =
        Chapter::Parse("Command\tArg1\tText\n*Start\nWait\t 2 \t\n\t\t  indented \n", "c.tsv");
    ASSERT_EQ(chapter.Rows().size(), 3u);
    EXPECT_EQ(chapter.Rows()[1].row.Cell(Arg::Arg1), "2");
    EXPECT_EQ(chapter.Rows()[2].row.text, "  indented ");
    EXPECT_EQ(chapter.Rows()[2].row.Place(), "c.tsv:4");
}

TEST(Chapter, BranchLinksAndBlocks) {
    // The numbers are row indexes without the header. In a branch row, next is the following
    // branch row of the same If and end is its EndIf: row 1 goes to 3 and ends at 8, and the inner
    // pair at 4 and 5 does not disturb that. Row 6 leads straight to 8, past the ignored Else.
    const std::string text =
        "Command\tArg1\n"
        "*A\n"         // 0
        "If\tx\n"      // 1
        "Wait\n"       // 2
        "ElseIf\ty\n"  // 3
        "If\tz\n"      // 4
        "EndIf\n"      // 5
        "Else\n"       // 6
        "Else\n"       // 7: a second Else is ignored
        "EndIf\n"      // 8
        "If\tw\n"      // 9: unclosed, closes at the block's end
        "*B\n"         // 10
        "Wait\n";      // 11
    log::Capture capture;
    const Chapter chapter = Chapter::Parse(text, "c.tsv");
    const auto& rows = chapter.Rows();
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows[1].next, 3);
    EXPECT_EQ(rows[1].end, 8);
    EXPECT_EQ(rows[3].next, 6);
    EXPECT_EQ(rows[3].end, 8);
    EXPECT_EQ(rows[4].next, 5);
    EXPECT_EQ(rows[6].next, 8);
    EXPECT_EQ(rows[7].kind, RowKind::Ignored);
    // There is no EndIf to point at, so both links give 10, one past the last row of block A.
    EXPECT_EQ(rows[9].next, 10);
    EXPECT_EQ(rows[9].end, 10);
    ASSERT_EQ(chapter.Blocks().size(), 2u);
    EXPECT_EQ(chapter.Blocks()[0].label, "A");
    // A block starts after its label row and its end is exclusive: A covers rows 1 to 9, B only
    // row 11. The label is stored without its star.
    EXPECT_EQ(chapter.Blocks()[0].begin, 1);
    EXPECT_EQ(chapter.Blocks()[0].end, 10);
    EXPECT_EQ(chapter.Blocks()[1].begin, 11);
    EXPECT_EQ(chapter.Blocks()[1].end, 12);
    EXPECT_EQ(capture.Count(log::Severity::Warning, "not closed"), 1);
}

}  // namespace
}  // namespace vt::scenario
