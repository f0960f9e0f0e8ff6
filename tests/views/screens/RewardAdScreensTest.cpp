// The rewarded adverts on their real views: the guarded automatic slots of
// the load screen (Common) and the three advert views of the Scenario scene's
// own objects, against the local stand-in advert SDK, the real presenters and
// a booted scenario engine with the two weather labels.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ScreensWorld.hpp"
#include "adapters/presenters/ads/AdTimeStampFormat.hpp"
#include "adapters/presenters/ads/RewardAdsPresenter.hpp"
#include "adapters/presenters/ads/WeatherChangePresenter.hpp"
#include "scenario/SaveRecords.hpp"
#include "scenario/ScenarioEngine.hpp"
#include "support/scenario/MemoryScenarioAssets.hpp"
#include "support/scenario/RecordingPresentation.hpp"
#include "views/rewardad/AutoSaveRewardAdButton.hpp"

namespace vt {
namespace {

using namespace std::chrono_literals;

// Follows rewarded adverts from a tap or a presenter call through the reward to the closed advert,
// and checks what is stored, muted, paused and played on the way. AdvertWorld puts the game's
// advert objects into a small scene, boots a scenario engine on the chapter below and sets two
// presenters over the views. Start does all of this and is needed wherever presenters take part;
// the stamp table only loads the screens. The tests share a fake clock, a value store for the
// watch stamps, and lists that record mute and pause events in order. Run moves the screens, while
// Play also steps the scenario engine.
constexpr const char* Chapter =
    "Command\tArg1\tName\tText\tEnglish\n"
    "*Waiting\n"
    "\t\t恵比寿\t待っている\tWaiting\n"
    "*ChangeWeatherSuccess\n"
    "\t\t恵比寿\t晴れた\tThe sky clears\n"
    "*ChangeWeatherFail\n"
    "\t\t恵比寿\t残念\tNo luck\n";

// The advert objects of the game's Scenario scene and the hint advert's popup
// (which Common holds, for the crew screen and the event list alike), in a
// scene of their own.
std::string AdvertScene() {
    // Both files are the game's real content, so a renamed or moved advert object is noticed here
    // without a copy to keep in step.
    const nlohmann::json game = nlohmann::json::parse(test::ReadContent("scenes/Scenario.scene.json"));
    const nlohmann::json hint = nlohmann::json::parse(test::ReadContent("scenes/Common/45-hint-ad.scene.json"));
    nlohmann::json scene = {{"scene", "Scenario"}, {"resolvesFrom", {"Common"}}, {"objects", nlohmann::json::array()}};
    // The hint popup loses its parent when it is taken out of Common, so this canvas stands in for
    // it. It has to come before the objects that name it as their parent.
    scene["objects"].push_back(
        {{"id", "ads.canvas"},
         {"name", "Adverts"},
         {"layer", "UI"},
         {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}},
         {"components",
          {{{"type", "Canvas"}, {"fields", {{"mode", "Overlay"}, {"sortingOrder", 45}}}},
           {{"type", "CanvasScaler"},
            {"fields", {{"mode", "ScaleWithScreenSize"}, {"reference", {1334, 750}}, {"match", 1}}}}}}});
    // Copied on purpose, because the object is edited and then moved. Only objects directly under
    // "popups" get the new parent; those deeper down keep theirs, which are copied along with
    // them. An object with no parent reads as an empty name and passes unchanged.
    for (auto object : hint["objects"]) {
        if (object.value("parent", "") == "popups") {
            object["parent"] = "ads.canvas";
        }
        scene["objects"].push_back(std::move(object));
    }
    for (const auto& object : game["objects"]) {
        // The id prefix alone decides what is taken, so an advert object named otherwise would be
        // left out of the test scene. Each object needs a string id, as this lookup has no
        // fallback.
        if (object["id"].get<std::string>().starts_with("ads.")) {
            scene["objects"].push_back(object);
        }
    }
    return scene.dump();
}

class AdvertWorld : public test::ScreensWorld {
public:
    // A fill rate of 1 gives every request an advert, and 0 gives none. It is set here, before
    // Start builds the presenter that makes the first requests. The scenario engine is also bound
    // before any scene loads, so the scenes can resolve it.
    explicit AdvertWorld(double fillRate = 1.0) {
        adverts->SetFillRate(fillRate);
        harness.Project().BindInstance(scenario);
        harness.AddScene("Scenario", AdvertScene());
        assets.texts["mem://params"] = "Name\tType\tDefault\n";
        assets.texts["mem://weather"] = Chapter;
    }
    ~AdvertWorld() {
        // Tests that only call Load never build a presenter. Where there is one, it is disposed
        // while the advert service and the views still exist.
        if (presenter) {
            presenter->Dispose();
        }
    }

    // The book is booted before the advert scene loads, so its views meet an engine that is ready.
    // GoogleTest's fatal assertions work only in functions returning void, so this one cannot hand
    // back a result.
    void Start() {
        Load();
        HideBoot();
        auto boot = scenario->BootAsync(scenario::BookSource{"mem://", "params", {"weather"}});
        Run(100);
        ASSERT_TRUE(boot.IsCompleted());
        boot.Result();
        // Kept as a member because the tests resolve views from this scene's own context, not from
        // the one the other screens use.
        stage = harness.Load("Scenario");
        ASSERT_TRUE(stage) << "the advert scene did not load";
        di::Context& context = *stage->GetContext();
        // The unit names are plain test strings. The guarded-slot test compares the shown advert
        // with "auto-save" to prove that the right unit was used.
        presenter = std::make_shared<RewardAdsPresenter>(
            *adverts, harness.Scheduler().MainThread(), context.Resolve<IAutoSaveRewardAdView>(),
            context.Resolve<IEventCondRewardAdView>(), context.Resolve<IWeatherChangeRewardAdView>(),
            RewardAdUnitIds{"auto-save", "event-condition", "weather"});
        // The second presenter works on the same weather view as the first. One deals with the
        // advert, the other with the scenario's labels, and the view is where they meet.
        weather = std::make_shared<WeatherChangePresenter>(context.Resolve<IWeatherChangeRewardAdView>());
        // The lists keep repeats and order, so a test can tell two pauses followed by one release
        // from a simple pair.
        presenter->MuteObservable().Subscribe([this](bool mute) { mutes.push_back(mute); }).AddTo(subscriptions);
        weather->PauseObservable().Subscribe([this](bool pause) { pauses.push_back(pause); }).AddTo(subscriptions);
        weather->CompletedObservable().Subscribe([this](rx::Unit) { ++weatherChanges; }).AddTo(subscriptions);
        // Gives the first advert requests time to come back. The tests tap the watch buttons right
        // after Start and expect them to be enabled.
        Run(200);
    }
    // Frames with the scenario engine's own steps, as its starter adds them.
    void Play(int milliseconds) {
        // The bound is inclusive, so there is one frame more than the division suggests: Play(100)
        // counts 0, 20, 40, 60, 80, 100 and makes six steps, 120 ms in all.
        for (int spent = 0; spent <= milliseconds; spent += 20) {
            // Lets the advert service finish its outstanding work first, so its answers reach this
            // frame whatever the machine's speed.
            adverts->WaitIdle();
            harness.Step(1, 20ms);
            scenario->Update();
            scenario->EndFrame();
        }
    }
    // Looks for the text anywhere in a line, so the tests need not know how the recording lays its
    // lines out.
    bool Transcribed(const std::string& text) const {
        for (const std::string& line : transcript) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    // The popup lives in the advert scene, so this works only after Start.
    ui::UiViewState PopupState() const {
        return harness.Find("Scenario/Adverts/EventConditionAdvert")->Get<ui::UiView>()->State();
    }
    // Written in the same format as the real stamps and counted back from the fake clock. A
    // negative age lands in the future: -30 minutes becomes half an hour from now.
    void StoreStamp(const std::string& key, std::chrono::minutes ago) {
        store->Values[key] = AdTimeStampFormat::Format(clock->Time - ago);
    }

    // Declared before the presentation that writes to it. The presentation, assets and records in
    // turn come before the engine that is built on them.
    std::vector<std::string> transcript;
    scenario::testing::RecordingPresentation presentation{transcript, [] { return 0; }};
    scenario::testing::MemoryScenarioAssets assets;
    scenario::SaveRecords records{*data, {}, [] { return std::chrono::local_seconds{}; }};
    std::shared_ptr<scenario::ScenarioEngine> scenario =
        std::make_shared<scenario::ScenarioEngine>(harness.Scheduler(), presentation, assets, records);
    std::shared_ptr<engine::Scene> stage;
    std::shared_ptr<RewardAdsPresenter> presenter;
    std::shared_ptr<WeatherChangePresenter> weather;
    std::vector<bool> mutes;
    std::vector<bool> pauses;
    int weatherChanges = 0;
    // Last, so it is destroyed first: the subscriptions are gone before the lists and the counter
    // their callbacks write to.
    rx::CompositeDisposable subscriptions;
};

// The number in the guard's name is also the ending of its stamp's key, so AdGuard0 goes with
// "WatchedTimeDate_0" and AdGuard2 with "WatchedTimeDate_2".
constexpr const char* Guard0 = "Screens/LoadScreen/AdGuard0";
constexpr const char* Guard2 = "Screens/LoadScreen/AdGuard2";

TEST(GuardedSlots, AWatchStampUncoversItsSlotOnlyWithinTheHourAfterTheAdvert) {
    struct Case {
        const char* what;
        std::optional<std::chrono::minutes> age;  // none: no stamp stored
        bool open;
    };
    // 1470 minutes is a day and 30 minutes, and 1500 is a day and an hour. By the time of day
    // alone the first would look like half an hour, so these rows fail if the date is ignored.
    // Each row gets a fresh world, so no stamp carries over.
    for (const Case& row : {Case{"30 minutes old", 30min, true}, Case{"just watched", 0min, true},
                            Case{"90 minutes old", 90min, false}, Case{"24 hours 30 minutes old", 1470min, false},
                            Case{"25 hours old", 1500min, false}, Case{"in the future", -30min, false},
                            Case{"never watched", std::nullopt, false}}) {
        AdvertWorld world;
        if (row.age) {
            // Stored before the screens load, so the slots find the stamp as they come up.
            world.StoreStamp("WatchedTimeDate_0", *row.age);
        }
        world.Load();
        world.Run(40);
        EXPECT_EQ(!world.Get<AutoSaveRewardAdButton>(Guard0).IsMasked(), row.open) << row.what;
        // Only slot 0 has a stamp, so an open slot 2 would mean that the slots share a key.
        EXPECT_TRUE(world.Get<AutoSaveRewardAdButton>(Guard2).IsMasked()) << row.what;
    }
    AdvertWorld edited;
    // Text that is not a time counts like no stamp at all: the slot stays covered and loading goes
    // on.
    edited.store->Values["WatchedTimeDate_0"] = std::string("yesterday-ish");
    edited.Load();
    edited.Run(40);
    EXPECT_TRUE(edited.Get<AutoSaveRewardAdButton>(Guard0).IsMasked());
}

TEST(GuardedSlots, WatchingTheAdvertOfASlotUncoversItStoresTheStampAndLoadsTheNextAdvert) {
    AdvertWorld world;
    world.Start();
    EXPECT_TRUE(world.presenter->AdvertsRequested());
    const std::string play = std::string(Guard2) + "/Mask/WatchAd";
    EXPECT_TRUE(world.Get<ui::Button>(play).Interactable());  // an advert is loaded
    world.ShowNow("Screens/LoadScreen");

    ASSERT_TRUE(world.Tap(play));
    world.Run(100);
    ASSERT_TRUE(world.adverts->ShownAdvert());
    EXPECT_EQ(world.adverts->ShownAdvert()->AdUnitId, "auto-save");
    EXPECT_EQ(world.mutes, std::vector<bool>{true});
    world.Run(5200);  // the advert's countdown: the reward
    // The slot opens on the reward, while the advert is still on screen. Closing it later only
    // brings the sound back and asks for the next advert.
    EXPECT_FALSE(world.Get<AutoSaveRewardAdButton>(Guard2).IsMasked());
    EXPECT_TRUE(world.Get<AutoSaveRewardAdButton>(Guard0).IsMasked());
    EXPECT_EQ(std::get<std::string>(world.store->Values.at("WatchedTimeDate_2")),
              AdTimeStampFormat::Format(world.clock->Time));

    // Counted before the close, because the close is what sets off the new request.
    const int loadsBefore = world.adverts->LoadCount();
    ASSERT_TRUE(world.adverts->TapClose());
    world.Run(200);
    EXPECT_EQ(world.mutes, (std::vector<bool>{true, false}));
    EXPECT_GT(world.adverts->LoadCount(), loadsBefore);
    // Read on the other covered slot: its button is usable again too, now that a new advert has
    // arrived.
    EXPECT_TRUE(world.Get<ui::Button>(std::string(Guard0) + "/Mask/WatchAd").Interactable());
}

TEST(EventConditionAdvert, TheRewardStoresTheStampBeforeThePageHearsOfTheEvent) {
    AdvertWorld world;
    world.Start();
    auto view = world.stage->GetContext()->Resolve<IEventCondRewardAdView>();
    std::vector<EventKey> revealed;
    bool stampSeen = false;
    view->ShowAdObservable()
        .Subscribe([&](EventKey key) {
            revealed.push_back(key);
            // Looked up inside the callback, since that is what proves the order. After the run
            // the stamp would be there whichever came first.
            stampSeen = world.store->Values.contains("WatchedTimeDate_E_TSURUMONO");
        })
        .AddTo(world.subscriptions);

    view->ShowPopup(EventKey::E_TSURUMONO);
    world.Run(400);
    EXPECT_EQ(world.PopupState(), ui::UiViewState::Visible);
    ASSERT_TRUE(world.harness.Tap("Scenario/Adverts/EventConditionAdvert/Panel/WatchAd"));
    world.Run(400);
    EXPECT_NE(world.PopupState(), ui::UiViewState::Visible);  // gone as the advert opens
    world.Run(5200);
    EXPECT_EQ(revealed, std::vector<EventKey>{EventKey::E_TSURUMONO});
    EXPECT_TRUE(stampSeen);

    auto within = view->IsWithinOneHourOfWatchingAsync(EventKey::E_TSURUMONO);
    world.Run(20);
    ASSERT_TRUE(within.IsCompleted());
    EXPECT_TRUE(within.Result());
    // The same question for the same event now falls outside the hour, with nothing changed but
    // the clock.
    world.clock->Advance(2h);
    auto later = view->IsWithinOneHourOfWatchingAsync(EventKey::E_TSURUMONO);
    world.Run(20);
    ASSERT_TRUE(later.IsCompleted());
    EXPECT_FALSE(later.Result());
    world.adverts->TapClose();
}

TEST(EventConditionAdvert, AHideOrAShowTurnsThePopupRoundAndItFitsEveryPhoneWindow) {
    AdvertWorld world;
    world.Start();
    auto view = world.stage->GetContext()->Resolve<IEventCondRewardAdView>();
    std::vector<EventKey> revealed;
    view->ShowAdObservable().Subscribe([&](EventKey key) { revealed.push_back(key); }).AddTo(world.subscriptions);

    // Hidden while it still grows in (it takes no taps then): it shrinks back
    // from where it stands.
    view->ShowPopup(EventKey::E_TSURUMONO);
    world.Run(60);
    EXPECT_EQ(world.PopupState(), ui::UiViewState::Showing);
    auto& popup = *world.harness.Find("Scenario/Adverts/EventConditionAdvert")->Get<ui::UiView>();
    // Called on the view itself, because no button can be tapped at this point of the animation.
    popup.Hide();
    world.Run(400);
    EXPECT_EQ(world.PopupState(), ui::UiViewState::NotVisible);
    // Its "No" closes it; asked again while it shrinks away, it comes back.
    view->ShowPopup(EventKey::E_TSURUMONO);
    world.Run(400);
    ASSERT_EQ(world.PopupState(), ui::UiViewState::Visible);
    ASSERT_TRUE(world.harness.Tap("Scenario/Adverts/EventConditionAdvert/Panel/No"));
    // 30 ms is too short for the popup to finish shrinking, so the next request meets it on its
    // way out.
    world.Run(30);
    EXPECT_EQ(world.PopupState(), ui::UiViewState::Hiding);
    view->ShowPopup(EventKey::E_TSURUMONO);
    world.Run(400);
    EXPECT_EQ(world.PopupState(), ui::UiViewState::Visible);
    // Neither the hide nor "No" may give the event away. Only a watched advert does.
    EXPECT_TRUE(revealed.empty());

    for (const auto& [width, height] : {std::pair{1334, 750}, std::pair{2400, 1080}, std::pair{1624, 750}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        world.harness.Engine().SetScreenSize(width, height);
        // One frame lets the layout follow the new window size before the rectangles are measured.
        world.Run(20);
        test::ExpectInsideWindow(*world.harness.Find("Scenario/Adverts/EventConditionAdvert"), "EventConditionAdvert",
                                 width, height);
    }
}

TEST(WeatherAdvert, WithNoAdvertLoadedTheScenarioEndsTheFailureLabelPlaysPausedAndAFreshAdvertIsAskedFor) {
    AdvertWorld world(0.0);
    world.Start();
    // Gives the engine a line to stand on, so the failure label has a running scenario to take
    // over from.
    world.scenario->PlayFromLabel("Waiting");
    world.Play(100);
    const int loadsBefore = world.adverts->LoadCount();

    auto played = world.weather->PlayAdAsync();
    world.Play(200);
    EXPECT_TRUE(world.Transcribed("残念"));
    // Without an advert the task lasts as long as the failure label, which waits for a tap. With
    // one it ends as soon as the advert is shown.
    EXPECT_FALSE(played.IsCompleted());
    EXPECT_EQ(world.pauses, (std::vector<bool>{true, true}));
    world.scenario->Tap();
    world.Play(200);
    ASSERT_TRUE(played.IsCompleted());
    played.Result();
    // Two pause events, but a single release, and that only after the label has been played out.
    EXPECT_EQ(world.pauses, (std::vector<bool>{true, true, false}));
    // The mute is taken back even though no advert ever opened. Otherwise the game would stay
    // silent after a failed try.
    EXPECT_EQ(world.mutes, (std::vector<bool>{true, false}));
    EXPECT_EQ(world.weatherChanges, 0);
    EXPECT_GT(world.adverts->LoadCount(), loadsBefore);
}

TEST(WeatherAdvert, WatchedToTheRewardTheSuccessLabelPlaysTheWeatherChangesOnceAndCloseLetsPlayGoOn) {
    AdvertWorld world;
    world.Start();
    auto played = world.weather->PlayAdAsync();
    world.Play(100);
    ASSERT_TRUE(played.IsCompleted());  // shown: the reward comes later
    EXPECT_TRUE(world.adverts->ShownAdvert());
    // Paused by hand so that the close has something to undo. The success label must play in spite
    // of it, and the engine must be running again after the close.
    world.scenario->Pause();
    // Play and not Run, since the label needs the scenario engine's steps as well as the advert's
    // countdown.
    world.Play(5200);
    EXPECT_TRUE(world.Transcribed("晴れた"));
    EXPECT_EQ(world.weatherChanges, 1);
    ASSERT_TRUE(world.adverts->TapClose());
    world.Play(100);
    EXPECT_FALSE(world.scenario->IsPaused());
    world.scenario->Tap();
    world.Play(200);
    EXPECT_EQ(world.pauses, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(world.mutes.back(), false);
    // Counted again after the close and the tap, to show that neither reports the change a second
    // time.
    EXPECT_EQ(world.weatherChanges, 1);
}

}  // namespace
}  // namespace vt
