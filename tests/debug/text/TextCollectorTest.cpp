/*
 * Checks how the distinct characters of many texts are gathered, ordered and written out in lines.
 * Most tests use the static functions, on plain strings, on a set or on a folder; one builds a
 * scene to see in which order components are read. Text reaches the collector in two ways there:
 * from components that implement IHaveText, and through registered reader functions for types that
 * do not. Both end in a CharacterSet, which yields the characters in ascending order.
 */
#include "debug/text/TextCollector.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "debug/text/IHaveText.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "support/engine/EngineHarness.hpp"

namespace vt::debug {
namespace {

// A component that shows a text of its own.
class Caption final : public engine::Component, public IHaveText {
public:
    explicit Caption(std::string text) : _text(std::move(text)) {}
    std::string Text() const override { return _text; }

private:
    std::string _text;
};

// A stand-in for a text widget, read by a registered reader.
class Label final : public engine::Component {
public:
    explicit Label(std::string text) : text(std::move(text)) {}
    std::string text;
};

// Answers nullopt for a component of another type, which differs from a label whose text is empty.
std::optional<std::string> ReadLabel(const engine::Component& component) {
    if (const auto* label = dynamic_cast<const Label*>(&component)) {
        return label->text;
    }
    return std::nullopt;
}

CharacterSet SetOf(std::string_view text) {
    CharacterSet set;
    TextCollector::AddCharacters(text, set);
    return set;
}

TEST(TextCollector, CollectsEachCharacterOnceInOrder) {
    const struct {
        std::vector<std::string> texts;
        std::string expected;
    } cases[] = {
        {{"ab", "ba"}, "ab"},
        {{"船の上", "上の船"}, "の上船"},  // ascending by code point
        // A character beyond U+FFFF is one character, never two halves.
        {{"\U0001F41F\U0001F41Fa"}, "a\U0001F41F"},
        {{}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextCollector::CollectFromTexts(c.texts, nullptr), c.expected);
    }
    // This character takes four bytes in UTF-8 and two units in UTF-16; a size of 1 shows that the
    // set holds whole code points.
    EXPECT_EQ(SetOf("\U0001F41F").size(), 1u);
}

TEST(TextCollector, AnOldSetIsExtendedInPlace) {
    CharacterSet old = SetOf("a");
    const std::vector<std::string> texts = {"b"};
    // The set passed in is both the start and the place for the result, so it holds "b" too
    // afterwards. The other calls pass null and begin with nothing.
    EXPECT_EQ(TextCollector::CollectFromTexts(texts, &old), "ab");
    EXPECT_EQ(old, SetOf("ab"));
}

TEST(TextCollector, LinesHoldTwentyNineThenThirtyCharacters) {
    const struct {
        std::size_t characters;
        // A break is written only when another character follows: 59 gives 29 and 30 with no empty
        // third line, and 60 gives 29, 30 and 1. An empty set is one empty line.
        std::vector<std::size_t> lines;
    } cases[] = {{29, {29}}, {30, {29, 1}}, {59, {29, 30}}, {60, {29, 30, 1}}, {0, {0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.characters);
        CharacterSet set;
        for (std::size_t i = 0; i < c.characters; ++i) {
            set.insert(U'\u3041' + static_cast<char32_t>(i));  // hiragana, three bytes each
        }
        const std::string text = TextCollector::ToString(set);
        std::vector<std::size_t> lines{0};
        for (std::size_t i = 0; i < text.size(); ++i) {
            // Counts characters and not bytes: in UTF-8 every byte after the first of a character
            // has the form 10xxxxxx, which the mask 0xC0 turns into 0x80, and such bytes are
            // passed over.
            if (text[i] == '\n') {
                lines.push_back(0);
            } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
                ++lines.back();
            }
        }
        EXPECT_EQ(lines, c.lines);
    }
}

TEST(TextCollector, ReadsTheTextsBelowTheRootsOfAScene) {
    test::EngineHarness harness;
    harness.AddScene("Texts", R"({"scene": "Texts", "objects": []})");
    const std::shared_ptr<engine::Scene> scene = harness.Load("Texts");
    ASSERT_TRUE(scene);
    engine::GameObject& root = scene->CreateObject("Root");
    root.Add<Caption>("R");  // a root itself is not read
    engine::GameObject& panel = scene->CreateObject("Panel", &root.GetTransform());
    panel.Add<Label>("cb");
    panel.Add<Caption>("d");
    engine::GameObject& button = scene->CreateObject("Button", &panel.GetTransform());
    button.Add<Caption>("é");

    const TextCollector collector({&ReadLabel});
    std::string builder;
    collector.GetTextFromScene(scene->Roots(), builder);
    EXPECT_EQ(builder, "cbdé");  // depth first: readers, then own texts, then children
    CharacterSet set;
    // The same texts as above, now sorted by code point, which puts "b" before "c" and "é" after
    // the ASCII letters.
    EXPECT_EQ(collector.CollectUsingText(*scene, &set, false), "bcdé");

    const TextCollector withoutReaders;
    // Without a reader the label goes unread, so "c" and "b" are missing; captions need none.
    EXPECT_EQ(withoutReaders.CollectUsingText(*scene, nullptr, false), "dé");
}

TEST(TextCollector, CollectsTheTextFilesOfAContentFolder) {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("vt-text-collector-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(folder / "tables");
    std::ofstream(folder / "tables" / "texts.json") << R"({"Title":"航海"})";
    std::ofstream(folder / "prologue.tsv") << "Text\tZ";
    std::ofstream(folder / "picture.png") << "\x89PNG not a text";
    const std::string characters = TextCollector::CollectFromFolder(folder, nullptr);
    EXPECT_EQ(characters, TextCollector::Characters(SetOf(R"({"Title":"航海"}Text	Z)")));
    // Neither text file holds a "P" but the picture does, so finding one would mean that the
    // picture had been read.
    EXPECT_EQ(characters.find("P"), std::string::npos);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace vt::debug
