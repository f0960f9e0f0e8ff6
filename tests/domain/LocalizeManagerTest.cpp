/*
 * Checks how LocalizeManager turns a comma-separated resource into texts by key and language. Each
 * test hands a small table to the manager as an in-memory resource, reads it back with GetText and
 * counts the log lines seen by a log::Capture. The table is parsed on the first read, not in the
 * constructor, so a capture must be alive by that read to see the parsing warnings. Tables are
 * local to their test. Only the installation test changes which table is process-wide, and its
 * scopes put the previous one back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "domain/ITextResourceReader.hpp"
#include "domain/LocalizeManager.hpp"
#include "log/Log.hpp"

namespace vt {
namespace {

// Stores the text under the name the manager looks up. Under another name the table would come out
// empty, as in the test of the missing resource.
std::shared_ptr<const ITextResourceReader> Resource(std::string text) {
    return std::make_shared<InMemoryTextResources>(std::string(LocalizeManager::ResourceName),
                                                   std::move(text));
}

TEST(LocalizeManager, ReadsTextsByKeyInTheCurrentLanguage) {
    // No language is chosen before the first read, so this also fixes Japanese as the starting
    // language.
    LocalizeManager table(Resource("Key,Japanese,English\nOk,はい,OK\nCancel,取消,Cancel"));
    EXPECT_TRUE(table.IsJapanese());
    EXPECT_EQ(table.GetText(LocalizeKey::Ok), "はい");
    table.ChangeLanguage(Language::English);
    EXPECT_TRUE(table.IsEnglish());
    EXPECT_FALSE(table.IsJapanese());
    EXPECT_EQ(table.GetText(LocalizeKey::Ok), "OK");
    EXPECT_EQ(table.GetText(LocalizeKey::Cancel), "Cancel");
}

TEST(LocalizeManager, ColumnsFollowTheHeaderNotAFixedOrder) {
    // The two language columns are swapped compared with the other tests. A parser that took the
    // first text column for Japanese would answer "Yes" here.
    LocalizeManager table(Resource("Key,English,Japanese\nYes,Yes,はい"));
    EXPECT_EQ(table.GetText(LocalizeKey::Yes), "はい");
}

TEST(LocalizeManager, CrlfLineEndsBuildTheSameEntriesAsLf) {
    LocalizeManager lf(Resource("Key,Japanese,English\nOk,はい,OK\nNo,いいえ,No\n"));
    LocalizeManager crlf(Resource("Key,Japanese,English\r\nOk,はい,OK\r\nNo,いいえ,No\r\n"));
    auto withoutNone = [](LocalizeManager& table) {
        // The plain auto makes a copy, so erasing None leaves the table itself whole and the
        // at(None) below still finds its entry. None has to go before comparing because the CRLF
        // text yields empty rows filed under it, which the LF text has no counterpart for between
        // its rows.
        auto data = table.LocalizeData();
        data.erase(LocalizeKey::None);
        return data;
    };
    EXPECT_EQ(withoutNone(lf), withoutNone(crlf));
    EXPECT_EQ(crlf.GetText(LocalizeKey::No), "いいえ");
    // The empty rows between CR and LF only ever touch None, and leave it empty.
    EXPECT_TRUE(crlf.LocalizeData().at(LocalizeKey::None).empty());
}

TEST(LocalizeManager, TheYenSignStandsForAComma) {
    // The bytes C2 A5 are the yen sign in UTF-8. The literal is split before B because a hex
    // escape swallows every hex digit after it, so "\xA5B" would be read as one escape. A real
    // comma would end the cell and leave just "A".
    LocalizeManager table(
        Resource("Key,Japanese\nOk,A\xC2\xA5"
                 "B"));
    EXPECT_EQ(table.GetText(LocalizeKey::Ok), "A,B");
}

TEST(LocalizeManager, ALaterRowForTheSameKeyReplacesTheEarlierOne) {
    // The later row replaces the whole entry, not cell by cell. If the rows were merged, English
    // would still answer "one" after the second row supplied only a Japanese text.
    LocalizeManager table(Resource("Key,Japanese,English\nOk,一,one\nOk,二"));
    EXPECT_EQ(table.GetText(LocalizeKey::Ok), "二");
    table.ChangeLanguage(Language::English);
    // Started after the Japanese read, so the single warning counted below comes from the English
    // lookup.
    log::Capture capture;
    EXPECT_EQ(table.GetText(LocalizeKey::Ok), "");  // the second row has no English text
    EXPECT_EQ(capture.Count(log::Severity::Warning, "Ok"), 1);
}

TEST(LocalizeManager, AMissingKeyAnswersAnEmptyTextWithOneWarningPerKey) {
    LocalizeManager table(Resource("Key,Japanese,English\nOk,はい,OK"));
    log::Capture capture;
    // Save is asked for twice but may warn once, while Load, a different key, still gets its own
    // warning. The table therefore remembers which keys it has reported, not merely that it has
    // reported something.
    EXPECT_EQ(table.GetText(LocalizeKey::Save), "");
    EXPECT_EQ(table.GetText(LocalizeKey::Save), "");
    EXPECT_EQ(table.GetText(LocalizeKey::Load), "");
    EXPECT_EQ(capture.Count(log::Severity::Warning, "Save"), 1);
    EXPECT_EQ(capture.Count(log::Severity::Warning, "Load"), 1);
}

TEST(LocalizeManager, CellsBeyondTheHeaderAreIgnoredWithOneWarning) {
    log::Capture capture;
    // The row has two surplus cells, "extra" and "more", yet one warning covers both. The entry
    // keeps exactly two texts, one per language.
    LocalizeManager table(Resource("Key,Japanese,English\nOk,はい,OK,extra,more"));
    EXPECT_EQ(table.GetText(LocalizeKey::Ok), "はい");
    EXPECT_EQ(table.LocalizeData().at(LocalizeKey::Ok).size(), 2u);
    EXPECT_EQ(capture.Count(log::Severity::Warning, "beyond the header"), 1);
}

// A header cell that names no language counts as Japanese, so its texts
// overwrite those of an earlier Japanese column, and a later Japanese column
// overwrites its own.
TEST(LocalizeManager, AHeaderCellNamingNoLanguageCountsAsJapanese) {
    struct Case {
        const char* table;
        const char* japanese;
        int warnings;
    };
    // In the first table Memo counts as a second Japanese column, so "note" lands on top of the
    // real text. In the third, the "ja" cell is stored first and the proper Japanese column then
    // replaces it. The warning belongs to the header, so it appears even when the row is too short
    // to reach the odd column.
    const std::vector<Case> cases = {
        {"Key,Japanese,English,Memo\nOk,はい,OK,note", "note", 1},
        {"Key,ja,English\nOk,はい,OK", "はい", 1},
        {"Key,ja,Japanese,English\nOk,はい,了解,OK", "了解", 1},
        {"Key,Japanese,English,Memo\nOk,はい,OK", "はい", 1},  // a row without the memo cell
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        // A fresh capture per case keeps the warning counts from adding up over the loop.
        log::Capture capture;
        LocalizeManager table(Resource(c.table));
        EXPECT_EQ(table.GetText(LocalizeKey::Ok), c.japanese);
        // English is read as well to show that the odd column disturbs the Japanese text alone.
        table.ChangeLanguage(Language::English);
        EXPECT_EQ(table.GetText(LocalizeKey::Ok), "OK");
        EXPECT_EQ(capture.Count(log::Severity::Warning, "names no language"), c.warnings);
    }
}

TEST(LocalizeManager, ARowNamingNoKeyIsFiledUnderNone) {
    log::Capture capture;
    // The key cell may hold a name or a decimal value: 75 is the value of DefaultPlayerName, so
    // renumbering LocalizeKey would break this row. The unknown name does not stop the parsing,
    // and the row after it is still read.
    LocalizeManager table(Resource("Key,Japanese\nNotAKey,x\n75,名無し"));
    EXPECT_EQ(table.GetText(LocalizeKey::None), "x");
    EXPECT_EQ(table.GetText(LocalizeKey::DefaultPlayerName), "名無し");  // by decimal value
    EXPECT_EQ(capture.Count(log::Severity::Warning, "NotAKey"), 1);
}

TEST(LocalizeManager, AMissingOrFailingResourceGivesAnEmptyTable) {
    // Stands for a reader that throws instead of reporting a missing text. The exception must not
    // escape from GetText, and its message has to reach the warning, which is what the "disk on
    // fire" count checks.
    struct FailingReader : ITextResourceReader {
        std::optional<std::string> ReadText(std::string_view) const override {
            throw std::runtime_error("disk on fire");
        }
    };
    log::Capture capture;
    LocalizeManager missing(std::make_shared<InMemoryTextResources>());
    LocalizeManager failing(std::make_shared<FailingReader>());
    EXPECT_EQ(missing.GetText(LocalizeKey::Ok), "");
    EXPECT_EQ(failing.GetText(LocalizeKey::Ok), "");
    EXPECT_EQ(capture.Count(log::Severity::Warning, "missing"), 1);
    EXPECT_EQ(capture.Count(log::Severity::Warning, "disk on fire"), 1);
}

TEST(LocalizeManager, ReadsTheResourceOnceOnFirstUse) {
    auto resources = std::make_shared<InMemoryTextResources>();
    LocalizeManager table(resources);
    // The text is set after the table was built, so a constructor that read at once would have
    // found nothing. The second Set then shows that the parsed rows are kept: the reader already
    // holds new text, but the table no longer asks for it.
    resources->Set("Localize", "Key,Japanese\nOk,一");
    EXPECT_EQ(table.GetText(LocalizeKey::Ok), "一");
    resources->Set("Localize", "Key,Japanese\nOk,二");
    EXPECT_EQ(table.GetText(LocalizeKey::Ok), "一");
}

TEST(LocalizeManager, FillsIndexedAndSinglePlaceholders) {
    struct Case {
        std::string text;
        std::vector<std::string> values;
        std::string expected;
    };
    // A placeholder that cannot be matched stays in the output as written. The next to last filled
    // case shows that the text is scanned once: the inserted "${value1}" is not turned into "y".
    const Case cases[] = {
        {"${value0} of ${value1}", {"3", "12"}, "3 of 12"},
        {"${value1}-${value0}-${value1}", {"a", "b"}, "b-a-b"},
        {"Hi ${value}!", {"Ann"}, "Hi Ann!"},
        {"${value} and ${value0}", {"x"}, "x and x"},    // index 0 is filled with one value too
        {"${value}", {"x", "y"}, "${value}"},            // several values leave the bare one
        {"${value2}", {"x", "y"}, "${value2}"},          // no third value
        {"${value01}", {"x", "y"}, "${value01}"},        // not the plain decimal index
        {"${value0", {"x"}, "${value0"},                 // unterminated
        {"${value0}", {"${value1}", "y"}, "${value1}"},  // inserted values are not re-filled
        {"no placeholders", {"x"}, "no placeholders"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LocalizeManager::FillPlaceholders(c.text, c.values), c.expected) << c.text;
    }
    // The same filling reached through GetText, which looks up the text by key first and then
    // applies the values.
    LocalizeManager table(Resource("Key,Japanese\nInputName,${value0}/${value1}"));
    EXPECT_EQ(table.GetText(LocalizeKey::InputName, {"3", "12"}), "3/12");
}

TEST(LocalizeManager, EveryLanguageChangeIsPublishedAndNothingIsReplayed) {
    LocalizeManager table(Resource("Key,Japanese,English\nOk,はい,OK"));
    std::vector<Language> heard;
    auto subscription = table.Change().Subscribe([&](const Language& language) {
        // Published after the change: the new language's texts are ready to read.
        EXPECT_EQ(table.CurrentLanguage(), language);
        heard.push_back(language);
    });
    // A new subscriber is not handed the current language on subscribing.
    EXPECT_TRUE(heard.empty());
    table.ChangeLanguage(Language::English);
    // Choosing the language already in use is still published, which is why English is heard
    // twice.
    table.ChangeLanguage(Language::English);
    table.ChangeLanguage(Language::Japanese);
    EXPECT_EQ(heard,
              (std::vector<Language>{Language::English, Language::English, Language::Japanese}));
}

TEST(LocalizeManager, GetTextOnceKeepsTheLanguageOfTheFirstAsk) {
    LocalizeManager table(Resource("Key,Japanese,English\nDefaultPlayerName,名無し,Nameless"));
    EXPECT_EQ(table.GetTextOnce(LocalizeKey::DefaultPlayerName), "名無し");
    table.ChangeLanguage(Language::English);
    // GetTextOnce holds on to the text it first found, while GetText follows the language, so the
    // two disagree about the same key after a change.
    EXPECT_EQ(table.GetTextOnce(LocalizeKey::DefaultPlayerName), "名無し");
    EXPECT_EQ(table.GetText(LocalizeKey::DefaultPlayerName), "Nameless");
}

TEST(LocalizeManager, InstallationsNestAndRestoreThePreviousTable) {
    LocalizeManager outer(Resource("Key,Japanese\nOk,outer"));
    LocalizeManager inner(Resource("Key,Japanese\nOk,inner"));
    {
        LocalizeManager::Installation outerInstalled(outer);
        EXPECT_EQ(&LocalizeManager::Current(), &outer);
        {
            // Each Installation lives in its own block because its destructor puts back the table
            // that was current before it. They must end in reverse order of creation, which nested
            // scopes guarantee.
            LocalizeManager::Installation innerInstalled(inner);
            EXPECT_EQ(LocalizeManager::Current().GetText(LocalizeKey::Ok), "inner");
        }
        EXPECT_EQ(LocalizeManager::Current().GetText(LocalizeKey::Ok), "outer");
    }
    // Current() stays callable with both installations gone. The empty answer below relies on no
    // other table with an Ok text being installed when the test starts.
    EXPECT_NE(&LocalizeManager::Current(), &outer);
    EXPECT_EQ(LocalizeManager::Current().GetText(LocalizeKey::Ok), "");
}

}  // namespace
}  // namespace vt
