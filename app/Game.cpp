/*
 * Builds the program's objects in dependency order, then runs them one frame at a time. The
 * constructor reads the settings and picks the scheduler; Start() creates the rest and begins
 * loading Common, which finishes during later calls of Frame(). Each frame takes the window's
 * input, runs the engine, checks on that load, and then presents or paces. Parts owns the objects,
 * and many callbacks capture its address, so it sits behind a pointer and stays in place. Window
 * and test input share one path, in which the advert panel is asked before the UI.
 */
#include "app/Game.hpp"

#include <atomic>
#include <thread>

#include <fmt/format.h>

#include "adapters/presenters/ads/RewardAdsPresenter.hpp"
#include "adapters/presenters/loading/LoadingFlow.hpp"
#include "adapters/presenters/title/ITitleView.hpp"
#include "ads/LocalAdsSdk.hpp"
#include "app/AdvertPanel.hpp"
#include "app/DebugBindings.hpp"
#include "app/LocalFiles.hpp"
#include "app/SaveDrill.hpp"
#include "audio/AudioComponents.hpp"
#include "audio/AudioSystem.hpp"
#include "audio/NullAudio.hpp"
#include "data/io/SaveTuple.hpp"
#include "data/io/SaveTupleSettingsStore.hpp"
#include "debug/VantorelDebugConsole.hpp"
#include "di/Context.hpp"
#include "domain/LocalizeManager.hpp"
#include "domain/MonthSpritesData.hpp"
#include "domain/RandomSource.hpp"
#include "engine/assets/AssetStore.hpp"
#include "engine/core/ComponentRegistry.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/EngineComponents.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/device/UrlOpener.hpp"
#include "http/CurlHttpClient.hpp"
#include "log/Log.hpp"
#include "rx/Observable.hpp"
#include "rx/Subscription.hpp"
#include "sdl/ImageCodec.hpp"
#include "sdl/SdlConsoleOverlay.hpp"
#include "sdl/SdlDevice.hpp"
#include "sdl/SdlFontCache.hpp"
#include "sdl/SdlFonts.hpp"
#include "sdl/SdlInput.hpp"
#include "sdl/SdlLibrary.hpp"
#include "sdl/SdlMixerAudio.hpp"
#include "sdl/SdlRenderer.hpp"
#include "sdl/SdlUrlOpener.hpp"
#include "storage/UserDataDirectory.hpp"
#include "tasks/FrameScheduler.hpp"
#include "ui/UiComponents.hpp"
#include "ui/UiSystem.hpp"
#include "ui/events/EventSystem.hpp"
#include "usecases/settings/LanguageUseCase.hpp"
#include "views/boot/StorePage.hpp"
#include "views/shell/DesktopNetworkReachability.hpp"
#include "views/shell/EngineSceneManager.hpp"
#include "views/shell/GeneralInstaller.hpp"
#include "views/shell/PreferredLocaleLanguage.hpp"
#include "views/shell/ShellContent.hpp"
#include "views/shell/SystemLocalClock.hpp"
#include "views/shell/ViewComponents.hpp"

namespace vt::app {

namespace {

// One flag for the process, since the static RequestStop() has no game to reach. It is atomic
// because it may be set from outside the loop's thread.
std::atomic<bool> stopRequested{false};

// 1000 / 16 gives at most about 62 frames a second.
constexpr std::chrono::milliseconds HeadlessFrame{16};

// A shared handle to an object the game owns elsewhere (the context must not
// free it).
template <class T>
std::shared_ptr<T> NotOwned(T& object) {
    // The aliasing constructor with an empty owner: the pointer is valid but the use count is 0. A
    // weak_ptr made from it therefore counts as expired at once, so such an object must be held by
    // shared_ptr or reference.
    return std::shared_ptr<T>(std::shared_ptr<void>(), &object);
}

storage::UserDataDirectory DataDirectoryOf(const settings::Environment& environment) {
    // A variable that is set but empty counts as not set.
    if (const auto path = environment(storage::UserDataDirectory::OverrideVariable); path && !path->empty()) {
        return storage::UserDataDirectory(*path);
    }
    return storage::UserDataDirectory();
}

// The stored language, else the device's; read before any scene so the boot
// screen is already in the player's language. The settings store answers
// from the device's files at once.
Language StoredLanguage(ISettingsStore& store, const IDeviceLanguage& device, tasks::FrameScheduler& scheduler) {
    const Language fallback = LanguageUseCase::DeviceDefault(device);
    tasks::Task<Language> read = store.GetAsync(std::string(SaveTuple::LanguageKey), fallback);
    // Frames of zero length let a pending read finish without moving time on. After three the
    // device's language is used, so a slow store cannot hold up the start.
    for (int i = 0; i < 3 && !read.IsCompleted(); ++i) {
        scheduler.RunFrame(std::chrono::milliseconds(0));
    }
    if (!read.IsCompleted()) {
        return fallback;
    }
    try {
        // Result() rethrows what the read failed with; a stored value that cannot be read must not
        // stop the game.
        return read.Result();
    } catch (const std::exception& error) {
        log::Warning(fmt::format("The stored language could not be read ({}); the device's is used", error.what()));
        return fallback;
    }
}

}  // namespace

// The order of the fields is part of the design: they are destroyed from last to first. The advert
// panel thus goes before the engine, SDK and text table it refers to, and the scheduler goes after
// everything that was built on it. Put a new field after whatever it uses.
struct Game::Parts {
    // The initialisers depend on each other: the data folder is found through the environment, and
    // the settings file through both. Members are initialised in the order they are declared, so
    // those three fields must keep theirs.
    Parts(GameOptions gameOptions, GameClock gameClock, settings::Environment env)
        : options(std::move(gameOptions)),
          clock(gameClock),
          environment(std::move(env)),
          data(DataDirectoryOf(environment)),
          settings(settings::ServiceSettings::Load(settings::ServiceSettings::FilePath(data.Path(), environment),
                                                   environment)) {
        // Frame() casts the scheduler to the real one on this same test, so the two choices must
        // stay in step.
        if (clock == GameClock::Real) {
            scheduler = std::make_unique<tasks::RealFrameScheduler>();
        } else {
            scheduler = std::make_unique<tasks::ManualFrameScheduler>();
        }
    }

    GameOptions options;
    GameClock clock;
    settings::Environment environment;
    storage::UserDataDirectory data;
    settings::ServiceSettings settings;
    std::unique_ptr<tasks::FrameScheduler> scheduler;
    std::unique_ptr<sdl::SdlLibrary> library;
    sdl::ImageCodec codec;
    std::unique_ptr<http::CurlHttpClient> http;
    std::shared_ptr<DesktopNetworkReachability> network;
    std::unique_ptr<ShellContent> content;
    std::unique_ptr<sdl::SdlFontCache> fontCache;
    std::unique_ptr<sdl::SdlFonts> fonts;
    std::unique_ptr<sdl::SdlRenderer> renderer;
    std::unique_ptr<SaveTuple> saveTuple;
    std::shared_ptr<SaveTupleSettingsStore> settingsStore;
    std::shared_ptr<PreferredLocaleLanguage> deviceLanguage;
    std::shared_ptr<LocalizeManager> localize;
    std::unique_ptr<LocalizeManager::Installation> localizeInstallation;
    std::shared_ptr<ads::LocalAdsSdk> ads;
    engine::ComponentRegistry registry;
    std::unique_ptr<di::Context> project;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<ui::UiSystem> ui;
    std::unique_ptr<audio::IAudioBackend> audioBackend;
    std::unique_ptr<audio::AudioSystem> audio;
    // After the UI, so its draw pass comes last: the advert covers everything.
    std::unique_ptr<AdvertPanel> advertPanel;
    sdl::SdlInput input;
    std::unique_ptr<sdl::SdlConsoleOverlay> overlay;
    // Set only while Common is loading; Frame() takes a null here to mean there is nothing left to
    // check.
    std::shared_ptr<engine::SceneOperation> commonLoad;
    std::shared_ptr<engine::Scene> common;
    rx::Subscription titleShown;
    std::unique_ptr<SaveDrill> drill;
    // Goes true the first time the title opens and is not set back.
    bool title = false;
    // Ends the loop for good and turns Run()'s result into 1.
    bool failed = false;
    std::int64_t frames = 0;

    bool Open();
    void BindProject();
    void WhenCommonLoaded();
    void ForwardInput();
    void PostPointer(ui::PointerPhase phase, int pointerId, engine::Vector2 screen);
    void PostKey(ui::UiKey key);
};

// Each step uses objects made by the ones above it, so the order matters. The failure returns all
// come before the engine is made; a null engine is therefore how Frame(), the Post methods and the
// destructor recognise a game that did not open.
bool Game::Parts::Open() {
    library = std::make_unique<sdl::SdlLibrary>(options.headless ? sdl::SdlLibrary::Nothing
                                                                  : sdl::SdlLibrary::Video | sdl::SdlLibrary::Audio);
    if (!library->IsReady()) {
        log::Error(fmt::format("SDL could not start: {}", library->Error()));
        return false;
    }
    // Checked before anything reads content, so a wrong folder gives one clear message.
    if (!std::filesystem::is_directory(options.localFiles)) {
        log::Error(fmt::format("The program's files are not at {} (give --content DIR)", options.localFiles.string()));
        return false;
    }
    http = std::make_unique<http::CurlHttpClient>(*scheduler);
    network = std::make_shared<DesktopNetworkReachability>(settings.network.reachability,
                                                           settings.cloud.ResolvedBaseUrl());
    content = std::make_unique<ShellContent>(*http, *scheduler, *network, settings, data.Path(), options.localFiles,
                                             codec);
    fontCache = std::make_unique<sdl::SdlFontCache>(&content->Source());
    fonts = std::make_unique<sdl::SdlFonts>(*fontCache);
    const sdl::RenderSources sources{&content->Source(), codec, *fontCache};
    // The headless renderer has no window, and a null Window() is what later code tests to skip
    // input, the console overlay and presenting.
    renderer = options.headless ? sdl::SdlRenderer::OpenSoftware(sources)
                                : sdl::SdlRenderer::OpenWindow("Vantorel", sources);
    if (renderer == nullptr) {
        return false;
    }

    saveTuple = std::make_unique<SaveTuple>(data);
    settingsStore = std::make_shared<SaveTupleSettingsStore>(*saveTuple);
    deviceLanguage = std::make_shared<PreferredLocaleLanguage>(&sdl::SdlDevice::PreferredLocales);
    localize = std::make_shared<LocalizeManager>(std::make_shared<AssetTextResources>(content->Source()));
    localizeInstallation = std::make_unique<LocalizeManager::Installation>(*localize);
    // The read may run a few scheduler frames. The engine does not exist yet, so no scene takes
    // part in them.
    localize->ChangeLanguage(StoredLanguage(*settingsStore, *deviceLanguage, *scheduler));
    ads = std::make_shared<ads::LocalAdsSdk>(*scheduler);

    // The component types are registered before any scene is loaded, as scenes name their
    // components by type.
    engine::RegisterEngineComponents(registry);
    ui::RegisterUiComponents(registry);
    audio::RegisterAudioComponents(registry);
    RegisterGameComponents(registry);
    RegisterDebugComponents(registry);

    project = std::make_unique<di::Context>("Project");
    engine = std::make_unique<engine::Engine>(*scheduler, content->Source(), registry);
    engine->SetRenderer(renderer.get());
    // The context is still empty here; BindProject() fills it before the first scene is asked for.
    engine->Scenes().SetProjectContext(project.get());
    ShellInstallerOptions shell;
    shell.monthSprites = std::make_shared<MonthSpritesData>(ReadMonthSpritesData(content->Source(), engine->Assets()));
    // Common's own: the debug console's options, and the boot screen's flow
    // over its widgets (bound by the scene), the fonts and scenes, and this
    // run's content system.
    shell.commonProgramBindings = [this, debug = DebugBindings({*engine, *scheduler, settings, *http, codec})](
                                      di::Context& common) {
        debug(common);
        common.BindFactory<ILoadingView, di::IDisposable>([this](di::Context& c) {
            return std::make_shared<LoadingFlow>(c.Resolve<IBootScreenView>(), c.Resolve<IBootStage>(),
                                                 content->Content(), c.Resolve<ILoadedScenes>(),
                                                 c.Resolve<INetworkReachability>(), c.Resolve<LocalizeManager>(),
                                                 *scheduler);
        });
    };
    // The options are moved away here, so every field must be set above.
    UseShellScenes(engine->Scenes(), *scheduler, std::move(shell));
    ui = std::make_unique<ui::UiSystem>(*engine, *fonts);
    // Without a font list in the content, the UI keeps the fonts it has.
    if (const std::vector<std::string> faces = ReadUiFontStack(content->Source()); !faces.empty()) {
        ui->SetFallbackFonts(faces);
    }
    // Lets the UI's text fields open and close the window's text input; the area is handed on to
    // it.
    ui->SetTextInputListener({[this](engine::RectF area) { input.StartTextInput(area); },
                              [this] { input.StopTextInput(); }});
    if (options.headless) {
        audioBackend = std::make_unique<audio::NullAudio>(*scheduler, &content->Source());
    } else {
        audioBackend = std::make_unique<sdl::SdlMixerAudio>(content->Source());
    }
    audio = std::make_unique<audio::AudioSystem>(*engine, *audioBackend);
    advertPanel = std::make_unique<AdvertPanel>(*engine, *ads, *localize);

    // Comes after the objects it binds have been made and before Common is loaded, whose context
    // resolves from them.
    BindProject();
    if (options.saveDrill) {
        drill = std::make_unique<SaveDrill>();
    }
    // Only starts the load. Frame() watches the operation and calls WhenCommonLoaded() when it is
    // done.
    commonLoad = engine->Scenes().LoadAdditive("Common");
    return true;
}

// What every scene resolves from, before the project-wide installer's own
// bindings: the scene list, the data folder and clock, chance, the text table,
// adverts, content, the network and the device's language; for the debug
// console and the bug reporter, the settings, the HTTP client, the picture
// codec and the settings store; and the browser with the store page.
void Game::Parts::BindProject() {
    // One object serves both interfaces, so the scene list is the same whichever one is asked for.
    auto scenes = std::make_shared<EngineSceneManager>(engine->Scenes());
    project->BindInstance<ISceneManager, ILoadedScenes>(scenes);
    // Members held by value or by unique_ptr are bound through NotOwned, so the context shares
    // them without deleting them; members that are already shared_ptrs are bound as they are.
    project->BindInstance<storage::IDataDirectory>(NotOwned<storage::IDataDirectory>(data));
    project->BindInstance<ILocalClock>(std::make_shared<SystemLocalClock>());
    project->BindInstance<IRandomSource>(std::make_shared<RandomSource>());
    project->BindInstance(localize);
    project->BindInstance<ads::IAdsSdk>(ads);
    // Filled by position: auto save, event condition, weather change. The three ids must keep this
    // order.
    project->BindInstance(std::make_shared<RewardAdUnitIds>(RewardAdUnitIds{settings.ads.autoSaveRewardUnitId,
                                                                            settings.ads.eventConditionRewardUnitId,
                                                                            settings.ads.weatherChangeRewardUnitId}));
    project->BindInstance(content->SharedContent());
    project->BindInstance(NotOwned(*content));
    project->BindInstance<INetworkReachability>(network);
    project->BindInstance<IDeviceLanguage>(deviceLanguage);
    project->BindInstance(NotOwned(settings));
    project->BindInstance<http::IHttpClient>(NotOwned<http::IHttpClient>(*http));
    project->BindInstance<engine::IImageCodec>(NotOwned<engine::IImageCodec>(codec));
    project->BindInstance(NotOwned(*saveTuple));
    project->BindInstance<ISettingsStore>(settingsStore);
    // The support and store pages open in the system browser; headless, the
    // address is only logged.
    if (options.headless) {
        project->BindInstance<engine::IUrlOpener>(std::make_shared<engine::RecordingUrlOpener>());
    } else {
        project->BindInstance<engine::IUrlOpener>(std::make_shared<sdl::SdlUrlOpener>());
    }
    project->BindInstance(std::make_shared<StorePage>(StorePage{settings.store.pageUrl}));
    // The installer is a local: it lives through Build() and is gone when this method returns.
    GeneralInstaller general(engine->Scenes(), *scheduler, ReadInitialPositionData(content->Source()));
    project->Install(general);
    project->Build();
}

void Game::Parts::WhenCommonLoaded() {
    // The scene is taken before the operation is dropped. Dropping it also keeps Frame() from
    // coming here a second time.
    common = commonLoad->GetScene();
    commonLoad.reset();
    log::Info("The Common scene is loaded");
    if (common->GetContext() != nullptr) {
        // Without this view the title flag stays false, and a run that waits for the title ends
        // only by its frame limit or a stop.
        if (auto titleView = common->GetContext()->TryResolve<ITitleView>()) {
            titleShown = titleView->OpenObservable().Subscribe([this](rx::Unit) {
                // The title may open again later in the run; only the first time is logged.
                if (!title) {
                    log::Info("The title screen is shown");
                }
                title = true;
            });
        }
    }
    // The console overlay needs a window to draw in and Common's context to find the console, so
    // headless runs end here.
    if (renderer->Window() == nullptr || common->GetContext() == nullptr) {
        return;
    }
    if (auto console = common->GetContext()->TryResolve<debug::VantorelDebugConsole>()) {
        overlay = std::make_unique<sdl::SdlConsoleOverlay>(*renderer, *console->Console());
        // The filter reads the overlay through this, so it must be cleared before the overlay is
        // destroyed, as ~Game() does.
        input.SetEventFilter([this](const SDL_Event& event) { return overlay->HandleEvent(event); });
    }
}

void Game::Parts::ForwardInput() {
    // Once the window asks to close, the rest of this input is left alone. The current frame still
    // runs to its end, and Frame() then returns false.
    if (!input.Pump(renderer->Window())) {
        stopRequested = true;
        return;
    }
    // Input reaches the UI grouped by kind: all pointers, then keys, then texts.
    for (const sdl::PointerEvent& pointer : input.TakePointers()) {
        switch (pointer.phase) {
            case sdl::PointerEvent::Phase::Down:
                PostPointer(ui::PointerPhase::Down, pointer.pointerId, pointer.screen);
                break;
            case sdl::PointerEvent::Phase::Move:
                PostPointer(ui::PointerPhase::Move, pointer.pointerId, pointer.screen);
                break;
            case sdl::PointerEvent::Phase::Up:
                PostPointer(ui::PointerPhase::Up, pointer.pointerId, pointer.screen);
                break;
        }
    }
    for (const sdl::EditKey key : input.TakeKeys()) {
        // Indexed by the numeric value of sdl::EditKey, so the entries must stand in that enum's
        // order: value 0 gives Backspace and value 7 gives Cancel. A key added there needs its
        // entry here at the same place.
        static constexpr ui::UiKey Keys[] = {ui::UiKey::Backspace, ui::UiKey::Delete, ui::UiKey::Left,
                                             ui::UiKey::Right,     ui::UiKey::Home,   ui::UiKey::End,
                                             ui::UiKey::Submit,    ui::UiKey::Cancel};
        PostKey(Keys[static_cast<int>(key)]);
    }
    for (sdl::TextEvent& text : input.TakeTexts()) {
        // Text has no Take method on the panel: while an advert is up, both finished and
        // half-composed text is dropped here.
        if (advertPanel->Covers()) {
            continue;
        } else if (text.kind == sdl::TextEvent::Kind::Commit) {
            // Committed text is final input, while a composition is the input method's unfinished
            // text, so they reach the UI by separate calls.
            ui->Events().PostText(std::move(text.text));
        } else {
            ui->Events().PostComposition(std::move(text.text));
        }
    }
}

// The advert panel, while an advert is shown, takes the keys before the UI.
void Game::Parts::PostKey(ui::UiKey key) {
    if (!advertPanel->TakeKey(key)) {
        ui->Events().PostKey(key);
    }
}

// The advert panel, while an advert is shown, takes the pointers before the UI.
void Game::Parts::PostPointer(ui::PointerPhase phase, int pointerId, engine::Vector2 screen) {
    if (!advertPanel->TakePointer(phase, pointerId, screen)) {
        ui->Events().PostPointer(phase, pointerId, screen);
    }
}

Game::Game(GameOptions options, GameClock clock, settings::Environment environment)
    : _parts(std::make_unique<Parts>(std::move(options), clock, std::move(environment))) {}

Game::~Game() {
    if (_parts->engine) {
        // The console overlay draws through the renderer and reads the
        // console Common owns: it goes before both.
        _parts->input.SetEventFilter({});
        // The emptied filter can no longer reach the overlay, so it may go now; the remaining
        // parts follow in reverse order of their fields.
        _parts->overlay.reset();
    }
}

bool Game::Start() {
    // A stop left over from an earlier game must not end this one. A stop asked for before Start()
    // is therefore forgotten.
    stopRequested = false;
    if (!_parts->Open()) {
        _parts->failed = true;
        return false;
    }
    return true;
}

bool Game::Frame(std::chrono::milliseconds delta) {
    Parts& parts = *_parts;
    if (parts.failed || parts.engine == nullptr) {
        return false;
    }
    // Headless pacing counts from here, so the frame's own work is included: one that took 5 ms
    // sleeps 11, and one that took 20 does not sleep.
    const auto start = std::chrono::steady_clock::now();
    if (parts.renderer->Window() != nullptr) {
        parts.ForwardInput();
    }
    if (parts.clock == GameClock::Real) {
        // On the real clock the scheduler measures the time itself and delta is ignored; on the
        // manual clock delta is the length of the frame.
        static_cast<tasks::RealFrameScheduler&>(*parts.scheduler).BeginMeasuredFrame();
        parts.engine->RunPhases();
    } else {
        parts.engine->RunFrame(delta);
    }
    ++parts.frames;
    // Runs after the engine's frame, so the drill sees what that frame did, including a title that
    // has just opened.
    if (parts.drill != nullptr) {
        parts.drill->Frame(*parts.engine, *parts.scheduler, parts.title);
    }
    if (parts.commonLoad != nullptr && parts.commonLoad->IsDone()) {
        // Without Common there is nothing to play, so a failed load ends the loop without
        // presenting this frame.
        if (parts.commonLoad->Error()) {
            log::Error("The Common scene could not be loaded; the game stops");
            parts.failed = true;
            return false;
        }
        parts.WhenCommonLoaded();
    }
    if (parts.renderer->Window() != nullptr) {
        parts.renderer->Present();
    } else if (parts.clock == GameClock::Real) {
        // Headless there is no vsync to wait for: keep 60 frames a second.
        std::this_thread::sleep_until(start + HeadlessFrame);
    }
    // Tested after the frame was counted: a limit of 1 runs one whole frame, and a limit of 0 also
    // runs one.
    if (parts.options.frames && parts.frames >= *parts.options.frames) {
        return false;
    }
    // Reaching the title or the frame limit is a normal end: failed stays false and Run() returns
    // 0.
    if (parts.options.untilTitle && parts.title) {
        return false;
    }
    return !stopRequested;
}

int Game::Run() {
    if (!Start()) {
        return 1;
    }
    // Called with the default delta, so a manual clock moves on 16 ms a frame here.
    while (Frame()) {
    }
    // Asked after the loop, because Common can fail to load many frames after Start() succeeded.
    return _parts->failed ? 1 : 0;
}

void Game::PostPointer(ui::PointerPhase phase, int pointerId, engine::Vector2 screen) {
    // Input posted before Start(), or after it failed, is dropped: the panel and the UI do not
    // exist then.
    if (_parts->engine != nullptr) {
        _parts->PostPointer(phase, pointerId, screen);
    }
}

void Game::PostKey(ui::UiKey key) {
    if (_parts->engine != nullptr) {
        _parts->PostKey(key);
    }
}

void Game::RequestStop() {
    // Does nothing but set the flag, which keeps it fit for a signal handler; the loop reads it at
    // the end of a frame.
    stopRequested = true;
}

// The settings, data folder and scheduler exist from construction, so these can be asked for
// before Start().
const settings::ServiceSettings& Game::Settings() const { return _parts->settings; }
const storage::IDataDirectory& Game::DataDirectory() const { return _parts->data; }
// The engine, UI, project context and advert SDK are made by Start(). Their accessors dereference
// without a check, so call them only after it returned true.
engine::Engine& Game::Engine() { return *_parts->engine; }
ui::UiSystem& Game::Ui() { return *_parts->ui; }
di::Context& Game::Project() { return *_parts->project; }
tasks::FrameScheduler& Game::Scheduler() { return *_parts->scheduler; }
ads::LocalAdsSdk& Game::Ads() { return *_parts->ads; }
std::shared_ptr<engine::Scene> Game::Common() const { return _parts->common; }
std::int64_t Game::FrameCount() const { return _parts->frames; }
bool Game::TitleShown() const { return _parts->title; }

}  // namespace vt::app
