// The program's start over a folder of shipped files: where its settings and
// data come from, the stored language applied before any scene, and the
// project-wide context the scenes resolve from. Headless, on the manual clock.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <fstream>
#include <map>
#include <memory>

#include "app/AdvertPanel.hpp"
#include "app/Game.hpp"
#include "ads/IAd.hpp"
#include "ads/LocalAdsSdk.hpp"
#include "data/io/SaveTuple.hpp"
#include "data/io/SaveTupleSettingsStore.hpp"
#include "di/Context.hpp"
#include "domain/LocalizeManager.hpp"
#include "domain/entities/TimeEntity.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/IRenderer.hpp"
#include "ui/UiSystem.hpp"
#include "ui/events/EventSystem.hpp"
#include "ui/events/PointerHandlers.hpp"
#include "ui/widgets/InputField.hpp"
#include "engine/core/GameObject.hpp"
#include "storage/TemporaryDataDirectory.hpp"
#include "storage/UserDataDirectory.hpp"
#include "usecases/ports/system/ILoadedScenes.hpp"

namespace vt::app {
namespace {

namespace fs = std::filesystem;

void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A folder of shipped files: a Common scene with nothing in it, the text
// table and the room-entry table.
struct ShippedFiles {
    storage::TemporaryDataDirectory folder;
    ShippedFiles() {
        WriteFile(folder.Path() / "scenes/Common.scene.json", R"({"scene": "Common", "objects": []})");
        WriteFile(folder.Path() / "text/Localize.csv", "Key,Japanese,English\nOk,はじまり,The beginning\n");
        WriteFile(folder.Path() / "data/InitialPositionData.json", R"({"list": []})");
    }
};

struct StartWorld {
    ShippedFiles shipped;
    storage::TemporaryDataDirectory home;
    std::map<std::string, std::string> variables;

    StartWorld() { variables["VT_DATA_DIR"] = (home.Path() / "data").string(); }
    fs::path Data() const { return home.Path() / "data"; }

    std::unique_ptr<Game> Make() {
        GameOptions options;
        options.headless = true;
        options.localFiles = shipped.folder.Path();
        return std::make_unique<Game>(options, GameClock::Manual, [this](std::string_view name) {
            const auto found = variables.find(std::string(name));
            return found == variables.end() ? std::nullopt : std::optional<std::string>(found->second);
        });
    }
    // Starts and steps until Common is loaded.
    std::unique_ptr<Game> Started() {
        auto game = Make();
        EXPECT_TRUE(game->Start());
        for (int frame = 0; frame < 20 && game->Common() == nullptr; ++frame) {
            EXPECT_TRUE(game->Frame());
        }
        EXPECT_NE(game->Common(), nullptr);
        return game;
    }
};

// Loads `advert` from the stand-in SDK and shows it, a frame after each step;
// `closed` turns true when it is closed.
std::shared_ptr<ads::IAd> ShowAdvert(Game& game, std::shared_ptr<ads::IAd> advert, std::atomic<bool>& closed) {
    ads::AdEvents events;
    events.Closed = [&closed] { closed = true; };
    advert->SetEvents(std::move(events));
    advert->Load({});
    game.Ads().WaitIdle();
    EXPECT_TRUE(game.Frame());
    EXPECT_TRUE(advert->IsLoaded());
    advert->Show();
    game.Ads().WaitIdle();
    EXPECT_TRUE(game.Frame());
    return advert;
}

TEST(GameStartTest, TheSettingsComeFromTheNamedFileOrTheOneBesideTheDataFolderWithTheEnvironmentOverAll) {
    struct Case {
        const char* name;
        bool besideData;      // a settings.json beside the data folder
        bool namedFile;       // a file named by VT_SETTINGS
        bool overrideBase;    // VT_CLOUD_BASE_URL set
        const char* expected;
    };
    const Case cases[] = {
        {"no file: the local backend", false, false, false, "http://127.0.0.1:8931"},
        {"beside the data folder", true, false, false, "http://beside.invalid"},
        {"the named file wins over the one beside", true, true, false, "http://named.invalid"},
        {"the environment wins over any file", true, true, true, "http://environment.invalid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartWorld world;
        if (c.besideData) {
            WriteFile(world.home.Path() / "settings.json", R"({"cloud": {"baseUrl": "http://beside.invalid"}})");
        }
        if (c.namedFile) {
            WriteFile(world.home.Path() / "elsewhere/named.json", R"({"cloud": {"baseUrl": "http://named.invalid"}})");
            world.variables["VT_SETTINGS"] = (world.home.Path() / "elsewhere/named.json").string();
        }
        if (c.overrideBase) {
            world.variables["VT_CLOUD_BASE_URL"] = "http://environment.invalid";
        }
        auto game = world.Make();
        EXPECT_EQ(game->Settings().cloud.baseUrl, c.expected);
        EXPECT_EQ(game->DataDirectory().Path(), world.Data());
    }
}

TEST(GameStartTest, TheStoredLanguageIsInForceBeforeAnySceneLoads) {
    for (const Language stored : {Language::English, Language::Japanese}) {
        SCOPED_TRACE(static_cast<int>(stored));
        StartWorld world;
        {
            const storage::UserDataDirectory data(world.Data());
            SaveTuple tuple(data);
            SaveTupleSettingsStore store(tuple);
            tasks::Task<> write = store.SetAsync(std::string(SaveTuple::LanguageKey), stored);
            ASSERT_TRUE(write.IsCompleted());
            write.Result();
        }
        auto game = world.Make();
        ASSERT_TRUE(game->Start());
        EXPECT_EQ(game->Project().Resolve<LocalizeManager>()->CurrentLanguage(), stored);
        EXPECT_EQ(&LocalizeManager::Current(), game->Project().Resolve<LocalizeManager>().get());
        EXPECT_EQ(LocalizeManager::Current().GetText(LocalizeKey::Ok),
                  stored == Language::English ? "The beginning" : "はじまり");
    }
}

TEST(GameStartTest, CommonLoadsIntoTheProjectContextAndTheGameEndsCleanly) {
    StartWorld world;
    {
        auto game = world.Started();
        ASSERT_NE(game->Common(), nullptr);
        EXPECT_EQ(game->Project().Resolve<ILoadedScenes>()->Count(), 1);
        // The world state lives in the project context, where every scene finds it.
        EXPECT_NE(game->Common()->GetContext()->Resolve<TimeEntity>(), nullptr);
        game->Frame();
    }
    // The text table is handed back when the game goes.
    EXPECT_EQ(LocalizeManager::Current().GetText(LocalizeKey::Ok), "");
}

TEST(GameStartTest, AMissingCommonSceneOrFolderOfFilesStopsTheGame) {
    {
        StartWorld world;
        fs::remove(world.shipped.folder.Path() / "scenes/Common.scene.json");
        auto game = world.Make();
        ASSERT_TRUE(game->Start());
        bool running = true;
        for (int frame = 0; frame < 20 && running; ++frame) {
            running = game->Frame();
        }
        EXPECT_FALSE(running);
        EXPECT_EQ(game->Common(), nullptr);
    }
    {
        StartWorld world;
        GameOptions options;
        options.headless = true;
        options.localFiles = world.home.Path() / "nowhere";
        Game game(options, GameClock::Manual, [](std::string_view) { return std::nullopt; });
        EXPECT_FALSE(game.Start());
        EXPECT_FALSE(game.Frame());
    }
}

// The stand-in SDK's advert is a panel the program draws over the game: a
// player must see it and be able to close it, and no tap on it may reach the
// game beneath.
TEST(GameStartTest, AShownAdvertCoversTheScreenAndOnlyItsCloseButtonClosesIt) {
    StartWorld world;
    auto game = world.Started();
    ads::LocalAdsSdk& sdk = game->Ads();
    int gamePresses = 0;
    const rx::Subscription presses =
        game->Ui().Events().PressObservable().Subscribe([&](const ui::PointerPress&) { ++gamePresses; });
    auto settle = [&] {
        sdk.WaitIdle();
        EXPECT_TRUE(game->Frame());
    };
    auto tap = [&](engine::Vector2 at) {
        game->PostPointer(ui::PointerPhase::Down, 0, at);
        game->PostPointer(ui::PointerPhase::Up, 0, at);
        settle();
    };
    // One pixel of the screen drawn last, origin lower left.
    auto pixel = [&](engine::Vector2 at) {
        const engine::Image image =
            game->Engine().Renderer()->ReadPixels({static_cast<int>(at.x), static_cast<int>(at.y), 1, 1});
        return std::array<int, 3>{image.pixels[0], image.pixels[1], image.pixels[2]};
    };

    std::atomic<bool> closed{false};
    const auto advert = ShowAdvert(*game, sdk.CreateInterstitialAd("interstitial-unit"), closed);
    ASSERT_TRUE(sdk.ShownAdvert().has_value());

    const int width = game->Engine().ScreenWidth();
    const int height = game->Engine().ScreenHeight();
    const engine::RectF close = AdvertPanel::CloseButton(width, height);
    const engine::Vector2 onClose{close.x + close.width / 2, close.y + close.height / 2};
    const engine::Vector2 corner{10, 10};
    const engine::DrawList& list = game->Engine().LastDrawList();
    ASSERT_NE(list.Find(AdvertPanel::ObjectPath), nullptr);
    ASSERT_NE(list.Find(AdvertPanel::CloseButtonPath), nullptr);
    EXPECT_EQ(list.Find(AdvertPanel::ObjectPath)->screenRect.width, static_cast<float>(width));
    EXPECT_NE(list.Find("AdvertPanel/Countdown"), nullptr);
    // The dark backdrop covers the screen; the close button stands out on it.
    const std::array<int, 3> backdrop = pixel(corner);
    const std::array<int, 3> button = pixel(onClose);
    EXPECT_LT(backdrop[0] + backdrop[1] + backdrop[2], 60);
    EXPECT_GT(button[0] + button[1] + button[2], 600);

    // A tap beside the button neither closes the advert nor reaches the game.
    tap({static_cast<float>(width) / 2, static_cast<float>(height) / 2});
    tap(corner);
    EXPECT_TRUE(sdk.ShownAdvert().has_value());
    EXPECT_EQ(gamePresses, 0);

    tap(onClose);
    EXPECT_FALSE(sdk.ShownAdvert().has_value());
    EXPECT_TRUE(closed);
    EXPECT_EQ(gamePresses, 0);
    EXPECT_EQ(game->Engine().LastDrawList().Find(AdvertPanel::ObjectPath), nullptr);

    // With the advert gone the game takes taps again.
    tap(corner);
    EXPECT_EQ(gamePresses, 1);
}

// The test advert speaks the game's language (its texts are rows of the
// text table; a table without them gives the English built in), and the back
// key (Escape on the desktop) closes it, so a player can always leave it;
// while it is up no key reaches the game.
TEST(GameStartTest, AShownAdvertSpeaksTheGamesLanguageAndTheBackKeyClosesIt) {
    const std::string rows =
        "AdvertInterstitial,テスト広告：インタースティシャル,Test advert (table): Interstitial\n"
        "AdvertRewarded,テスト広告：リワード,Test advert (table): Rewarded\n"
        "AdvertSecondsLeft,あと${value}秒,${value} s left\n"
        "AdvertRewardEarned,報酬を獲得しました,Reward earned\n"
        "AdvertFinished,広告は終了しました,Finished\n"
        "AdvertClose,閉じる,Close it\n";
    struct Case {
        const char* name;
        bool tableHasRows;
        Language language;
        const char* title;
        const char* countdown;
        const char* close;
    };
    const Case cases[] = {
        {"Japanese", true, Language::Japanese, "テスト広告：リワード", "あと5秒", "閉じる"},
        {"English", true, Language::English, "Test advert (table): Rewarded", "5 s left", "Close it"},
        {"a table without the rows", false, Language::Japanese, "Test advert: Rewarded", "5 s", "Close"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartWorld world;
        WriteFile(world.shipped.folder.Path() / "text/Localize.csv",
                  "Key,Japanese,English\nOk,はじまり,The beginning\n" + (c.tableHasRows ? rows : std::string()));
        // A text field of the game, chosen for typing, with a word in it.
        WriteFile(world.shipped.folder.Path() / "scenes/Common.scene.json", R"({"scene": "Common", "objects": [
            {"id": "canvas", "name": "Canvas", "layer": "UI", "components": [{"type": "Canvas"}]},
            {"id": "field", "parent": "canvas", "name": "Field", "layer": "UI",
             "components": [{"type": "InputField", "fields": {"text": "abc"}}]}]})");
        auto game = world.Started();
        ASSERT_NE(game->Common(), nullptr);
        game->Project().Resolve<LocalizeManager>()->ChangeLanguage(c.language);
        engine::GameObject* fieldObject = game->Common()->Find("Canvas/Field");
        ASSERT_NE(fieldObject, nullptr);
        game->Ui().Events().SetSelected(fieldObject);
        const ui::InputField& field = *fieldObject->Get<ui::InputField>();
        ads::LocalAdsSdk& sdk = game->Ads();
        const auto settle = [&] {
            sdk.WaitIdle();
            EXPECT_TRUE(game->Frame());
        };

        std::atomic<bool> closed{false};
        const auto advert = ShowAdvert(*game, sdk.CreateRewardedAd("rewarded-unit"), closed);
        ASSERT_TRUE(sdk.ShownAdvert().has_value());
        const engine::DrawList& list = game->Engine().LastDrawList();
        ASSERT_NE(list.Find("AdvertPanel/Title"), nullptr);
        EXPECT_EQ(list.Find("AdvertPanel/Title")->text, c.title);
        EXPECT_EQ(list.Find("AdvertPanel/Countdown")->text, c.countdown);
        EXPECT_EQ(list.Find("AdvertPanel/Close/Label")->text, c.close);
        // Every line stays inside the window, whatever its script.
        for (const char* line : {"AdvertPanel/Title", "AdvertPanel/Countdown", "AdvertPanel/Close/Label"}) {
            const engine::RectF rect = list.Find(line)->screenRect;
            EXPECT_GE(rect.x, 0) << line;
            EXPECT_LE(rect.XMax(), static_cast<float>(game->Engine().ScreenWidth())) << line;
        }

        // Keys other than back are taken and do nothing; back closes it at
        // once, countdown or not.
        game->PostKey(ui::UiKey::Backspace);
        settle();
        EXPECT_TRUE(sdk.ShownAdvert().has_value());
        EXPECT_EQ(field.GetText(), "abc");
        game->PostKey(ui::UiKey::Cancel);
        settle();
        EXPECT_FALSE(sdk.ShownAdvert().has_value());
        EXPECT_TRUE(closed);
        EXPECT_EQ(field.GetText(), "abc");
        EXPECT_EQ(game->Engine().LastDrawList().Find(AdvertPanel::ObjectPath), nullptr);

        // With the advert gone the keys are the game's again.
        game->PostKey(ui::UiKey::Backspace);
        settle();
        EXPECT_EQ(field.GetText(), "ab");
    }
}

}  // namespace
}  // namespace vt::app
