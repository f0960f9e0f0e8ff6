/*
 * Drives a text field in a loaded scene and checks what it stores, what it shows and when it
 * reports the end of an edit. NameWorld loads the scene, steps once and collects the reported
 * texts in ended. The tests tap the field first, since typing reaches it while it has focus, then
 * send text, compositions and keys and compare the field's own text with that of the Text
 * component it writes to.
 */
#include "ui/widgets/InputField.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "support/engine/EngineHarness.hpp"
#include "ui/events/EventSystem.hpp"
#include "ui/widgets/Text.hpp"

using vt::test::EngineHarness;

namespace {

constexpr const char* NameScene = R"({ "scene": "Name", "objects": [
  { "id": "canvas", "name": "Canvas", "layer": "UI", "components": [ { "type": "Canvas" } ] },
  { "id": "field", "parent": "canvas", "name": "Field", "layer": "UI",
    "rect": { "anchoredPosition": [0, 0], "sizeDelta": [400, 60] },
    "components": [ { "type": "Image" },
                    { "type": "InputField", "fields": { "characterLimit": 7, "textComponent": "#text/Text",
                                                        "placeholder": "#hint/Text" } } ] },
  { "id": "text", "parent": "field", "name": "Text", "layer": "UI",
    "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
    "components": [ { "type": "Text", "fields": { "raycastTarget": false } } ] },
  { "id": "hint", "parent": "field", "name": "Hint", "layer": "UI",
    "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
    "components": [ { "type": "Text", "fields": { "text": "Your name", "raycastTarget": false } } ] } ] })";

// Holds a loaded field ready to be tapped. The subscription's callback captures this, so a
// NameWorld must stay where it was built and not be copied or moved.
struct NameWorld {
    EngineHarness harness;
    vt::ui::InputField* field = nullptr;
    vt::ui::Text* shown = nullptr;
    std::vector<std::string> ended;
    vt::rx::Subscription subscription;

    NameWorld() {
        harness.AddScene("Name", NameScene);
        EXPECT_NE(harness.Load("Name"), nullptr);
        harness.Step();
        field = harness.Find("Name/Canvas/Field")->Get<vt::ui::InputField>();
        shown = harness.Find("Name/Canvas/Field/Text")->Get<vt::ui::Text>();
        subscription = field->OnEndEditObservable().Subscribe([this](const std::string& text) { ended.push_back(text); });
    }
};

TEST(InputField, TheLimitCountsCodePointsNotBytes) {
    struct Case {
        std::vector<std::string> typed;
        std::string text;
    };
    // The scene sets a limit of 7. In the third case 2 letters, 2 kanji and 4 emoji make 8 code
    // points, so the last emoji is dropped, although the text kept is 2 + 6 + 12 = 20 bytes long.
    // The limit spans separate Type calls.
    const Case cases[] = {
        {{"abcdefghij"}, "abcdefg"},
        {{"名前はとても長い"}, "名前はとても長"},
        {{"ab", "名前", "🎉🎉🎉🎉"}, "ab名前🎉🎉🎉"},
        {{"a\nb"}, "ab"},  // one line only
        {{"<i>x"}, "<i>x"},
    };
    for (const Case& c : cases) {
        NameWorld world;
        ASSERT_TRUE(world.harness.Tap("Name/Canvas/Field"));
        EXPECT_TRUE(world.field->IsFocused());
        for (const std::string& typed : c.typed) {
            world.harness.Type(typed);
        }
        EXPECT_EQ(world.field->GetText(), c.text);
        EXPECT_EQ(world.shown->GetText(), c.text);
        EXPECT_FALSE(world.shown->RichText());  // typed tags are shown as typed
    }
}

TEST(InputField, TheImeCompositionShowsUntilCommittedAndBackspaceRemovesACharacter) {
    NameWorld world;
    auto* hint = world.harness.Find("Name/Canvas/Field/Hint")->Get<vt::ui::Text>();
    EXPECT_TRUE(hint->Enabled());
    ASSERT_TRUE(world.harness.Tap("Name/Canvas/Field"));
    auto& events = world.harness.Ui().Events();
    // An unfinished composition goes to the shown text alone: GetText stays empty, yet the hint is
    // already switched off.
    events.Composition("な");
    EXPECT_EQ(world.shown->GetText(), "な");
    EXPECT_EQ(world.field->GetText(), "");
    EXPECT_FALSE(hint->Enabled());
    events.Composition("なまえ");
    // The committed text replaces the composition なまえ instead of being added after it.
    events.TextInput("名前");
    EXPECT_EQ(world.field->GetText(), "名前");
    EXPECT_EQ(world.shown->GetText(), "名前");
    events.Key(vt::ui::UiKey::Backspace);
    EXPECT_EQ(world.field->GetText(), "名");
    events.Key(vt::ui::UiKey::Submit);
    EXPECT_FALSE(world.field->IsFocused());
    // A single entry means that Submit reported the edit once, with the text left after Backspace.
    EXPECT_EQ(world.ended, (std::vector<std::string>{"名"}));
    // Typing after the edit ended goes nowhere.
    world.harness.Type("x");
    EXPECT_EQ(world.field->GetText(), "名");
}

TEST(InputField, TappingElsewhereEndsTheEditAndDropsTheComposition) {
    NameWorld world;
    ASSERT_TRUE(world.harness.Tap("Name/Canvas/Field"));
    world.harness.Type("ab");
    world.harness.Ui().Events().Composition("か");
    world.harness.TapAt({5, 5});
    EXPECT_FALSE(world.field->IsFocused());
    EXPECT_EQ(world.shown->GetText(), "ab");
    // The report holds the committed letters without か, which was still being composed.
    EXPECT_EQ(world.ended, (std::vector<std::string>{"ab"}));
}

}  // namespace
