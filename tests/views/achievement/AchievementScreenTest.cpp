// The achievements screen end to end: the real rules and presenter fill the
// views from the events ever seen; taps on rows and ending titles show their
// messages; reopening rebuilds both lists.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "adapters/presenters/achievement/AchievementPresenter.hpp"
#include "data/repositories/AchievementItemRepository.hpp"
#include "domain/EnumTraits.hpp"
#include "domain/EventKeyExtend.hpp"
#include "domain/ITextResourceReader.hpp"
#include "domain/LocalizeManager.hpp"
#include "domain/SystemData.hpp"
#include "domain/entities/SystemDataEntity.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "support/engine/EngineHarness.hpp"
#include "support/repositories/FakeEndingInfoRepository.hpp"
#include "support/repositories/FakeEventContentRepository.hpp"
#include "ui/widgets/Button.hpp"
#include "ui/widgets/Image.hpp"
#include "ui/widgets/Text.hpp"
#include "usecases/screens/AchievementUseCase.hpp"
#include "views/achievement/AchievementItemContainerView.hpp"
#include "views/achievement/AchievementMessageView.hpp"
#include "views/achievement/AchievementViews.hpp"
#include "views/achievement/EndingTitleView.hpp"
#include "views/achievement/SystemEndingsItemContainerView.hpp"

namespace vt {
namespace {

// The achievement rows on the left, the endings by character on the right and
// the message line along the bottom.
constexpr const char* AchievementsScene = R"({ "scene": "Common", "objects": [
  { "id": "screen", "name": "Achievements", "layer": "UI",
    "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
    "components": [ { "type": "Canvas" } ] },
  { "id": "list", "parent": "screen", "name": "List", "layer": "UI",
    "rect": { "anchorMin": [0, 0.1], "anchorMax": [0.5, 1], "sizeDelta": [0, 0] },
    "components": [ { "type": "VerticalLayoutGroup", "fields": { "childControlWidth": true } },
                    { "type": "AchievementItemContainerView", "bind": ["IAchievementItemContainerView"],
                      "fields": { "achievementItemPrefab": "templates/achievement-row" } } ] },
  { "id": "endings", "parent": "screen", "name": "Endings", "layer": "UI",
    "rect": { "anchorMin": [0.5, 0.1], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
    "components": [ { "type": "VerticalLayoutGroup", "fields": { "childControlWidth": true } },
                    { "type": "SystemEndingsItemContainerView", "bind": ["ISystemEndingsItemContainerView"],
                      "fields": { "systemEndingsItemPrefab": "templates/ending-block",
                        "characterSprites": ["sprites/icons/player", "sprites/icons/daikoku",
                          "sprites/icons/ebisu", "sprites/icons/benten", "sprites/icons/vishamon",
                          "sprites/icons/hotei", "sprites/icons/fukurokuju", "sprites/icons/jurojin"] } } ] },
  { "id": "message", "parent": "screen", "name": "Message", "layer": "UI",
    "rect": { "anchorMin": [0, 0], "anchorMax": [1, 0.1], "sizeDelta": [0, 0] },
    "components": [ { "type": "Text" },
                    { "type": "AchievementMessageView", "bind": ["IAchievementMessageView"],
                      "fields": { "message": "#message/Text" } } ] } ] })";

// Fields such as "#title/Text" point at an object of the same template by its id, while lookups in
// the tests go by "name". The tap path below therefore ends in "Row", and renaming the object here
// would break it.
constexpr const char* RowTemplate = R"({ "objects": [
  { "id": "row", "name": "Row", "layer": "UI", "rect": { "sizeDelta": [600, 44] },
    "components": [ { "type": "Image" }, { "type": "Button" },
                    { "type": "AchievementItemPrefab", "fields": { "title": "#title/Text", "uiButton": "#row/Button" } } ] },
  { "id": "title", "parent": "row", "name": "Title", "layer": "UI",
    "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
    "components": [ { "type": "Text", "fields": { "size": 20 } } ] } ] })";

// Blocks nest a further template: "endingTitlePrefab" names templates/ending-title, so that file
// has to be served as well. "endingsContainer" points at a bare object, without a component part,
// as it only serves as the parent of the titles. The tests look up "Icon" and "Titles" by name.
constexpr const char* BlockTemplate = R"({ "objects": [
  { "id": "block", "name": "Block", "layer": "UI", "rect": { "sizeDelta": [600, 84] },
    "components": [ { "type": "SystemEndingsItemPrefab", "fields": { "characterIcon": "#icon/Image",
                      "endingsContainer": "#titles", "endingTitlePrefab": "templates/ending-title" } } ] },
  { "id": "icon", "parent": "block", "name": "Icon", "layer": "UI",
    "rect": { "anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5], "sizeDelta": [84, 0] },
    "components": [ { "type": "Image" } ] },
  { "id": "titles", "parent": "block", "name": "Titles", "layer": "UI",
    "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-100, 0], "anchoredPosition": [50, 0] },
    "components": [ { "type": "VerticalLayoutGroup", "fields": { "childControlWidth": true } } ] } ] })";

// The Button sits on the root and the Text on a child. Tests can so take the Button straight from
// a child of "Titles", while the text has to be searched for below it.
constexpr const char* TitleTemplate = R"({ "objects": [
  { "id": "button", "name": "EndingTitle", "layer": "UI", "rect": { "sizeDelta": [400, 28] },
    "components": [ { "type": "Image" }, { "type": "Button" },
                    { "type": "EndingTitleView", "fields": { "titleText": "#text/Text", "button": "#button/Button" } } ] },
  { "id": "text", "parent": "button", "name": "Text", "layer": "UI",
    "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
    "components": [ { "type": "Text", "fields": { "size": 18 } } ] } ] })";

// Two of the fourteen achievement texts and their comments.
constexpr const char* Texts =
    "Key,Japanese,English\n"
    "AchievementDaikoku10,ダイコクと十の場面,Ten scenes with Daikoku\n"
    "AchievementCommentDaikoku10,台所の主。,Master of the galley.\n";

// Builds the whole screen once per test, with fakes only for the ending and content repositories.
// After the constructor the parts are connected but no system data is loaded; a test that needs
// seen events calls LoadAll on system and then Open.
class AchievementsWorld {
public:
    AchievementsWorld() {
        // The expected strings come from the English column of Texts, so the language is set
        // before anything reads them.
        localize->ChangeLanguage(Language::English);
        // The scene names its view components as strings, so their types must be registered before
        // Load meets them.
        RegisterAchievementViews(harness.Registry());
        harness.AddFile("templates/achievement-row.json", RowTemplate);
        harness.AddFile("templates/ending-block.json", BlockTemplate);
        harness.AddFile("templates/ending-title.json", TitleTemplate);
        for (const char* who : {"player", "daikoku", "ebisu", "benten", "vishamon", "hotei", "fukurokuju", "jurojin"}) {
            // The content is no real picture. The tests compare sprite keys only, so it is enough
            // that a file exists under each key listed in "characterSprites".
            harness.AddFile(std::string("sprites/icons/") + who + ".png", "png");
        }
        harness.AddScene("Common", AchievementsScene);
        scene = harness.Load("Common");
        harness.Step();
        di::Context& context = *scene->GetContext();
        // Plain pointers into the scene's objects, kept for the tests' convenience. They are valid
        // only as long as the scene keeps those objects.
        list = scene->Find("Achievements/List")->Get<AchievementItemContainerView>();
        endings = scene->Find("Achievements/Endings")->Get<SystemEndingsItemContainerView>();
        message = scene->Find("Achievements/Message")->Get<ui::Text>();
        // The views are found by interface: the "bind" entries of the scene place them in its
        // context under these names. Dropping one there would break the matching Resolve here.
        presenter = std::make_shared<AchievementPresenter>(context.Resolve<IAchievementItemContainerView>(),
                                                           context.Resolve<IAchievementMessageView>(),
                                                           context.Resolve<ISystemEndingsItemContainerView>());
        // Daikoku's endings and the first dream: one seen, the others not.
        for (const auto& [key, title] : std::vector<std::pair<EventKey, std::string>>{
                 {EventKey::G_HATSUYUME, "The First Dream"},
                 {EventKey::D_KOWARERUKOTONONAI, "What Cannot Break"},
                 {EventKey::D_HAKAITOSOZO, "Ruin and Making"},
                 {EventKey::D_NORENWAKE, "A Shop of Our Own"}}) {
            // All four endings get a real title although only D_HAKAITOSOZO will count as seen. If
            // the screen gave away an unseen one, its name would appear where the tests expect
            // "？？？".
            contents->Rows[key].Title = title;
        }
        // The text that follows the title in the message line when this ending is tapped.
        endingInfo->Comments[EventKey::D_HAKAITOSOZO] = "Supper for two.";
        useCase = std::make_shared<AchievementUseCase>(system, presenter, endingInfo, contents,
                                                       std::make_shared<AchievementItemRepository>(localize));
        // Comes last, as the use case works through the presenter, and the presenter through the
        // views resolved above.
        useCase->Initialize();
    }
    ~AchievementsWorld() {
        // The reverse of construction: the use case was given the presenter, so it is shut down
        // first. Both are disposed in the destructor's body, before any member is destroyed, so
        // the scene and its views are still there.
        useCase->Dispose();
        presenter->Dispose();
    }

    // The live objects under an object of the screen.
    std::vector<engine::GameObject*> Live(const std::string& path) const {
        // Children of an earlier opening may still be listed after they have been destroyed.
        // Filtering on IsAlive makes the counts speak of what the screen holds now. The path
        // starts at the scene name and has to name an existing object.
        std::vector<engine::GameObject*> live;
        for (const auto& child : harness.Find(path)->Children()) {
            if (child->IsAlive()) {
                live.push_back(child.get());
            }
        }
        return live;
    }
    void Open() {
        // Opening is signalled through the endings view alone, yet the tests expect the
        // achievement rows to be there afterwards too.
        endings->OnOpen();
        harness.Step(2);
    }

    test::EngineHarness harness;
    // Serves Texts under the resource name that LocalizeManager declares, so the real localisation
    // code runs without a file on disk.
    std::shared_ptr<LocalizeManager> localize = std::make_shared<LocalizeManager>(
        std::make_shared<InMemoryTextResources>(std::string(LocalizeManager::ResourceName), Texts));
    std::shared_ptr<SystemDataEntity> system = std::make_shared<SystemDataEntity>();
    std::shared_ptr<fakes::FakeEndingInfoRepository> endingInfo = std::make_shared<fakes::FakeEndingInfoRepository>();
    std::shared_ptr<fakes::FakeEventContentRepository> contents =
        std::make_shared<fakes::FakeEventContentRepository>();
    std::shared_ptr<engine::Scene> scene;
    // Not owned: this and the two pointers below are filled in by the constructor once the scene
    // is loaded.
    AchievementItemContainerView* list = nullptr;
    SystemEndingsItemContainerView* endings = nullptr;
    ui::Text* message = nullptr;
    std::shared_ptr<AchievementPresenter> presenter;
    std::shared_ptr<AchievementUseCase> useCase;
};

std::string TextOf(engine::GameObject* row) {
    // Searches below the object because rows and ending titles both keep their Text on a child.
    // There has to be at least one, as front() may not be called on an empty vector.
    return row->GetInChildren<ui::Text>(false).front()->GetText();
}

// Ten whole events of Daikoku's (his first achievement) and one of his endings.
SystemData SeenByThePlayer() {
    std::vector<EventKey> events;
    // Picks the events by their properties and not by name, so the data stays valid when keys are
    // added, as long as Daikoku has at least ten whole events.
    for (const auto& member : EnumMembers<EventKey>()) {
        const EventKey key = member.value;
        // Parts and sections are skipped because the achievement is about whole events. The size
        // test caps the list at ten, which is enough for the first row and too few for any other:
        // the tests expect the remaining thirteen to stay locked.
        if (EventKeyExtend::GetCharacter(key) == CharacterEnum::Daikoku && !EventKeyExtend::IsPartEvent(key) &&
            !EventKeyExtend::IsSectionEvent(key) && events.size() < 10) {
            events.push_back(key);
        }
    }
    // Endings seen travel in a list of their own, the last argument, apart from the events.
    return SystemData("Taro", 0.5F, 0.5F, events, {EventKey::D_HAKAITOSOZO});
}

TEST(AchievementScreen, ListsTheFourteenAchievementsAndTheEndingsOfEveryone) {
    AchievementsWorld world;
    // Loaded before Open, so the lists are built with these events already seen.
    world.system->LoadAll(SeenByThePlayer());
    world.Open();

    const auto rows = world.Live("Common/Achievements/List");
    ASSERT_EQ(rows.size(), 14U);
    EXPECT_EQ(world.list->RowCount(), 14U);
    EXPECT_EQ(TextOf(rows[0]), "Ten scenes with Daikoku");
    EXPECT_TRUE(rows[0]->Get<ui::Button>()->Interactable());
    // Starts at 1 because row 0 is the one obtained. Texts covers only that row, so the others are
    // checked for their state and not their wording. The message counts rows from 1.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        EXPECT_FALSE(rows[i]->Get<ui::Button>()->Interactable()) << "row " << i + 1;
    }

    // One block per person, the player's first with the first dream.
    const auto blocks = world.Live("Common/Achievements/Endings");
    ASSERT_EQ(blocks.size(), 8U);
    EXPECT_EQ(world.endings->ClickedCollection().size(), 8U);
    // Reads the titles of one block from top to bottom, so the comparisons below check order as
    // well as wording.
    const auto titlesOf = [&](std::size_t block) {
        std::vector<std::string> titles;
        for (const auto& child : blocks[block]->FindChild("Titles")->Children()) {
            titles.push_back(TextOf(child.get()));
        }
        return titles;
    };
    // The player's block holds a single ending, the first dream, which has not been seen.
    EXPECT_EQ(titlesOf(0), std::vector<std::string>{"？？？"});
    // Daikoku's three endings, with only the middle one, D_HAKAITOSOZO, seen. The tap tests rely
    // on this order when they pick index 1 for the seen ending and index 0 for an unseen one.
    EXPECT_EQ(titlesOf(1), (std::vector<std::string>{"？？？", "Ruin and Making", "？？？"}));
    // The character's number is the index into "characterSprites": block 1 shows entry 1 and block
    // 7 the last entry. Reordering that list in the scene would give people the wrong icons.
    EXPECT_EQ(blocks[1]->FindChild("Icon")->Get<ui::Image>()->SpriteKey(), "sprites/icons/daikoku");
    EXPECT_EQ(blocks[7]->FindChild("Icon")->Get<ui::Image>()->SpriteKey(), "sprites/icons/jurojin");
}

TEST(AchievementScreen, TapsShowTheMessagesOfObtainedAchievementsAndSeenEndings) {
    AchievementsWorld world;
    world.system->LoadAll(SeenByThePlayer());
    world.Open();
    const std::string list = "Common/Achievements/List/";

    // All fourteen rows carry the name "Row" from the template; the path leads to the first, which
    // is the one obtained.
    EXPECT_TRUE(world.harness.Tap(list + "Row"));
    EXPECT_EQ(world.message->GetText(), "Master of the galley.");

    // A row not obtained takes no tap; the message stays.
    world.presenter->ShowMessage("");
    const auto rows = world.Live("Common/Achievements/List");
    // Click is called on the button directly, without a tap on the screen, so it is the button's
    // own Interactable state that has to stop it. The line was emptied beforehand, so any message
    // at all would show.
    rows[1]->Get<ui::Button>()->Click();
    EXPECT_EQ(world.message->GetText(), "");

    const auto daikoku = world.Live("Common/Achievements/Endings")[1]->FindChild("Titles")->Children();
    daikoku[1]->Get<ui::Button>()->Click();
    // Put together from two sources: the title from contents, inside the brackets, and the comment
    // from endingInfo after it.
    EXPECT_EQ(world.message->GetText(), "【Ruin and Making】 Supper for two.");
    // An unseen ending's button publishes "？？？", which the rules pass over.
    daikoku[0]->Get<ui::Button>()->Click();
    EXPECT_EQ(world.message->GetText(), "【Ruin and Making】 Supper for two.");
}

TEST(AchievementScreen, ReopeningRebuildsBothListsAndATapCountsOnce) {
    AchievementsWorld world;
    world.system->LoadAll(SeenByThePlayer());
    world.Open();
    world.Open();
    // The second opening has to replace the first: 14 rows and 8 blocks, where adding to them
    // would give 28 and 16.
    EXPECT_EQ(world.Live("Common/Achievements/List").size(), 14U);
    EXPECT_EQ(world.Live("Common/Achievements/Endings").size(), 8U);
    // The collection of click sources must be renewed along with the blocks, or it would hold 16
    // and keep the replaced ones.
    EXPECT_EQ(world.endings->ClickedCollection().size(), 8U);
    // Opening by itself shows no message; only a tap does.
    EXPECT_EQ(world.message->GetText(), "");

    // Declared before the subscription, whose callback writes to it, so it is destroyed after it.
    std::vector<std::string> clicked;
    auto subscription =
        world.presenter->ClickedEndingObservable().Subscribe([&](const std::string& title) { clicked.push_back(title); });
    world.Live("Common/Achievements/Endings")[1]->FindChild("Titles")->Children()[1]->Get<ui::Button>()->Click();
    // Comparing the whole list catches doubles: a title forwarded twice after the second opening
    // would appear here two times.
    EXPECT_EQ(clicked, std::vector<std::string>{"Ruin and Making"});

    world.presenter->ResetItem();
    // The frame lets the removal of rows and blocks settle before they are counted.
    world.harness.Step();
    EXPECT_TRUE(world.Live("Common/Achievements/List").empty());
    EXPECT_TRUE(world.Live("Common/Achievements/Endings").empty());
    EXPECT_TRUE(world.endings->ClickedCollection().empty());
}

TEST(AchievementScreen, ATitleButtonPublishesTheTitleItShowsNow) {
    AchievementsWorld world;
    world.Open();
    // No system data was loaded, so this also relies on the blocks being built for a player who
    // has seen nothing. The title taken is the first one in the third block.
    auto* title = world.Live("Common/Achievements/Endings")[2]->FindChild("Titles")->Children()[0]
                      ->Get<EndingTitleView>();
    std::vector<std::string> clicked;
    auto subscription = title->ClickedObservable().Subscribe([&](const std::string& t) { clicked.push_back(t); });
    // Changed after the button was set up. The click must publish the new text, so the title has
    // to be read at the moment of the click and not stored when the button is connected.
    title->SetTitle("Renamed");
    title->Owner().Get<ui::Button>()->Click();
    EXPECT_EQ(clicked, std::vector<std::string>{"Renamed"});
}

TEST(AchievementScreen, ACharacterWithoutAnIconFailsItsBlock) {
    AchievementsWorld world;
    // The scene lists eight sprites, indexes 0 to 7, so 8 is the first value beyond them.
    EXPECT_THROW(world.endings->Construct(static_cast<CharacterEnum>(8), {"x"}), std::out_of_range);
    // The screen was never opened, so the collection starts out empty and must stay so: a block
    // that fails may not leave its click source behind.
    EXPECT_TRUE(world.endings->ClickedCollection().empty());
}

}  // namespace
}  // namespace vt
