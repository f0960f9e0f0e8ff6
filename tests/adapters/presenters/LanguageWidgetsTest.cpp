// A language switch as the player makes it on the title's settings screen:
// the language rules switch the text table and tell the screens, and every
// localised text, picture and language button redraws, shown or hidden.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "adapters/presenters/language/LanguagePanel.hpp"
#include "adapters/presenters/language/LocalizeImageView.hpp"
#include "adapters/presenters/language/LocalizeTextView.hpp"
#include "adapters/presenters/language/SaveLoadLocalizePresenter.hpp"
#include "adapters/presenters/language/ScenarioLanguagePresenter.hpp"
#include "adapters/presenters/title/SettingPresenter.hpp"
#include "domain/ColorUtil.hpp"
#include "domain/GameDate.hpp"
#include "domain/GameField.hpp"
#include "domain/SaveData.hpp"
#include "domain/Weather.hpp"
#include "domain/LocalizeManager.hpp"
#include "engine/core/GameObject.hpp"
#include "log/Log.hpp"
#include "screens/ScreenViews.hpp"
#include "support/scenario/ScenarioHarness.hpp"
#include "support/system/FakeDeviceLanguage.hpp"
#include "support/system/FakeLoadedScenes.hpp"
#include "support/system/FakeSettingsStore.hpp"
#include "ui/widgets/Image.hpp"
#include "usecases/settings/LanguageUseCase.hpp"

namespace vt {
namespace {

using test::EngineHarness;
using test::Widget;

// These tests build a small title scene with real widgets, switch the language through the use
// case and read the results back from the widgets. Thin adapters join the scene's texts and images
// to the localised views, which look their content up in one shared table. A switch must reach the
// title's own widgets, the hidden settings window, the language buttons and the slot cards. The
// scene has to be loaded before the views are made, and the table must be installed while slot
// cards draw, as they name no table themselves. Two further tests drive the scenario and slot
// presenters alone.
constexpr const char* Texts =
    "Key,Japanese,English\n"
    "Start,はじめから,New game\n"
    "Load,つづきから,Continue\n"
    "Settings,設定,Settings\n"
    "Save,セーブ,Save\n"
    "Yes,はい\n";  // no English text: the table's fallback

// The title with its settings window (hidden), a HUD label outside it, and
// the two language buttons.
constexpr const char* TitleScene = R"({ "scene": "Common", "objects": [
  { "id": "title", "name": "Title", "layer": "UI", "components": [ { "type": "Canvas" } ] },
  { "id": "start", "parent": "title", "name": "Start", "layer": "UI", "components": [ { "type": "Text", "fields": { "text": "?" } } ] },
  { "id": "logo", "parent": "title", "name": "Logo", "layer": "UI", "components": [ { "type": "Image" } ] },
  { "id": "hand", "parent": "title", "name": "Hand", "layer": "UI", "components": [ { "type": "Text", "fields": { "text": "made by hand" } } ] },
  { "id": "settings", "parent": "title", "name": "Settings", "layer": "UI",
    "components": [ { "type": "UiView", "fields": { "visible": false } } ] },
  { "id": "heading", "parent": "settings", "name": "Heading", "layer": "UI", "components": [ { "type": "Text" } ] },
  { "id": "load", "parent": "settings", "name": "Load", "layer": "UI", "components": [ { "type": "Text" } ] },
  { "id": "confirm", "parent": "settings", "name": "Confirm", "layer": "UI", "components": [ { "type": "Text" } ] },
  { "id": "banner", "parent": "settings", "name": "Banner", "layer": "UI", "components": [ { "type": "Image" } ] },
  { "id": "ja", "parent": "settings", "name": "Japanese", "layer": "UI", "components": [ { "type": "Image" } ] },
  { "id": "jaName", "parent": "ja", "name": "Name", "layer": "UI", "components": [ { "type": "Text", "fields": { "text": "日本語" } } ] },
  { "id": "en", "parent": "settings", "name": "English", "layer": "UI", "components": [ { "type": "Image" } ] },
  { "id": "enName", "parent": "en", "name": "Name", "layer": "UI", "components": [ { "type": "Text", "fields": { "text": "English" } } ] } ] })";

// A slot card as the save and load screens draw it: the month, the room and
// the day's weather of its record, in the current language.
struct SlotCard final : ISlotView {
    explicit SlotCard(std::int32_t id) : id(id) {}
    std::int32_t Id() const override { return id; }
    // Keeps a copy of the record, because a later language switch calls ResetDisplay with no data
    // and the card must redraw from what it holds.
    void SetSaveData(const SaveData& saveData, bool) override {
        record = saveData;
        ResetDisplay();
    }
    void RemoveNew() override {}
    void SetEventSaveData(const EventSaveData&, const std::string&) override {}
    // The names are looked up anew on each call, so the card follows the language current at that
    // moment; shown keeps its old text until someone calls this.
    void ResetDisplay() override {
        // The weather map is keyed by month. Using find leaves the record untouched when the month
        // has no entry, and the weather part is then empty.
        const auto weather = record.Weather.find(record.Month);
        shown = GameDate(record.Month).ToString() + " " + GameField(record.SceneName).ToString() + " " +
                (weather == record.Weather.end() ? "" : Weather(weather->second).ToString());
    }
    std::int32_t id;
    SaveData record;
    std::string shown;
};

struct UiText final : ITextWidget {
    // Holds a plain reference, so the scene that owns the widget must outlive this adapter. The
    // same goes for the image and panel adapters below.
    explicit UiText(ui::Text& text) : text(text) {}
    void SetText(const std::string& value) override { text.SetText(value); }
    ui::Text& text;
};

struct UiImage final : IImageWidget {
    explicit UiImage(ui::Image& image) : image(image) {}
    // The image is given the sprite's name along with the sprite, which lets a test tell pictures
    // apart by name. A null sprite gives an empty name.
    void SetSprite(const engine::SpriteRef& sprite) override { image.SetSprite(sprite ? sprite->name : "", sprite); }
    ui::Image& image;
};

struct UiLanguagePanel final : ILanguagePanelView {
    UiLanguagePanel(ui::Image& flag, ui::Text& name) : flag(flag), name(name) {}
    void SetFlagColor(engine::Color color) override { flag.SetColor(color); }
    void SetNameColor(engine::Color color) override { name.SetColor(color); }
    ui::Image& flag;
    ui::Text& name;
};

// Makes a sprite that has a name and nothing else set, which is enough for the picture checks
// here.
engine::SpriteRef Picture(const std::string& name) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = name;
    return sprite;
}

// The settings screen as the game builds it: its localised widgets, redrawn
// together when the language rules ask.
struct UiSettingView final : ISettingView {
    explicit UiSettingView(ui::UiView& window) : window(window) {}
    void Open() override { window.Show(); }
    // Redraws just the widgets listed below and counts the call, so a test can tell one redraw per
    // switch from several.
    void ResetTitle() override {
        ++redraws;
        for (auto* text : texts) text->ResetDisplay();
        for (auto* image : images) image->ResetDisplay();
    }
    ui::UiView& window;
    // Pointers that own nothing: the views belong to TitleWorld, which fills both lists before it
    // builds the use case.
    std::vector<LocalizeTextView*> texts;
    std::vector<LocalizeImageView*> images;
    int redraws = 0;
};

// Member order matters, as members are destroyed in reverse: the views go before the harness whose
// widgets they refer to, and the installation goes before its table.
struct TitleWorld {
    EngineHarness harness;
    std::shared_ptr<LocalizeManager> table =
        std::make_shared<LocalizeManager>(std::make_shared<InMemoryTextResources>("Localize", Texts));
    LocalizeManager::Installation installation{*table};

    std::unique_ptr<LocalizeTextView> start, hand, heading, load, confirm;
    std::unique_ptr<LocalizeImageView> logo, banner;
    std::shared_ptr<UiSettingView> settingView;
    std::vector<std::shared_ptr<ILanguagePanel>> panels;
    std::shared_ptr<SlotCard> saveCard = std::make_shared<SlotCard>(3);
    std::shared_ptr<SlotCard> loadCard = std::make_shared<SlotCard>(3);
    // One card stands for each screen, given in the order save, then load. Both keep a default
    // record, as no test in this world sets one.
    std::shared_ptr<SaveLoadLocalizePresenter> slots = std::make_shared<SaveLoadLocalizePresenter>(
        std::vector<std::shared_ptr<ISlotView>>{saveCard}, std::vector<std::shared_ptr<ISlotView>>{loadCard});
    // The getter returns null for good, so a scenario language switch asked for in this world
    // finds no engine to act on and would stay waiting.
    std::shared_ptr<ScenarioLanguagePresenter> scenarioLanguage = std::make_shared<ScenarioLanguagePresenter>(
        [] { return static_cast<scenario::ScenarioEngine*>(nullptr); }, harness.Scheduler());
    std::shared_ptr<LanguageUseCase> language;

    TitleWorld() {
        harness.AddScene("Common", TitleScene);
        EXPECT_NE(harness.Load("Common"), nullptr);
        harness.Step();
        // Widgets are found by path, so the scene must be loaded by now. Each helper call also
        // draws the view once.
        start = Text("Common/Title/Start", LocalizeKey::Start);
        hand = Text("Common/Title/Hand", LocalizeKey::None);
        heading = Text("Common/Title/Settings/Heading", LocalizeKey::Settings);
        load = Text("Common/Title/Settings/Load", LocalizeKey::Load);
        confirm = Text("Common/Title/Settings/Confirm", LocalizeKey::Yes);
        logo = Image("Common/Title/Logo", "logo");
        banner = Image("Common/Title/Settings/Banner", "banner");
        settingView = std::make_shared<UiSettingView>(Widget<ui::UiView>(harness, "Common/Title/Settings"));
        // Start, Hand and the logo are left out because they lie outside the settings window.
        // Their redraw therefore cannot come from ResetTitle and must reach them another way.
        settingView->texts = {heading.get(), load.get(), confirm.get()};
        settingView->images = {banner.get()};
        // Building a pair from a string literal turns it into a const char*, so both entries have
        // the same type despite their different lengths. This is also why path is wrapped in
        // std::string before "/Name" is added.
        for (auto [path, lang] : {std::pair{"Common/Title/Settings/Japanese", Language::Japanese},
                                  std::pair{"Common/Title/Settings/English", Language::English}}) {
            panels.push_back(std::make_shared<LanguagePanel>(
                std::make_shared<UiLanguagePanel>(Widget<ui::Image>(harness, path),
                                                  Widget<ui::Text>(harness, std::string(path) + "/Name")),
                lang));
        }
        auto scenes = std::make_shared<fakes::FakeLoadedScenes>();
        scenes->SceneCount = fakes::FakeLoadedScenes::Title;
        language = std::make_shared<LanguageUseCase>(
            panels, std::vector<std::shared_ptr<ILanguageSwitcher>>{},
            std::make_shared<SettingPresenter>(settingView), scenarioLanguage, slots,
            std::make_shared<fakes::FakeSettingsStore>(), std::make_shared<fakes::FakeDeviceLanguage>(),
            scenes, table);
    }
    // Runs before any member is destroyed, so both objects are disposed while the harness, its
    // scheduler and the views still exist.
    ~TitleWorld() {
        language->Dispose();
        scenarioLanguage->Dispose();
    }

    std::unique_ptr<LocalizeTextView> Text(const std::string& path, LocalizeKey key) {
        auto view = std::make_unique<LocalizeTextView>(std::make_shared<UiText>(Widget<ui::Text>(harness, path)),
                                                       key, table);
        // Nothing else in this fixture enables the view, so it is done by hand here. This first
        // draw puts the Japanese text in place before any switch.
        view->OnEnable();
        return view;
    }
    std::unique_ptr<LocalizeImageView> Image(const std::string& path, const std::string& name) {
        // The two sprites are named after the language, for example logo_ja and logo_en, so
        // reading the name back shows which one was chosen.
        auto view = std::make_unique<LocalizeImageView>(std::make_shared<UiImage>(Widget<ui::Image>(harness, path)),
                                                        Picture(name + "_ja"), Picture(name + "_en"), table);
        view->OnEnable();
        return view;
    }
    // Reads the scene's widget rather than the localised view, so the checks see what was really
    // drawn.
    std::string TextAt(const std::string& path) { return Widget<ui::Text>(harness, path).GetText(); }
    std::string PictureAt(const std::string& path) {
        const auto& sprite = Widget<ui::Image>(harness, path).Sprite();
        return sprite ? sprite->name : "";
    }
    // A language button has its image on the parent object and its text on the child called Name,
    // so the flag must match the kind of component at the path.
    engine::Color ColorAt(const std::string& path, bool text) {
        return text ? Widget<ui::Text>(harness, path).GetColor() : Widget<ui::Image>(harness, path).GetColor();
    }
};

// Takes the colour by value, so the shared ColorUtil constants are not changed.
engine::Color WithAlpha(engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

// Starts in Japanese, goes to English and comes back. The way back matters, since a widget that
// reacted just once would pass the first half.
TEST(LanguageSwitch, EveryLocalisedWidgetRedrawsShownOrHidden) {
    TitleWorld world;
    EXPECT_EQ(world.TextAt("Common/Title/Start"), "はじめから");
    EXPECT_EQ(world.TextAt("Common/Title/Settings/Heading"), "設定");
    EXPECT_EQ(world.PictureAt("Common/Title/Logo"), "logo_ja");

    world.language->SetCurrentLanguage(Language::English);

    // The title's own widgets and the hidden settings screen alike.
    EXPECT_EQ(world.TextAt("Common/Title/Start"), "New game");
    // The settings window starts invisible and is never opened in this test, so this text must
    // change while hidden.
    EXPECT_EQ(world.TextAt("Common/Title/Settings/Heading"), "Settings");
    EXPECT_EQ(world.TextAt("Common/Title/Settings/Load"), "Continue");
    EXPECT_EQ(world.PictureAt("Common/Title/Logo"), "logo_en");
    EXPECT_EQ(world.PictureAt("Common/Title/Settings/Banner"), "banner_en");
    EXPECT_EQ(world.TextAt("Common/Title/Hand"), "made by hand") << "the key None leaves a text alone";
    // Exactly one redraw is expected; a second would mean that the switch reached the settings
    // screen twice.
    EXPECT_EQ(world.settingView->redraws, 1);
    // The default record gives month 0, "Jan", then an empty room and an empty weather. The two
    // separating spaces remain, hence "Jan  ".
    EXPECT_EQ(world.saveCard->shown, "Jan  ") << "the slot cards of both screens redrew";
    EXPECT_EQ(world.loadCard->shown, "Jan  ");

    // The language buttons show which language is current.
    EXPECT_EQ(world.ColorAt("Common/Title/Settings/English/Name", true), WithAlpha(ColorUtil::Yellow, 1));
    // The image stays white in both states and differs by alpha alone: 1 when current, 0.25
    // otherwise. The name also changes colour, from yellow at 1 to white at 0.5.
    EXPECT_EQ(world.ColorAt("Common/Title/Settings/English", false), WithAlpha(ColorUtil::White, 1));
    EXPECT_EQ(world.ColorAt("Common/Title/Settings/Japanese/Name", true), WithAlpha(ColorUtil::White, 0.5F));
    EXPECT_EQ(world.ColorAt("Common/Title/Settings/Japanese", false), WithAlpha(ColorUtil::White, 0.25F));

    // And back: every widget follows again.
    world.language->SetCurrentLanguage(Language::Japanese);
    EXPECT_EQ(world.TextAt("Common/Title/Start"), "はじめから");
    EXPECT_EQ(world.TextAt("Common/Title/Settings/Load"), "つづきから");
    EXPECT_EQ(world.PictureAt("Common/Title/Settings/Banner"), "banner_ja");
    EXPECT_EQ(world.ColorAt("Common/Title/Settings/Japanese/Name", true), WithAlpha(ColorUtil::Yellow, 1));
    EXPECT_EQ(world.ColorAt("Common/Title/Settings/English", false), WithAlpha(ColorUtil::White, 0.25F));
}

// The row for Yes ends after its Japanese column, so English has nothing to show and the widget
// falls back to an empty text.
TEST(LanguageSwitch, AMissingTextShowsTheFallbackAndIsLoggedOnce) {
    TitleWorld world;
    EXPECT_EQ(world.TextAt("Common/Title/Settings/Confirm"), "はい");
    // Starts after the world is built, so the count covers the switches and the extra enabling
    // below and nothing from the set-up.
    log::Capture capture;
    world.language->SetCurrentLanguage(Language::English);
    world.language->SetCurrentLanguage(Language::English);
    // Enabling draws the text again, which looks the missing entry up once more. The warning count
    // must still be 1.
    world.confirm->OnEnable();
    EXPECT_EQ(world.TextAt("Common/Title/Settings/Confirm"), "");
    EXPECT_EQ(capture.Count(log::Severity::Warning, "key Yes"), 1);
}

TEST(ScenarioLanguagePresenter, ASwitchBeforeTheEngineExistsTakesEffectOnceItDoes) {
    scenario::testing::ScenarioHarness scenario;
    scenario::ScenarioEngine* engine = nullptr;
    // The getter captures the pointer variable by reference, so the assignment further down
    // becomes visible to the presenter without telling it.
    ScenarioLanguagePresenter presenter([&engine] { return engine; }, scenario.scheduler);

    tasks::Task<> english = presenter.SetScenarioLanguageAsync(Language::English);
    // A frame passes with the getter still returning null. The task must stay pending instead of
    // failing or dropping the request.
    scenario.scheduler.StepFrame();
    EXPECT_FALSE(english.IsCompleted());
    EXPECT_EQ(scenario.engine.Language(), scenario::TextLanguage::Japanese);

    engine = &scenario.engine;
    // One frame after the engine appears is enough: the waiting switch finds it, applies English
    // and completes.
    scenario.scheduler.StepFrame();
    ASSERT_TRUE(english.IsCompleted());
    EXPECT_EQ(scenario.engine.Language(), scenario::TextLanguage::English);

    // With the engine there a switch is immediate.
    tasks::Task<> japanese = presenter.SetScenarioLanguageAsync(Language::Japanese);
    // No frame is stepped between the call and this check, so the switch must have finished within
    // the call itself.
    EXPECT_TRUE(japanese.IsCompleted());
    EXPECT_EQ(scenario.engine.Language(), scenario::TextLanguage::Japanese);
    presenter.Dispose();
}

// The switch is driven by hand here, without the use case, so that the presenter's own part is
// tested: redrawing each card it was given.
TEST(SaveLoadLocalizePresenter, EverySlotCardOfBothScreensRedrawsInTheNewLanguage) {
    LocalizeManager table(std::make_shared<InMemoryTextResources>(
        "Localize", "Key,Japanese,English\nDeck,甲板,Deck\nPlayersRoom,自室,Your Cabin\nSunny,晴れ,Sunny\n"
                    "Rainy,雨,Rain\n"));
    // Neither the cards nor the presenter receive the table, so their names can come from it just
    // through this installation. The rows hold no months; those names are not taken from this
    // table.
    LocalizeManager::Installation installation(table);
    std::vector<std::shared_ptr<ISlotView>> saveCards, loadCards;
    std::vector<std::shared_ptr<SlotCard>> all;
    // One loop fills both lists, and all shares the same cards in order: indexes 0 to 5 are the
    // save cards, 6 to 11 the load cards.
    for (auto* cards : {&saveCards, &loadCards}) {
        for (std::int32_t id = 0; id < 6; ++id) {
            auto card = std::make_shared<SlotCard>(id);
            SaveData record;
            record.Month = id;
            // Even ids get the deck and rain, odd ids the cabin and sun, so neighbouring cards
            // differ and a mix-up would show.
            record.SceneName = id % 2 == 0 ? SceneName::Deck : SceneName::PlayersRoom;
            // The key equals the record's Month, which is the entry the card looks up when it
            // draws.
            record.Weather[id] = id % 2 == 0 ? Weather::Type::Rainy : Weather::Type::Sunny;
            card->SetSaveData(record, false);
            cards->push_back(card);
            all.push_back(card);
        }
    }
    SaveLoadLocalizePresenter presenter(saveCards, loadCards);
    // Card 0 has month 0, the deck and rain. It was drawn by SetSaveData, before any call to the
    // presenter.
    EXPECT_EQ(all[0]->shown, "睦月 甲板 雨");

    // The language must change first; the other way round, the cards would be redrawn in Japanese.
    table.ChangeLanguage(Language::English);
    presenter.SwitchLanguage();
    for (const auto& card : all) {
        const bool even = card->id % 2 == 0;
        // For example, id 1 is odd, so its card must read the English name of month 1 followed by
        // " Your Cabin Sunny".
        EXPECT_EQ(card->shown, GameDate(card->id).ToString(Language::English) + (even ? " Deck Rain" : " Your Cabin Sunny"));
    }
    // Index 7 is the second load card, with id 1, and months count from 0, so it is February. This
    // fixed text checks the month apart from the loop above, whose expected value comes from
    // GameDate itself.
    EXPECT_EQ(all[7]->shown.substr(0, 3), "Feb");
}

}  // namespace
}  // namespace vt
