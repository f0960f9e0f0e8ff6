/*
 * Builds the world in layers: files and pictures first, then the two scenes, the presenters over
 * the scenes' views, and last the rules over the presenters. Tests change the entities and fakes,
 * call Run to let time pass, and read the result from the views or from Music. All parts share the
 * harness's scheduler, so fades, music and rules advance together and only when frames are
 * stepped. The three rule objects also share the audio, scene and transit entities, through which
 * a step in the ending leads to new music or to the title. Members are built in the order they are
 * declared, and that order must be kept.
 */
#pragma once
// The year-end ending on the real screens: the fixture's Common scene (the
// credits and the ending screen) and Scenario scene (the ending choice, the
// music and effects managers) in a headless engine with the null sound device,
// the real ending, audio and title-return rules over the real presenters, and
// recording fakes for the rest of the game (the scenario, the fades, the rooms,
// the title screen). Texts are English.

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "adapters/presenters/audio/AudioPresenter.hpp"
#include "adapters/presenters/ending/EndingPresenter.hpp"
#include "adapters/presenters/ending/EndingSelectPresenter.hpp"
#include "audio/AudioComponents.hpp"
#include "audio/AudioSystem.hpp"
#include "audio/NullAudio.hpp"
#include "audio/SoundManager.hpp"
#include "audio/SoundPlayer.hpp"
#include "di/SignalBus.hpp"
#include "domain/ITextResourceReader.hpp"
#include "domain/LocalizeManager.hpp"
#include "domain/MonthSpritesData.hpp"
#include "domain/entities/AudioEntity.hpp"
#include "domain/entities/EventEntity.hpp"
#include "domain/entities/HpEntity.hpp"
#include "domain/entities/PlayerPositionEntity.hpp"
#include "domain/entities/RelationshipEntity.hpp"
#include "domain/entities/SaveDataEntity.hpp"
#include "domain/entities/SceneEntity.hpp"
#include "domain/entities/SystemDataEntity.hpp"
#include "domain/entities/TimeEntity.hpp"
#include "domain/entities/TransitEntity.hpp"
#include "engine/assets/AssetStore.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "support/commands/FakeCommands.hpp"
#include "support/controllers/FakeAdvDataController.hpp"
#include "support/controllers/FakeAudioController.hpp"
#include "support/engine/EngineHarness.hpp"
#include "support/playthrough/PlayWorld.hpp"
#include "support/presenters/FakeCharacterInfoPresenter.hpp"
#include "support/presenters/FakeEventListInterstitialAdsPresenter.hpp"
#include "support/presenters/FakeEventPresenter.hpp"
#include "support/presenters/FakeRewardAdsPresenter.hpp"
#include "support/presenters/FakeSceneTransitionPresenter.hpp"
#include "support/presenters/FakeSleepInterstitialAdsPresenter.hpp"
#include "support/presenters/FakeTitlePresenter.hpp"
#include "support/repositories/FakeCharacterInfoRepository.hpp"
#include "support/repositories/FakeEndingInfoRepository.hpp"
#include "support/repositories/FakeEventContentRepository.hpp"
#include "support/scenario/ScenarioHarness.hpp"
#include "support/system/FakeLocalClock.hpp"
#include "support/system/PauseRoutes.hpp"
#include "usecases/ending/EndingUseCase.hpp"
#include "usecases/event/TransitUseCase.hpp"
#include "usecases/settings/AudioUseCase.hpp"
#include "views/audio/AudioViews.hpp"
#include "views/audio/BgmPlayer.hpp"
#include "views/audio/SePlayer.hpp"
#include "views/ending/EndCreditRollView.hpp"
#include "views/ending/EndingView.hpp"
#include "views/ending/EndingViews.hpp"
#include "../ViewFixtures.hpp"

namespace vt::test {

// The credit notes and the few texts the screens show.
inline constexpr const char* EndingTexts =
    "Key,Japanese,English\n"
    "Credit0101,物語と設計,Story and Design\n"
    "Credit0102,ヴァントレル制作班,The Vantorel crew\n"
    "Credit0201,絵と音,Pictures and Sound\n"
    "Credit0202,港の工房,The harbour workshop\n"
    "Credit0301,そして,And\n"
    "Credit0302,あなた,You\n";

// The names are what Music returns and what the tests compare. Daily and Title loop until they are
// replaced, while Endroll plays through once.
inline constexpr const char* EndingBgm = R"({ "name": "BGM", "output": "BGM", "sounds": [
  { "name": "Daily", "clips": ["audio/bgm/daily"], "loop": true },
  { "name": "Endroll", "clips": ["audio/bgm/endroll"] },
  { "name": "Title", "clips": ["audio/bgm/title"], "loop": true } ] })";

// Every member is public except the pause routes, so tests can set up and inspect each layer
// directly. Each test makes its own world, and nothing is carried over from one to the next.
class EndingWorld {
public:
    EndingWorld() {
        // Set before the month pictures and the scenes are loaded, so the first text the views
        // read is already English.
        localize->ChangeLanguage(Language::English);
        // The component types have to be registered before the scenes load, since a scene file
        // names its components by type.
        audio::RegisterAudioComponents(harness.Registry());
        RegisterAudioViews(harness.Registry());
        RegisterEndingViews(harness.Registry());
        AddFixtureFiles(harness, "ending");
        harness.AddFile("audio/BGM.sounds.json", EndingBgm);
        // The null device plays no real file, so the length is given here. Forty seconds outlast
        // the whole credits roll, which is over within 22.5 seconds, so the track does not run out
        // under the notes.
        device.SetLength("audio/bgm/endroll", std::chrono::seconds(40));
        // The three ending figures and the seven crew icons that the screens load by key.
        AddPictures(harness, {"sprites/endings/human", "sprites/endings/goddess", "sprites/endings/evil",
                              "sprites/icons/daikoku", "sprites/icons/ebisu", "sprites/icons/benten",
                              "sprites/icons/vishamon", "sprites/icons/hotei", "sprites/icons/fukurokuju",
                              "sprites/icons/jurojin"});
        auto months = std::make_shared<MonthSpritesData>();
        for (int month = 1; month <= 12; ++month) {
            // Pads the month to two digits: 1 gives "sprites/months/en-01" and 12 gives
            // "sprites/months/en-12".
            const std::string key = "sprites/months/en-" + std::string(month < 10 ? "0" : "") + std::to_string(month);
            // The picture has to be in the harness before the next line loads the sprite from it.
            AddPictures(harness, {key});
            months->monthSpriteList.push_back({key, harness.Engine().Assets().LoadSprite(key)});
        }
        // Both project bindings are made before the scenes load, so the scenes' components can be
        // given them.
        harness.Project().BindInstance(months);
        // A shared pointer with an empty owner: it points at the engine inside adv but counts no
        // references and deletes nothing. Adv stays the owner, which is why it must live longer
        // than whatever resolves this binding.
        harness.Project().BindInstance<scenario::ScenarioEngine>(
            std::shared_ptr<scenario::ScenarioEngine>(std::shared_ptr<void>(), &adv.engine));

        common = harness.Load("Common");
        scenarioScene = harness.Load("Scenario");
        // One frame passes before the views are fetched and the presenters are built over them.
        harness.Step();
        // Plain pointers into the loaded scenes, which own the components. They are valid for as
        // long as the scenes are.
        credits = common->Find("Canvas/Credits")->Get<EndCreditRollView>();
        endingView = common->Find("Canvas/Ending")->Get<EndingView>();
        // The presenters come first, because the rules take them as constructor arguments.
        BuildPresenters();
        BuildRules();
    }
    // The rules are disposed first, while the presenters and entities they listen to still exist.
    // The audio system follows by hand: it is declared before the scenes, so left to itself it
    // would be destroyed after them.
    ~EndingWorld() {
        for (const auto& useCase : std::vector<std::shared_ptr<di::IDisposable>>{ending, audioRules, transitRules}) {
            useCase->Dispose();
        }
        system.reset();
    }

    // Runs 20-ms frames for `span`.
    void Run(std::chrono::milliseconds span) {
        for (auto spent = std::chrono::milliseconds(0); spent < span; spent += std::chrono::milliseconds(20)) {
            harness.Step(1, std::chrono::milliseconds(20));
        }
    }
    // What the music manager plays now.
    std::vector<std::string> Music() const {
        std::vector<std::string> playing;
        for (audio::SoundPlayer* player : music->Players()) {
            if (player->InUse()) {
                playing.push_back(player->SoundName());
            }
        }
        return playing;
    }

    // Bound in the engine's project context, so it must outlive the engine.
    scenario::testing::ScenarioHarness adv;
    // Declared ahead of everything that takes its scheduler or its engine in an initialiser below.
    test::EngineHarness harness;
    audio::NullAudio device{harness.Scheduler()};
    // Held by pointer so that the destructor can end it before the other members go.
    std::unique_ptr<audio::AudioSystem> system = std::make_unique<audio::AudioSystem>(harness.Engine(), device);
    std::shared_ptr<LocalizeManager> localize = std::make_shared<LocalizeManager>(
        std::make_shared<InMemoryTextResources>(std::string(LocalizeManager::ResourceName), EndingTexts));
    // Makes localize the source of texts for as long as the world lives. It refers to that object,
    // so it has to be declared after it.
    LocalizeManager::Installation texts{*localize};
    std::shared_ptr<engine::Scene> common;
    std::shared_ptr<engine::Scene> scenarioScene;
    EndCreditRollView* credits = nullptr;
    EndingView* endingView = nullptr;
    // Set in BuildPresenters. Music reads it, so it can't be called before the constructor has
    // finished.
    audio::SoundManager* music = nullptr;

    // The presenters over the views.
    std::shared_ptr<EndingPresenter> endingPresenter;
    std::shared_ptr<EndingSelectPresenter> endingSelectPresenter;
    std::shared_ptr<SePlayer> sePlayer;
    std::shared_ptr<AudioPresenter> audioPresenter;

    // The rules and their world.
    std::shared_ptr<testing::PlayScenes> scenes = std::make_shared<testing::PlayScenes>(
        harness.Scheduler(), std::vector<std::string>{"Common", "Scenario", "PlayersRoom", "Daily"});
    std::shared_ptr<di::SignalBus> signalBus = std::make_shared<di::SignalBus>();
    std::shared_ptr<AudioEntity> audioEntity = std::make_shared<AudioEntity>();
    std::shared_ptr<EventEntity> event = std::make_shared<EventEntity>();
    std::shared_ptr<HpEntity> hp = std::make_shared<HpEntity>();
    std::shared_ptr<PlayerPositionEntity> player = std::make_shared<PlayerPositionEntity>(
        Coordinate(0, 0), GameField(SceneName::PlayersRoom), Direction::Front, InitialPositionData{});
    std::shared_ptr<RelationshipEntity> relationship = std::make_shared<RelationshipEntity>();
    std::shared_ptr<SaveDataEntity> saveData = std::make_shared<SaveDataEntity>();
    std::shared_ptr<SystemDataEntity> systemData = std::make_shared<SystemDataEntity>();
    std::shared_ptr<TimeEntity> time = std::make_shared<TimeEntity>(harness.Scheduler());
    // Not to be confused with scenes, which it wraps: this entity is what the rules change and
    // ask, while scenes keeps the names of what is loaded.
    std::shared_ptr<SceneEntity> scene = std::make_shared<SceneEntity>(scenes);
    // The same scenes object fills both of the first two roles, so a change made through the
    // transit rules shows up in the list the tests read.
    std::shared_ptr<TransitEntity> transit = TransitEntity::Create(scenes, scenes, harness.Scheduler());
    std::shared_ptr<fakes::FakeAdvDataController> advData = std::make_shared<fakes::FakeAdvDataController>();
    std::shared_ptr<fakes::FakeCommandEndingSelect> commandEndingSelect =
        std::make_shared<fakes::FakeCommandEndingSelect>();
    // Its calls wait until a test completes them, which is how a test decides when an event is
    // over.
    std::shared_ptr<fakes::FakeEventPresenter> eventPresenter = std::make_shared<fakes::FakeEventPresenter>();
    std::shared_ptr<fakes::FakeSceneTransitionPresenter> fades =
        std::make_shared<fakes::FakeSceneTransitionPresenter>();
    std::shared_ptr<fakes::FakeCharacterInfoRepository> characterInfo =
        std::make_shared<fakes::FakeCharacterInfoRepository>();
    std::shared_ptr<fakes::FakeEndingInfoRepository> endingInfo = std::make_shared<fakes::FakeEndingInfoRepository>();
    std::shared_ptr<fakes::FakeEventContentRepository> contents =
        std::make_shared<fakes::FakeEventContentRepository>();
    std::shared_ptr<fakes::FakeLocalClock> localClock = std::make_shared<fakes::FakeLocalClock>();
    std::shared_ptr<fakes::FakeTitlePresenter> title = std::make_shared<fakes::FakeTitlePresenter>();
    std::shared_ptr<fakes::FakeAudioController> audioController = std::make_shared<fakes::FakeAudioController>();
    std::shared_ptr<fakes::FakeCharacterInfoPresenter> characterInfoPresenter =
        std::make_shared<fakes::FakeCharacterInfoPresenter>();
    std::shared_ptr<fakes::FakeEventListInterstitialAdsPresenter> replayAds =
        std::make_shared<fakes::FakeEventListInterstitialAdsPresenter>();
    std::shared_ptr<fakes::FakeSleepInterstitialAdsPresenter> sleepAds =
        std::make_shared<fakes::FakeSleepInterstitialAdsPresenter>();
    std::shared_ptr<fakes::FakeRewardAdsPresenter> rewardAds = std::make_shared<fakes::FakeRewardAdsPresenter>();
    // The three rule objects stay empty until BuildRules, the last step of the constructor.
    std::shared_ptr<EndingUseCase> ending;
    std::shared_ptr<AudioUseCase> audioRules;
    std::shared_ptr<TransitUseCase> transitRules;

private:
    // The credits and the ending screen are resolved from the Common scene, the choice buttons and
    // the sound from the Scenario scene. Both must be loaded by now.
    void BuildPresenters() {
        di::Context& commonContext = *common->GetContext();
        di::Context& scenarioContext = *scenarioScene->GetContext();
        endingPresenter = std::make_shared<EndingPresenter>(commonContext.Resolve<IEndCreditRollView>(),
                                                            commonContext.Resolve<IEndingView>());
        // Collects the view of every choice button in the scene, so the presenter can join their
        // picks into one stream.
        endingSelectPresenter =
            std::make_shared<EndingSelectPresenter>(scenarioContext.ResolveAll<IEndingSelectCharacterView>());
        music = scenarioScene->Find("Music")->Get<audio::SoundManager>();
        auto* effects = scenarioScene->Find("Effects")->Get<audio::SoundManager>();
        sePlayer = std::make_shared<SePlayer>(
            engine::ComponentHandle<audio::SoundManager>(effects->Self<audio::SoundManager>()), harness.Scheduler());
        // NoSliders takes the place of the settings screen. The music player is the scene's own,
        // so volume and track changes reach the real sound manager.
        audioPresenter = std::make_shared<AudioPresenter>(std::make_shared<NoSliders>(),
                                                          scenarioContext.Resolve<IBgmPlayer>(), sePlayer);
    }

    // Prepares the fakes and entities first, then builds the rules and starts them. The rules may
    // read this state as soon as they start, so the preparation can't move below Initialize.
    void BuildRules() {
        // Carries pause signals from the bus to the clock and the player. The subscriptions are
        // kept in a member so that they last as long as the world.
        routes = fakes::RoutePauseSignals(*signalBus, {time, player});
        // Fades finish the moment they are asked for, so a change of scene costs the tests no
        // waiting time.
        fades->TransitionAsyncCalls.CompleteAtOnce();
        // The three repositories count as loaded from the start. Tests fill in their rows
        // afterwards, before the ending needs them.
        contents->Ready = true;
        characterInfo->Ready = true;
        endingInfo->Ready = true;
        // Puts the player in the room that is already in the list of loaded scenes, so that entity
        // and list agree.
        scene->ChangeFieldScene(SceneName::PlayersRoom);
        time->Initialize();
        ending = std::make_shared<EndingUseCase>(
            signalBus, audioEntity, event, hp, player, relationship, saveData, systemData, time, transit, advData,
            commandEndingSelect, endingPresenter, endingSelectPresenter, eventPresenter, fades, characterInfo,
            endingInfo, contents, localClock, localize, scene, harness.Scheduler());
        // Gets the same audio and scene entities as the ending rules, which is how a request for
        // music made there reaches the players.
        audioRules = std::make_shared<AudioUseCase>(audioEntity, scene, systemData, audioController, audioPresenter,
                                                    characterInfoPresenter, replayAds, sleepAds, rewardAds);
        transitRules = std::make_shared<TransitUseCase>(audioEntity, transit, title);
        // All three are built before the first one starts, so no rule begins before the others
        // exist.
        ending->Initialize();
        audioRules->Initialize();
        transitRules->Initialize();
    }

    // The settings screen is not part of this world.
    class NoSliders final : public IAudioSliderView {
    public:
        // Volumes sent to the sliders are dropped, since no test here looks at them.
        void SetBgmVolume(float) override {}
        void SetSeVolume(float) override {}
    };

    // Declared last and so destroyed first, while the bus, the clock and the player it connects
    // are still alive.
    std::vector<rx::Subscription> routes;
};

}  // namespace vt::test
