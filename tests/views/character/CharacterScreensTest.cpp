// The character screens on their real views: the list opened from the side
// menu, a portrait tapped, the detail page filled by the real rules and
// presenters, its rows in play and from the title, and the message back.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "../ViewFixtures.hpp"
#include "adapters/presenters/ads/IEventCondRewardAdView.hpp"
#include "adapters/presenters/character/CharacterInfoPresenter.hpp"
#include "adapters/presenters/character/CharacterListPresenter.hpp"
#include "domain/ColorUtil.hpp"
#include "domain/ITextResourceReader.hpp"
#include "domain/LocalizeManager.hpp"
#include "domain/SystemData.hpp"
#include "domain/entities/EventEntity.hpp"
#include "domain/entities/SystemDataEntity.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "support/FakeCalls.hpp"
#include "support/repositories/FakeCharacterInfoRepository.hpp"
#include "support/repositories/FakeEventContentRepository.hpp"
#include "support/system/FakeLoadedScenes.hpp"
#include "ui/kit/BlinkCanvasGroup.hpp"
#include "ui/kit/ImageOutline.hpp"
#include "ui/layout/RectTransform.hpp"
#include "ui/views/UiView.hpp"
#include "ui/widgets/Button.hpp"
#include "ui/widgets/Image.hpp"
#include "ui/widgets/Text.hpp"
#include "usecases/screens/CharacterInfoUseCase.hpp"
#include "views/character/CharacterButtonView.hpp"
#include "views/character/CharacterDetailedView.hpp"
#include "views/character/CharacterViews.hpp"
#include "views/character/EventListItemView.hpp"
#include "views/character/SectionButtonPrefab.hpp"

namespace vt {
namespace {

using namespace std::chrono_literals;

// Both prefixes end in a slash so that a child's name can be added directly. The pages themselves
// are looked up by their full path without one.
const std::string List = "Common/Canvas/CharacterList/";
const std::string Detail = "Common/Canvas/Detail/";
const std::string Hidden = EventListItemView::HiddenText;

// Stands in for the advert popup. It records which event a popup was shown for, gives the answer a
// test has chosen to the question whether an advert was watched, and lets a test send the view's
// signals through its public subjects.
class FakeEventCondRewardAdView final : public IEventCondRewardAdView {
public:
    rx::Subject<bool> MuteSubject;
    rx::Subject<EventKey> ShowAdSubject;
    fakes::TaskCalls<bool, EventKey> IsWithinOneHourOfWatchingAsyncCalls;
    fakes::CallLog<EventKey> ShowPopupCalls;

    tasks::Task<bool> IsWithinOneHourOfWatchingAsync(EventKey eventKey) override {
        // The answer is whatever the test has set on the call object. The fixture begins with
        // false, so unseen conditions stay hidden until a test changes it.
        return IsWithinOneHourOfWatchingAsyncCalls.Invoke(eventKey);
    }
    void ShowPopup(EventKey key) override { ShowPopupCalls.Record(key); }
    void LoadAd(const std::string&) override {}
    rx::Observable<EventKey> ShowAdObservable() const override { return ShowAdSubject.AsObservable(); }
    rx::Observable<bool> MuteObservable() const override { return MuteSubject.AsObservable(); }
};

// Runs the real views, presenters and use case against fake repositories, scenes and advert. A
// test sets the fakes first and then opens a page, as the page takes its contents from them when
// it is built.
class CharacterWorld {
public:
    // The view types and pictures come before the load because the scene refers to them. The
    // presenters come after it because they resolve their views from the scene's context, and the
    // use case is started last, when the repositories are filled.
    CharacterWorld() {
        localize->ChangeLanguage(Language::English);
        RegisterCharacterViews(harness.Registry());
        test::AddFixtureFiles(harness, "character");
        // Eight characters with an icon and a normal portrait each, sixteen pictures in all. The
        // player is among them although the list has no button for that character.
        for (const char* who : {"player", "daikoku", "ebisu", "benten", "vishamon", "hotei", "fukurokuju", "jurojin"}) {
            test::AddPictures(harness, {std::string("sprites/icons/") + who,
                                        std::string("sprites/portraits/") + who + "/normal"});
        }
        common = harness.Load("Common");
        harness.Step();
        di::Context& context = *common->GetContext();
        listPresenter = std::make_shared<CharacterListPresenter>(context.Resolve<ICharacterListView>());
        // The list has one button view per character under the same interface, so they are
        // resolved as a group, while the sender and the detail page are single bindings.
        infoPresenter = std::make_shared<CharacterInfoPresenter>(
            context.ResolveAll<ICharacterButtonView>(), context.Resolve<IEventSender>(),
            context.Resolve<ICharacterDetailedView>(), advert, scenes);
        detail = common->Find("Canvas/Detail")->Get<CharacterDetailedView>();

        characters->Ready = true;
        contents->Ready = true;
        characters->Names[CharacterEnum::Ebisu] = "Ebisu";
        characters->Descriptions[CharacterEnum::Ebisu] = "The ship's fisherman.";
        // The order gives the tests their row numbers. The entry that names no event stands
        // fourth, so dropping it moves the last one from index 4 to index 3. The 3 at the end of
        // the second entry is its number of sections.
        characters->ScenarioInfos[CharacterEnum::Ebisu] = {
            ScenarioInfo(201, "E_TSURUMONO", "", "Talk to him on the deck.", "Talk to him on the deck.", 0),
            ScenarioInfo(212, "E_KANNADUKI", "", "In autumn.", "In autumn.", 3),
            ScenarioInfo(290, "E_HINOMIKO", "", "Be his friend.", "Be his friend.", 0),
            ScenarioInfo(0, "NO_SUCH_EVENT", "", "", "", 0),
            ScenarioInfo(292, "E_ANATANOSHIAWASE", "", "Keep your promise.", "Keep your promise.", 0),
        };
        contents->Rows[EventKey::E_TSURUMONO].Title = "The Catch";
        contents->Rows[EventKey::E_KANNADUKI].Title = "The Godless Month";
        contents->Rows[EventKey::E_HINOMIKO].Title = "Child of the Sun";
        contents->Rows[EventKey::E_ANATANOSHIAWASE].Title = "Your Happiness";
        // Three of the four real events count as seen. E_ANATANOSHIAWASE is left out on purpose:
        // it is the row whose title and condition are hidden.
        system->LoadAll(SystemData("Taro", 1, 1, {EventKey::E_TSURUMONO, EventKey::E_KANNADUKI, EventKey::E_HINOMIKO}, {}));
        advert->IsWithinOneHourOfWatchingAsyncCalls.CompleteAtOnce(false);
        useCase = std::make_shared<CharacterInfoUseCase>(event, system, infoPresenter, characters, contents, scenes,
                                                         localize, harness.Scheduler());
        useCase->Initialize();
    }
    // The use case is disposed before the presenter it works through, and both while the scene and
    // its views are still held by the members.
    ~CharacterWorld() {
        useCase->Dispose();
        infoPresenter->Dispose();
    }

    void Run(std::chrono::milliseconds span) {
        // Frames here are 20 ms, so the usual 400 ms are twenty of them. A span that is no
        // multiple of 20 ms is rounded up.
        for (auto spent = 0ms; spent < span; spent += 20ms) {
            harness.Step(1, 20ms);
        }
    }
    // Reads the rows afresh on each call. A page that is built again has new rows, so a test must
    // ask again after a rebuild and not keep the earlier pointers.
    std::vector<engine::GameObject*> Rows() const { return test::LiveChildren(*harness.Find(Detail + "Rows")); }
    static std::string TextOf(engine::GameObject* row, const char* child) {
        // The row must have a child of this name with a Text on it.
        return row->FindChild(child)->Get<ui::Text>()->GetText();
    }
    static engine::Color RowColor(engine::GameObject* row) { return row->Get<ui::Image>()->GetColor(); }
    // Opens Ebisu's page with a tap on his portrait in the list.
    void OpenEbisu() {
        // The list is opened just when it is not showing yet, with no character lit. The tap below
        // needs the portrait on screen.
        if (!harness.Find("Common/Canvas/CharacterList")->Get<ui::UiView>()->IsVisible()) {
            auto open = listPresenter->OpenAsync({});
            Run(400ms);
            ASSERT_TRUE(open.IsCompleted());
        }
        ASSERT_TRUE(harness.Tap(List + "Ebisu"));
        Run(400ms);
        ASSERT_EQ(harness.Find("Common/Canvas/Detail")->Get<ui::UiView>()->State(), ui::UiViewState::Visible);
    }

    test::EngineHarness harness;
    std::shared_ptr<LocalizeManager> localize = std::make_shared<LocalizeManager>(
        std::make_shared<InMemoryTextResources>(std::string(LocalizeManager::ResourceName), "Key,Japanese,English\n"));
    // Takes a reference to the manager above, so it has to stay below `localize`: it is then made
    // after the manager and gone before it. The text table has a header and no rows.
    LocalizeManager::Installation texts{*localize};
    std::shared_ptr<engine::Scene> common;
    std::shared_ptr<FakeEventCondRewardAdView> advert = std::make_shared<FakeEventCondRewardAdView>();
    std::shared_ptr<fakes::FakeLoadedScenes> scenes = std::make_shared<fakes::FakeLoadedScenes>();
    std::shared_ptr<EventEntity> event = std::make_shared<EventEntity>();
    std::shared_ptr<SystemDataEntity> system = std::make_shared<SystemDataEntity>();
    std::shared_ptr<fakes::FakeCharacterInfoRepository> characters =
        std::make_shared<fakes::FakeCharacterInfoRepository>();
    std::shared_ptr<fakes::FakeEventContentRepository> contents =
        std::make_shared<fakes::FakeEventContentRepository>();
    std::shared_ptr<CharacterListPresenter> listPresenter;
    std::shared_ptr<CharacterInfoPresenter> infoPresenter;
    std::shared_ptr<CharacterInfoUseCase> useCase;
    CharacterDetailedView* detail = nullptr;
};

// Opens the list with one pair of character and colour. Ebisu must glow in that colour, and
// Daikoku, who is not in the argument, must stay dark.
TEST(CharacterScreens, TheListLightsTheCharactersWithinReachInTheirRanksColour) {
    CharacterWorld world;
    world.scenes->SceneCount = 4;
    const engine::Color blue = ColorUtil::ConvertHtmlToColor("#2AC3F8");
    auto open = world.listPresenter->OpenAsync({{CharacterEnum::Ebisu, blue}});
    world.Run(400ms);
    ASSERT_TRUE(open.IsCompleted());
    // Reading the result throws if the opening failed. Completion alone would not show that, since
    // a failed task is complete too.
    open.Result();
    engine::GameObject* glow = world.harness.Find(List + "Ebisu/Glow");
    EXPECT_TRUE(glow->ActiveSelf());
    const auto& keys = glow->Get<engine::ParticleSystem>()->ColorOverLifetime().Keys();
    ASSERT_EQ(keys.size(), 2U);
    EXPECT_EQ(keys[0].color, (engine::Color{1, 1, 1, 1}));
    // The gradient goes from white at birth to the rank's colour at a tenth of the particle's
    // life, so the colour shows for most of it.
    EXPECT_FLOAT_EQ(keys[1].time, 0.1F);
    EXPECT_EQ(keys[1].color, blue);
    EXPECT_FALSE(world.harness.Find(List + "Daikoku/Glow")->ActiveSelf());
    // The portraits came with the buttons.
    EXPECT_EQ(world.harness.Find(List + "Hotei")->Get<ui::Image>()->SpriteKey(), "sprites/icons/hotei");

    // A button that goes off takes its glow with it.
    world.harness.Find(List + "Ebisu")->SetActive(false);
    world.harness.Find(List + "Ebisu")->SetActive(true);
    // ActiveSelf is the glow's own flag and does not follow its parent. It is false here because
    // the button's view switched the glow off, so a reused button does not come back with an old
    // glow.
    EXPECT_FALSE(glow->ActiveSelf());
}

TEST(CharacterScreens, ACharacterWithoutAButtonFailsTheOpening) {
    CharacterWorld world;
    // The player has pictures but no button in the list. The error waits in the task and is thrown
    // when the result is read, not by the call.
    auto open = world.listPresenter->OpenAsync({{CharacterEnum::Player, engine::Color{1, 0, 0, 1}}});
    world.Run(400ms);
    ASSERT_TRUE(open.IsCompleted());
    EXPECT_THROW(open.Result(), std::out_of_range);
}

TEST(CharacterScreens, InPlayADetailPageShowsWhatIsWithinReachAndOffersHiddenConditions) {
    CharacterWorld world;
    // Four loaded scenes stand for a game in play, and the test from the title uses two. The page
    // decides by this whether events can be replayed or conditions offered.
    world.scenes->SceneCount = 4;
    // The two reachable events differ in one point: E_TSURUMONO has been seen and
    // E_ANATANOSHIAWASE has not. E_HINOMIKO is put on the map below without being made reachable.
    world.event->SetReachable(EventKey::E_ANATANOSHIAWASE);
    world.event->SetReachable(EventKey::E_TSURUMONO);
    world.event->AddToMap(GameDate(3), EventKey::E_TSURUMONO);
    world.event->AddToMap(GameDate(5), EventKey::E_HINOMIKO);
    world.OpenEbisu();

    EXPECT_EQ(world.harness.Find(Detail + "Name")->Get<ui::Text>()->GetText(), "Ebisu");
    EXPECT_EQ(world.harness.Find(Detail + "SubName")->Get<ui::Text>()->GetText(), "");
    EXPECT_EQ(world.harness.Find(Detail + "Description")->Get<ui::Text>()->GetText(), "The ship's fisherman.");
    EXPECT_EQ(world.harness.Find(Detail + "Portrait")->Get<ui::Image>()->SpriteKey(),
              "sprites/portraits/ebisu/normal");
    const auto rows = world.Rows();
    ASSERT_EQ(rows.size(), 4U);  // the row naming no event is left out
    EXPECT_EQ(CharacterWorld::TextOf(rows[0], "Number"), "200");  // the key 2000 / 10
    EXPECT_EQ(CharacterWorld::TextOf(rows[0], "Title"), "The Catch");
    // This event is unseen and no advert was watched, so title and condition both show the
    // placeholder. The other rows are of seen events.
    EXPECT_EQ(CharacterWorld::TextOf(rows[3], "Title"), Hidden);
    EXPECT_EQ(CharacterWorld::TextOf(rows[3], "Condition"), Hidden);

    // Reachable and watched: it shines and keeps its colour.
    EXPECT_TRUE(rows[0]->FindChild("Shine")->Get<ui::BlinkCanvasGroup>()->Enabled());
    EXPECT_TRUE(rows[0]->Get<ui::ImageOutline>()->Enabled());
    EXPECT_EQ(CharacterWorld::RowColor(rows[0]), (engine::Color{1, 1, 1, 1}));
    // A watched ending is red, not gold; a reachable one is neither.
    EXPECT_EQ(CharacterWorld::RowColor(rows[2]), ColorUtil::ConvertHtmlToColor(EventListItemView::WatchedColorName));
    // The unseen ending keeps the ending's colour, and it shines because it is reachable. The
    // second row was seen but is out of reach, so it does not shine.
    EXPECT_EQ(CharacterWorld::RowColor(rows[3]), ColorUtil::ConvertHtmlToColor(EventListItemView::EndingColorName));
    EXPECT_TRUE(rows[3]->FindChild("Shine")->Get<ui::BlinkCanvasGroup>()->Enabled());
    EXPECT_FALSE(rows[1]->FindChild("Shine")->Get<ui::BlinkCanvasGroup>()->Enabled());

    // Nothing replays in play; only the hidden condition can be tapped, to offer the advert.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(rows[i]->Get<ui::Button>()->Interactable()) << i;
    }
    for (auto* section : test::LiveChildren(*rows[1]->FindChild("Sections"))) {
        EXPECT_FALSE(section->Get<ui::Button>()->Interactable());
    }
    ASSERT_TRUE(world.harness.Tap(Detail + "Rows/EventRow"));  // the first row: not tappable
    EXPECT_TRUE(world.advert->ShowPopupCalls.Empty());
    // The one row that reacts in play. It passes its own key on to the advert view, which is how
    // the view knows whose condition is to be revealed.
    rows[3]->Get<ui::Button>()->Click();
    EXPECT_EQ(world.advert->ShowPopupCalls.All(), std::vector<EventKey>{EventKey::E_ANATANOSHIAWASE});

    // The advert watched, the page is built again and shows the condition.
    world.advert->IsWithinOneHourOfWatchingAsyncCalls.CompleteAtOnce(true);
    world.advert->ShowAdSubject.OnNext(EventKey::E_ANATANOSHIAWASE);
    world.Run(400ms);
    const auto rebuilt = world.Rows();
    ASSERT_EQ(rebuilt.size(), 4U);
    EXPECT_EQ(CharacterWorld::TextOf(rebuilt[3], "Condition"), "Keep your promise.");
    // The advert buys the condition and not the title, which stays hidden until the event has been
    // seen. With nothing left to offer, the row can no longer be tapped.
    EXPECT_EQ(CharacterWorld::TextOf(rebuilt[3], "Title"), Hidden);
    EXPECT_FALSE(rebuilt[3]->Get<ui::Button>()->Interactable());
}

TEST(CharacterScreens, FromTheTitleSeenEventsReplayByRowOrBySection) {
    CharacterWorld world;
    world.scenes->SceneCount = 2;
    std::vector<EventKey> tapped;
    rx::CompositeDisposable listening;
    // Subscribed before the page is opened, so the rows handed over by that build are heard. Each
    // row then gets a subscription of its own, and all of them write to the same list of keys.
    world.detail->UpdateObservable()
        .Subscribe([&](const ICharacterDetailedView::EventRows& rows) {
            for (const auto& row : rows) {
                row->EventKeyObservable().Subscribe([&](EventKey key) { tapped.push_back(key); }).AddTo(listening);
            }
        })
        .AddTo(listening);
    world.OpenEbisu();
    const auto rows = world.Rows();
    ASSERT_EQ(rows.size(), 4U);
    // The same seen ending has the watched colour in play. From the title it keeps the ending's
    // colour, so the watched mark belongs to the play view alone.
    EXPECT_EQ(CharacterWorld::RowColor(rows[2]), ColorUtil::ConvertHtmlToColor(EventListItemView::EndingColorName));

    // A seen event without sections replays from its row; one hidden does not.
    rows[0]->Get<ui::Button>()->Click();
    // The unseen row is clicked too, and the list must still hold one key: no replay, and from the
    // title no advert either.
    rows[3]->Get<ui::Button>()->Click();
    EXPECT_EQ(tapped, std::vector<EventKey>{EventKey::E_TSURUMONO});

    // Sections: a button per section and one for the whole event.
    EXPECT_FALSE(rows[1]->Get<ui::Button>()->Interactable());
    const auto sections = test::LiveChildren(*rows[1]->FindChild("Sections"));
    // Three sections and one button for the whole event. The last is numbered like the others, so
    // it reads "04".
    ASSERT_EQ(sections.size(), 4U);
    const engine::Color blue = ColorUtil::ConvertHtmlToColor(EventListItemView::ColorName);
    for (std::size_t i = 0; i < sections.size(); ++i) {
        EXPECT_EQ(sections[i]->FindChild("Number")->Get<ui::Text>()->GetText(), "0" + std::to_string(i + 1));
        // The colours run from blue towards white in fifths: 0.2 for the first button and 0.8 for
        // the fourth. Dividing by one more than the number of buttons keeps the last from turning
        // fully white.
        const engine::Color expected =
            engine::Color::Lerp(blue, {1, 1, 1, 1}, static_cast<float>(i + 1) / 5.0F);
        EXPECT_EQ(sections[i]->Get<ui::Image>()->GetColor(), expected) << i;
    }
    // Drops the key from the row click above, so that the comparison below sees the section
    // buttons alone.
    tapped.clear();
    for (auto* section : sections) {
        section->Get<ui::Button>()->Click();
    }
    // The order matters: the sections in sequence, then the key of the whole event from the last
    // button.
    EXPECT_EQ(tapped, (std::vector<EventKey>{EventKey::E_KANNADUKI_S01, EventKey::E_KANNADUKI_S02,
                                             EventKey::E_KANNADUKI_S03, EventKey::E_KANNADUKI}));
    // No popup from the title.
    EXPECT_TRUE(world.advert->ShowPopupCalls.Empty());
}

TEST(CharacterScreens, ARowGrowsWithItsConditionText) {
    // The heights fit 110 plus 10 for each full 20 units and 10 for each line break: 45 units give
    // 2, the two breaks 2 more, hence 150. Units are those of UTF-16 and not bytes or characters.
    // The Japanese text is 69 bytes but 23 units, and the last case has 19 characters but 20
    // units.
    const struct {
        std::string text;
        float height;
    } cases[] = {
        {"abc", 110},
        {"", 110},
        {std::string(43, 'x') + "\n\n", 150},        // 45 units, three lines
        {std::string(19, 'x'), 110},                 // under 20 units
        {std::string(20, 'x'), 120},
        {"夜の天秤を三度見たあとで、地下の絵の前に立つ。", 120},  // 23 units
        {std::string(18, 'x') + "\xF0\x9F\x8C\x8A", 120},     // a surrogate pair counts twice
    };
    for (const auto& row : cases) {
        EXPECT_EQ(EventListItemView::RowHeight(row.text), row.height) << row.text;
    }
    CharacterWorld world;
    world.OpenEbisu();
    const auto rows = world.Rows();
    // Checks that the page really applies the height to its rows. The first event has been seen,
    // so its condition is shown in full, and 24 units give 120.
    EXPECT_EQ(ui::RectTransform(*rows[0]).SizeDelta().y, 120);  // "Talk to him on the deck.": 24 units
}

TEST(CharacterScreens, AGlowAskedForBeforeThePortraitArrivesShowsOnceItDoes) {
    CharacterWorld world;
    // A button whose object is not active yet has made nothing: no portrait, no glow.
    world.harness.AddScene("Daily", R"({ "scene": "Daily", "objects": [
      { "id": "late", "name": "Late", "active": false, "components": [ { "type": "Image" },
          { "type": "CharacterButtonView", "fields": { "type": "Hotei", "portrait": "sprites/icons/hotei",
            "image": "#late/Image", "particle": "#glow/ParticleSystem" } } ] },
      { "id": "glow", "parent": "late", "name": "Glow", "active": false,
        "components": [ { "type": "ParticleSystem" } ] } ] })");
    const auto daily = world.harness.Load("Daily");
    ASSERT_NE(daily, nullptr);
    engine::GameObject* late = daily->Find("Late");
    auto* button = late->Get<CharacterButtonView>();
    const engine::Color red = ColorUtil::ConvertHtmlToColor("#991D13");
    // The object is still inactive, so the button has no picture and cannot show the glow yet. It
    // has to remember both the request and the colour, as nobody will ask a second time.
    button->SetParticle(true, red);
    // Ten frames pass without effect. What holds the picture back is the inactive object and not a
    // lack of time.
    world.Run(200ms);
    EXPECT_FALSE(daily->Find("Late/Glow")->ActiveSelf());
    EXPECT_EQ(late->Get<ui::Image>()->SpriteKey(), "");

    late->SetActive(true);
    // Two frames after the object became active, both the picture and the glow must be there.
    world.Run(40ms);
    EXPECT_EQ(late->Get<ui::Image>()->SpriteKey(), "sprites/icons/hotei");
    EXPECT_TRUE(daily->Find("Late/Glow")->ActiveSelf());
    // The last key of the gradient carries the colour asked for earlier, so the glow does not fall
    // back to a default one.
    EXPECT_EQ(daily->Find("Late/Glow")->Get<engine::ParticleSystem>()->ColorOverLifetime().Keys().back().color, red);
    EXPECT_EQ(button->GetCharacter(), CharacterEnum::Hotei);
}

TEST(CharacterScreens, TheMessageBackReopensTheDetailPageAndAPortraitBeyondTheEightFails) {
    CharacterWorld world;
    // The list was never opened here. The message alone must bring up the detail page, the way
    // back after a message was sent.
    world.infoPresenter->SendMessageBack();
    world.Run(400ms);
    EXPECT_EQ(world.harness.Find("Common/Canvas/Detail")->Get<ui::UiView>()->State(), ui::UiViewState::Visible);

    // The eight characters count from 0, so 8 is the first value past them. The call fails without
    // a frame being run, and the error comes out when the result is read.
    auto beyond = world.detail->SetCharacterAsync(static_cast<CharacterEnum>(8), "", "");
    ASSERT_TRUE(beyond.IsCompleted());
    EXPECT_THROW(beyond.Result(), std::out_of_range);
}

}  // namespace
}  // namespace vt
