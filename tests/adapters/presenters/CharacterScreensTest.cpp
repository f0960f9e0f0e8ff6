// The character screens: the list lit from the side menu, each character's
// detail page, the reveal advert offered for a row tapped during play, and the
// replay of a row tapped at the title (with the scenario camera's fades).

#include <gtest/gtest.h>

#include <vector>

#include "adapters/presenters/character/CharacterInfoPresenter.hpp"
#include "adapters/presenters/character/CharacterListPresenter.hpp"
#include "adapters/presenters/scenario/ScenarioCameraPresenter.hpp"
#include "adapters/presenters/scenario/ScenarioTitlePresenter.hpp"
#include "domain/EnumTraits.hpp"
#include "rx/CompositeDisposable.hpp"
#include "support/FakeCalls.hpp"
#include "support/presenters/FakeEventCondRewardAdView.hpp"
#include "support/system/FakeLoadedScenes.hpp"

namespace vt::testing {
namespace {

class FakeCharacterListView final : public ICharacterListView {
public:
    // Keeps the colours it was given, and the returned task stays open until the test completes
    // the call.
    fakes::TaskCalls<void, std::map<CharacterEnum, engine::Color>> OpenFromDailyAsyncCalls;
    tasks::Task<> OpenFromDailyAsync(std::map<CharacterEnum, engine::Color> reachable) override {
        return OpenFromDailyAsyncCalls.Invoke(std::move(reachable));
    }
};

class FakeCharacterButtonView final : public ICharacterButtonView {
public:
    // In the initialiser the outer name is the member and the inner one the parameter.
    explicit FakeCharacterButtonView(CharacterEnum character) : character(character) {}
    CharacterEnum character;
    rx::Subject<CharacterEnum> Taps;
    rx::Observable<CharacterEnum> CharacterTypeObservable() const override {
        return Taps.AsObservable();
    }
    CharacterEnum GetCharacter() const override { return character; }
    // The lighting of the buttons is ignored, since these tests look only at taps.
    void SetParticle(bool, engine::Color) override {}
    void Tap() { Taps.OnNext(character); }
};

class FakeEventListItemView final : public IEventListItemView {
public:
    explicit FakeEventListItemView(EventKey key) : key(key) {}
    EventKey key;
    rx::Subject<EventKey> Taps;
    rx::Observable<EventKey> EventKeyObservable() const override { return Taps.AsObservable(); }
    // Publishes the row's own key. Whether that leads to the advert or to a replay is decided by
    // the presenters that listen.
    void Tap() { Taps.OnNext(key); }
};

class FakeCharacterDetailedView final : public ICharacterDetailedView {
public:
    // The three ways of filling and showing the page write to one list, so the order between them
    // can be checked.
    std::vector<std::string> calls;
    // Each event carries the complete new list of rows, not a change to the old one.
    rx::Subject<EventRows> Updates;
    fakes::TaskCalls<void> SetCharacterAsyncCalls;
    fakes::TaskCalls<void> ShowAsyncCalls;

    rx::Observable<EventRows> UpdateObservable() const override { return Updates.AsObservable(); }
    tasks::Task<> SetCharacterAsync(CharacterEnum character, std::string name,
                                    std::string subName) override {
        // Recorded when the call is made, before its task completes, so a test can see that the
        // portrait was requested while it is still loading.
        calls.push_back("character " + EnumName(character) + " " + name + " " + subName);
        return SetCharacterAsyncCalls.Invoke();
    }
    void SetInformation(std::string description, std::vector<ScenarioInfo> infos,
                        std::optional<std::set<EventKey>> reachable,
                        std::optional<std::set<EventKey>> watched) override {
        // Notes the number of rows and whether each set was given, not what the sets hold. An
        // empty set still counts as given: two rows with two empty sets read "information about 2
        // reachable watched", and without sets "information about 2 - -".
        calls.push_back("information " + description + " " + std::to_string(infos.size()) +
                        (reachable ? " reachable" : " -") + (watched ? " watched" : " -"));
    }
    tasks::Task<> ShowAsync() override {
        calls.push_back("show");
        return ShowAsyncCalls.Invoke();
    }
};

class FakeEventSender final : public IEventSender {
public:
    int sent = 0;
    void SendBackCharacterDetailed() override { ++sent; }
};

using fakes::FakeEventCondRewardAdView;

class FakeScenarioTitleView final : public IScenarioTitleView {
public:
    std::vector<std::string> calls;
    void GameStart() override { calls.push_back("start"); }
    void JumpLabel(const std::string& label) override { calls.push_back("jump " + label); }
};

class FakeScenarioCameraView final : public IScenarioCameraView {
public:
    std::vector<std::string> calls;
    // Both directions share these pending calls, so Complete ends the fade that waits, whichever
    // way it goes.
    fakes::TaskCalls<void> fades;
    tasks::Task<> FadeInAsync(float duration) override {
        // The conversion writes six decimals, so a fade of 0.5 is recorded as "in 0.500000".
        calls.push_back("in " + std::to_string(duration));
        return fades.Invoke();
    }
    tasks::Task<> FadeOutAsync(float duration) override {
        calls.push_back("out " + std::to_string(duration));
        return fades.Invoke();
    }
};

// The Common scene's character screens with both presenters that listen to the
// detail page, as the game wires them.
struct CharacterWorld {
    // The presenters are built in the body because the buttons they need are made here first. The
    // members declared further down are already initialised by then.
    CharacterWorld() {
        // The values 1 to 7 are the characters with a page, so button n - 1 belongs to value n.
        for (int c = 1; c <= 7; ++c) {
            buttons.push_back(
                std::make_shared<FakeCharacterButtonView>(static_cast<CharacterEnum>(c)));
        }
        // A vector of fake buttons does not convert to a vector of interfaces, so each pointer is
        // converted by copying the range. Both vectors share the same buttons, and a tap made by
        // the test reaches the presenter.
        std::vector<std::shared_ptr<ICharacterButtonView>> ports(buttons.begin(), buttons.end());
        // Both presenters get the same detail page and the same scenes. Every row tap therefore
        // reaches both, and the scene that is loaded decides which of them acts.
        info = std::make_unique<CharacterInfoPresenter>(ports, sender, detail, advert, scenes);
        title = std::make_unique<ScenarioTitlePresenter>(titleView, detail, scenes);
        info->CharacterTypeObservable()
            .Subscribe([this](CharacterEnum c) { requested.push_back(c); })
            .AddTo(subscriptions);
        title->EventKeyObservable()
            .Subscribe([this](EventKey key) { replays.push_back(key); })
            .AddTo(subscriptions);
    }

    // The page's list is rebuilt with these rows.
    std::vector<std::shared_ptr<FakeEventListItemView>> Rows(std::vector<EventKey> keys) {
        // The same rows are kept in two lists: the interfaces go to the presenters and the fakes
        // go back to the test, which taps them.
        std::vector<std::shared_ptr<FakeEventListItemView>> rows;
        ICharacterDetailedView::EventRows ports;
        for (auto key : keys) {
            rows.push_back(std::make_shared<FakeEventListItemView>(key));
            ports.push_back(rows.back());
        }
        // Published once, after the loop, so the presenters receive the full list in a single
        // update.
        detail->Updates.OnNext(ports);
        return rows;
    }

    std::shared_ptr<fakes::FakeLoadedScenes> scenes = std::make_shared<fakes::FakeLoadedScenes>();
    std::vector<std::shared_ptr<FakeCharacterButtonView>> buttons;
    std::shared_ptr<FakeEventSender> sender = std::make_shared<FakeEventSender>();
    std::shared_ptr<FakeCharacterDetailedView> detail =
        std::make_shared<FakeCharacterDetailedView>();
    std::shared_ptr<FakeEventCondRewardAdView> advert =
        std::make_shared<FakeEventCondRewardAdView>();
    std::shared_ptr<FakeScenarioTitleView> titleView = std::make_shared<FakeScenarioTitleView>();
    std::unique_ptr<CharacterInfoPresenter> info;
    std::unique_ptr<ScenarioTitlePresenter> title;
    std::vector<CharacterEnum> requested;
    std::vector<EventKey> replays;
    // Declared last, so it is destroyed before the presenters it listens to and the lists its
    // callbacks write to.
    rx::CompositeDisposable subscriptions;
};

TEST(CharacterListPresenter, OpensTheListLitInTheGivenColours) {
    auto view = std::make_shared<FakeCharacterListView>();
    CharacterListPresenter presenter(view);
    const std::map<CharacterEnum, engine::Color> lit{
        {CharacterEnum::Benten, engine::Color{1, 0, 0, 1}}};
    auto open = presenter.OpenAsync(lit);
    // The presenter's task follows the view's: it stays open until the list reports that it is
    // done.
    EXPECT_FALSE(open.IsCompleted());
    view->OpenFromDailyAsyncCalls.Complete();
    EXPECT_TRUE(open.IsCompleted());
    // The map holds one character and arrives with that one entry, so the presenter adds no unlit
    // characters.
    EXPECT_EQ(view->OpenFromDailyAsyncCalls.Last().size(), 1U);
}

TEST(CharacterInfoPresenter, EveryCharactersButtonAsksForThatCharactersPage) {
    CharacterWorld world;
    for (const auto& button : world.buttons) {
        button->Tap();
    }
    std::vector<CharacterEnum> all;
    for (int c = 1; c <= 7; ++c) {
        all.push_back(static_cast<CharacterEnum>(c));
    }
    // One request per tap, in the order of the taps. A button wired twice or to another character
    // would break the comparison.
    EXPECT_EQ(world.requested, all);
}

TEST(CharacterInfoPresenter, EachPageIsFilledThenShown) {
    struct Case {
        CharacterEnum character;
        const char* name;
        const char* subName;
        bool fromTitle;
        const char* information;
    };
    // The cases alternate between the title and play, and some have no second name. A page opened
    // from the title has no sets and so expects " - -", while one opened during play expects "
    // reachable watched".
    const Case cases[] = {
        {CharacterEnum::Daikoku, "大黒", "Daikoku", false, "information about 2 reachable watched"},
        {CharacterEnum::Ebisu, "Ebisu", "", true, "information about 2 - -"},
        {CharacterEnum::Benten, "弁天", "Benten", false, "information about 2 reachable watched"},
        {CharacterEnum::Vishamon, "Vishamon", "", true, "information about 2 - -"},
        {CharacterEnum::Hotei, "布袋", "Hotei", false, "information about 2 reachable watched"},
        {CharacterEnum::Fukurokuju, "福禄寿", "Fukurokuju", true, "information about 2 - -"},
        {CharacterEnum::Jurojin, "Jurojin", "", false, "information about 2 reachable watched"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.character));
        CharacterWorld world;
        std::optional<std::set<EventKey>> reachable;
        std::optional<std::set<EventKey>> watched;
        // The sets are given but left empty, because the view notes only their presence. At the
        // title they stay without a value, which is not the same as empty.
        if (!c.fromTitle) {
            reachable = std::set<EventKey>{};
            watched = std::set<EventKey>{};
        }
        auto show =
            world.info->ShowDetailedViewAsync(c.character, c.name, c.subName, "about",
                                              {ScenarioInfo{}, ScenarioInfo{}}, reachable, watched);
        // The portrait first; the rows only once it is set.
        EXPECT_EQ(world.detail->calls.size(), 1U);
        // Completing the portrait lets the presenter go on to the information and then to
        // ShowAsync. That second call is pending as well, so the whole task is still open.
        world.detail->SetCharacterAsyncCalls.Complete();
        EXPECT_FALSE(show.IsCompleted());
        world.detail->ShowAsyncCalls.Complete();
        EXPECT_TRUE(show.IsCompleted());
        // The exact list also proves that no step was repeated. For the first case it reads
        // "character Daikoku 大黒 Daikoku", the information line and "show".
        EXPECT_EQ(world.detail->calls,
                  std::vector<std::string>({std::string("character ") + EnumName(c.character) +
                                                " " + c.name + " " + c.subName,
                                            c.information, "show"}));
    }
}

TEST(CharacterInfoPresenter, ARowTappedDuringPlayOffersTheRevealAdvertAndTheRewardRebuildsThePage) {
    CharacterWorld world;
    // With the game playing, the tap belongs to the advert. The title's presenter hears the same
    // tap and must stay quiet, which the empty replays confirm.
    world.scenes->SceneCount = fakes::FakeLoadedScenes::Playing;
    auto rows = world.Rows({EventKey::D_GOCHISO});
    rows[0]->Tap();
    EXPECT_EQ(world.advert->ShowPopupCalls.All(), std::vector<EventKey>({EventKey::D_GOCHISO}));
    EXPECT_TRUE(world.replays.empty());
    // The reward names an event, but a page is requested by character, so the presenter looks up
    // whose event it is: D_GOCHISO gives Daikoku. The request arrives on the same stream as a tap
    // on a character button.
    world.advert->ShowAdSubject.OnNext(EventKey::D_GOCHISO);
    EXPECT_EQ(world.requested, std::vector<CharacterEnum>({CharacterEnum::Daikoku}));
}

TEST(CharacterInfoPresenter, TheConditionCheckAndTheMuteAreTheAdvertsOwn) {
    CharacterWorld world;
    // The answers are used in the order they are queued. The same event is asked about twice with
    // different answers, so a presenter that remembered the first one would fail.
    world.advert->IsWithinOneHourOfWatchingAsyncCalls.Enqueue(true);
    world.advert->IsWithinOneHourOfWatchingAsyncCalls.Enqueue(false);
    auto first = world.info->CanShowCondAsync(EventKey::D_GOCHISO);
    auto second = world.info->CanShowCondAsync(EventKey::D_GOCHISO);
    EXPECT_TRUE(first.Result());
    EXPECT_FALSE(second.Result());
    std::vector<bool> mutes;
    world.info->MuteObservable()
        .Subscribe([&](bool m) { mutes.push_back(m); })
        .AddTo(world.subscriptions);
    // Both values are sent, so the test notices a presenter that passes on only the start of the
    // mute.
    world.advert->MuteSubject.OnNext(true);
    world.advert->MuteSubject.OnNext(false);
    EXPECT_EQ(mutes, std::vector<bool>({true, false}));
    world.info->SendMessageBack();
    EXPECT_EQ(world.sender->sent, 1);
}

TEST(ScenarioTitlePresenter, ARowTappedAtTheTitleStartsAReplayOnceAndOnlyAtTheTitle) {
    CharacterWorld world;
    world.scenes->SceneCount = fakes::FakeLoadedScenes::Title;
    auto old = world.Rows({EventKey::D_GOCHISO});
    // The second list replaces the first on the same page, so the presenter has to change over to
    // the new rows.
    auto rows = world.Rows({EventKey::D_GOCHISO, EventKey::E_TSURUMONO});
    // Releases only the test's own hold on the old rows. The presenter must not depend on them any
    // longer.
    old.clear();  // rows of the old list are gone
    rows[1]->Tap();
    // Exactly one entry: the tapped row is listened to once, even though the list was built twice.
    EXPECT_EQ(world.replays, std::vector<EventKey>({EventKey::E_TSURUMONO}));
    // The other presenter hears this tap as well, but at the title it must not offer the advert.
    EXPECT_TRUE(world.advert->ShowPopupCalls.Empty());

    world.scenes->SceneCount = fakes::FakeLoadedScenes::Playing;
    // The same row is tapped again with only the scene changed, so the unchanged count shows that
    // the scene is checked at the tap and not when the list is built.
    rows[1]->Tap();
    EXPECT_EQ(world.replays.size(), 1U);

    world.title->GameStart();
    world.title->JumpLabel("EndingSelect");
    EXPECT_EQ(world.titleView->calls, std::vector<std::string>({"start", "jump EndingSelect"}));
    world.title->Dispose();
    // The scene goes back to the title, where a tap would normally start a replay. The silence
    // that follows can then come only from Dispose.
    world.scenes->SceneCount = fakes::FakeLoadedScenes::Title;
    rows[0]->Tap();
    EXPECT_EQ(world.replays.size(), 1U);
}

TEST(ScenarioCameraPresenter, FadesAndRepeatsTheLastDirectionAtOnce) {
    auto view = std::make_shared<FakeScenarioCameraView>();
    ScenarioCameraPresenter presenter(view);
    // Fades finish at once in the first half, so the calls can be checked without completing each
    // one.
    view->fades.CompleteAtOnce();
    presenter.ResetTransition();  // before any fade: uncovered
    auto fade = presenter.TransitionSpriteCameraAsync(Fade::In, 0.5F);
    EXPECT_TRUE(fade.IsCompleted());
    // Repeats the last direction with a duration of zero: after a fade in of 0.5 it sends "in
    // 0.000000". Before any fade the direction was out, hence the first entry of the expected
    // list.
    presenter.ResetTransition();
    EXPECT_EQ(view->calls,
              std::vector<std::string>({"out 0.000000", "in 0.500000", "in 0.000000"}));

    // Switches back to pending fades, to show that the presenter's task waits for the view and
    // does not simply return finished.
    view->fades.CompleteLater();
    auto slow = presenter.TransitionSpriteCameraAsync(Fade::Out, 1.0F);
    EXPECT_FALSE(slow.IsCompleted());
    view->fades.Complete();
    EXPECT_TRUE(slow.IsCompleted());
}

}  // namespace
}  // namespace vt::testing
