/*
 * Checks the cutting of UTF-8 text into pieces measured in UTF-16 units. A table gives exact
 * pieces for chosen texts, and a sweep over many counts then checks rules that hold whatever the
 * cut: the pieces are valid, not empty, and join to the text. Bad counts throw, while bad bytes
 * are kept and logged.
 */
#include <gtest/gtest.h>
#include <utf8cpp/utf8.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "domain/StringExtensions.hpp"
#include "log/Log.hpp"

namespace vt {
namespace {

using Pieces = std::vector<std::string>;

// utf8to16 throws on invalid UTF-8, so callers check the piece first.
std::size_t Utf16Length(const std::string& text) {
    return utf8::utf8to16(text).size();
}

struct CutCase {
    std::string text;
    int count;
    Pieces expected;
};

TEST(StringExtensions, CutsIntoPiecesOfCountUtf16Units) {
    // A piece may exceed the count in one case: a two-unit emoji with a count of 1 stays whole, as
    // in the last row. Empty text gives no pieces rather than one empty piece.
    const CutCase cases[] = {
        {"0123456789", 4, {"0123", "4567", "89"}},
        {"0123456789", 10, {"0123456789"}},
        {"0123456789", 20, {"0123456789"}},
        {"012", 1, {"0", "1", "2"}},
        {"", 3, {}},
        // Japanese kana are three bytes but one unit each.
        {"あいうえお", 2, {"あい", "うえ", "お"}},
        {"aあb", 2, {"aあ", "b"}},
        // An emoji is two units; the cut never splits it but ends the piece early.
        {"a😀b", 2, {"a", "😀", "b"}},
        {"a😀b", 3, {"a😀", "b"}},
        {"😀😀", 3, {"😀", "😀"}},
        {"😀😀", 4, {"😀😀"}},
        {"😀", 1, {"😀"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text + " / " + std::to_string(c.count));
        EXPECT_EQ(SubstringAtCount(c.text, c.count), c.expected);
    }
}

TEST(StringExtensions, PiecesJoinToTheTextAndNeverOverflowOrSplitACharacter) {
    const std::string text = "log: 天気は😀晴れ🎏 ok\nnext line é 𝄞 end";
    for (int count = 1; count <= 12; ++count) {
        SCOPED_TRACE(count);
        const Pieces pieces = SubstringAtCount(text, count);
        std::string joined;
        for (const auto& piece : pieces) {
            // Fatal on purpose: an invalid piece would make Utf16Length throw below.
            ASSERT_TRUE(utf8::is_valid(piece.begin(), piece.end())) << piece;
            ASSERT_FALSE(piece.empty());
            // With a count of 1 the emoji and the clef in the text are two units long and exceed
            // the limit.
            if (count > 1) {
                EXPECT_LE(Utf16Length(piece), static_cast<std::size_t>(count)) << piece;
            }
            joined += piece;
        }
        EXPECT_EQ(joined, text);
    }
}

TEST(StringExtensions, ACountOfZeroOrLessIsAnArgumentError) {
    EXPECT_THROW(SubstringAtCount("abc", 0), std::invalid_argument);
    EXPECT_THROW(SubstringAtCount("abc", -4), std::invalid_argument);
    // The count is checked even when there is no text to cut.
    EXPECT_THROW(SubstringAtCount("", 0), std::invalid_argument);
}

TEST(StringExtensions, InvalidBytesCountAsOneUnitAreKeptAndWarnedAboutOnce) {
    log::Capture capture;
    const std::string ff = "\xFF";
    const std::string fe = "\xFE";
    // Each bad byte counts as one unit, so a, b and FF fill the first piece of three. Two bad
    // bytes in one call still give a single warning.
    EXPECT_EQ(SubstringAtCount("ab" + ff + fe + "cd", 3), (Pieces{"ab" + ff, fe + "cd"}));
    EXPECT_EQ(capture.Count(log::Severity::Warning, "not valid UTF-8"), 1);

    // Without this the warning from above would be counted again.
    capture.Clear();
    SubstringAtCount("plain", 2);
    EXPECT_EQ(capture.Count(log::Severity::Warning), 0);
}

}  // namespace
}  // namespace vt
