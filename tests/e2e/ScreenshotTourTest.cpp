// A screenshot tour of the whole game in a real window under a virtual
// display: the title, a line of the opening event, the player's room, the
// save screen and the ending, each compared with a golden picture
// (tests/golden/tour-*.png) within a tolerance. The game runs in-process
// against the local backend and the packed content, in Japanese; the debug
// options fix the clock and the weather before a picture and move the year
// on, so the ending comes in seconds instead of twelve days of play.
//
// The test runs itself again under xvfb-run (SDL's software renderer on an
// unaccelerated window surface, the same pixels on every machine) and passes
// when that run passes. VT_UPDATE_GOLDEN=1 rewrites the pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "GameWorld.hpp"
#include "SdlFixtures.hpp"
#include "ads/LocalAdsSdk.hpp"
#include "app/Game.hpp"
#include "data/io/SaveTuple.hpp"
#include "data/io/SaveTupleSettingsStore.hpp"
#include "debug/options/VantorelOptions.hpp"
#include "di/Context.hpp"
#include "domain/Weather.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "storage/UserDataDirectory.hpp"
#include "support/engine/SceneTaps.hpp"
#include "ui/layout/RectTransform.hpp"
#include "ui/views/UiView.hpp"
#include "ui/widgets/InputField.hpp"

namespace vt::e2e {
namespace {

using namespace std::chrono_literals;

void DumpObject(const engine::GameObject& object, const std::string& prefix, std::string& out) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    const std::string path = prefix + "/" + object.Name();
    out += path + "\n";
    for (const auto& child : object.Children()) {
        DumpObject(*child, path, out);
    }
}

// What is on screen, for a failure's message: every active object's path.
std::string ActiveObjects(app::Game& game) {
    std::string out;
    for (const auto& scene : game.Engine().Scenes().Scenes()) {
        for (const auto& root : scene->Roots()) {
            DumpObject(*root, scene->Name(), out);
        }
    }
    return out;
}

constexpr const char* StageWindow = "Scenario/Stage/Window";
constexpr const char* NameDialog = "Event/EventUi/InputDialog";

class Tour {
public:
    Tour() {
        // Japanese, whatever the machine's locale: the pictures show the
        // fallback fonts at work.
        const storage::UserDataDirectory data(world.DataFolder());
        SaveTuple tuple(data);
        SaveTupleSettingsStore store(tuple);
        tasks::Task<> write = store.SetAsync(std::string(SaveTuple::LanguageKey), Language::Japanese);
        EXPECT_TRUE(write.IsCompleted());
    }

    // Steps until `done`, for at most `limit` of game time. Until the title
    // the game keeps in step with real time (the backend answers in real
    // time); after it, play runs as fast as the frames are drawn, 50 ms of
    // game time a frame.
    bool Until(const std::function<bool()>& done, std::chrono::milliseconds limit = 30s) {
        if (!fast) {
            return world.StepUntil(done, limit);
        }
        for (auto spent = 0ms; !done(); spent += FastFrame) {
            if (spent > limit || !world.Game().Frame(FastFrame)) {
                return done();
            }
        }
        return true;
    }
    static constexpr std::chrono::milliseconds FastFrame{50};
    bool fast = false;
    std::string Screen() { return ActiveObjects(world.Game()); }
    debug::VantorelOptions& Options() {
        return *world.Game().Common()->GetContext()->Resolve<debug::VantorelOptions>();
    }
    engine::GameObject* Find(const std::string& path) { return test::FindObject(world.Game().Engine(), path); }
    // Off the screen: missing, inactive, or a window fully hidden.
    bool Gone(const std::string& path) {
        engine::GameObject* object = Find(path);
        if (object == nullptr || !object->ActiveInHierarchy()) {
            return true;
        }
        const ui::UiView* view = object->Get<ui::UiView>();
        return view != nullptr && view->State() == ui::UiViewState::NotVisible;
    }

    // One step of play: a choice is answered with `choice`, the name dialog
    // with a name, a line by a tap on the text window, an advert by its close
    // button; false when nothing is waiting.
    bool Advance(const std::string& choice) {
        // The stand-in advert after a night (three nights in ten) is closed
        // as soon as it shows, as a player would close it.
        if (auto adverts = std::dynamic_pointer_cast<ads::LocalAdsSdk>(world.Game().Project().Resolve<ads::IAdsSdk>());
            adverts != nullptr && adverts->ShownAdvert()) {
            return adverts->TapClose();
        }
        if (world.Shown(NameDialog)) {
            if (auto* field = Find(std::string(NameDialog) + "/Panel/Field")->Get<ui::InputField>()) {
                field->SetText("おふく");
            }
            return world.Tap(std::string(NameDialog) + "/Panel/Ok");
        }
        if (world.Shown("Scenario/Stage/Choices/Choice1")) {
            return world.Tap(world.Shown(choice) ? choice : "Scenario/Stage/Choices/Choice1");
        }
        if (world.Shown(StageWindow) && world.Shown(std::string(StageWindow) + "/NextIcon")) {
            return world.Tap(StageWindow);
        }
        return false;
    }
    // Plays on (tapping through lines, answering choices, closing adverts)
    // until `done` has held for `hold` without a break.
    bool PlayUntil(const std::function<bool()>& done, const std::string& choice = "",
                   std::chrono::milliseconds limit = 60s, std::chrono::milliseconds hold = 0ms) {
        // Game time: a few frames between taps, as a reader would leave them.
        constexpr auto Pause = 100ms;
        std::optional<std::chrono::milliseconds> held;
        for (auto spent = 0ms; spent <= limit; spent += Pause) {
            if (done()) {
                held = held.value_or(0ms) + Pause;
                if (*held > hold) {
                    return true;
                }
            } else {
                held.reset();
                Advance(choice);
            }
            Until([] { return false; }, Pause);
        }
        return false;
    }

    // Lets the screen settle, then compares it with its golden picture; the
    // objects at `masked` (what differs from run to run, such as the wall
    // clock's time on a save card) are painted over first.
    void Expect(const std::string& golden, const std::vector<std::string>& masked = {}) {
        Until([] { return false; }, 500ms);
        engine::Image screen = world.Capture();
        ASSERT_EQ(screen.width, 1334) << golden;
        ASSERT_EQ(screen.height, 750) << golden;
        for (const std::string& path : masked) {
            engine::GameObject* object = Find(path);
            ASSERT_NE(object, nullptr) << path;
            PaintOver(screen, ui::RectTransform(*object).ScreenRect());
        }
        test::ExpectMatchesGolden(screen, golden, codec);
    }
    // Screen rectangles have their origin at the lower left, pictures at the top left.
    static void PaintOver(engine::Image& image, const engine::RectF& rect) {
        const int left = std::clamp(static_cast<int>(rect.x), 0, image.width);
        const int right = std::clamp(static_cast<int>(rect.x + rect.width + 1), 0, image.width);
        const int top = std::clamp(image.height - static_cast<int>(rect.y + rect.height + 1), 0, image.height);
        const int bottom = std::clamp(image.height - static_cast<int>(rect.y), 0, image.height);
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                std::uint8_t* pixel = &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4];
                pixel[0] = 255;
                pixel[1] = 0;
                pixel[2] = 255;
                pixel[3] = 255;
            }
        }
    }

    GameWorld world;
    sdl::ImageCodec codec;
};

constexpr const char* InWindow = "VT_TOUR_IN_WINDOW";

TEST(ScreenshotTour, TitleEventLineRoomSaveScreenAndEndingMatchTheirGoldens) {
    if (std::getenv(InWindow) == nullptr) {
        const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
        int status = 0;
        const std::string printed = test::RunInVirtualWindow(
            std::string(InWindow) + "=1 '" + self +
                "' --gtest_filter=ScreenshotTour.TitleEventLineRoomSaveScreenAndEndingMatchTheirGoldens",
            VT_LSAN_SUPPRESSIONS, status);
        EXPECT_EQ(status, 0) << printed;
        EXPECT_NE(printed.find("[  PASSED  ] 1 test"), std::string::npos) << printed;
        return;
    }
    Tour tour;
    app::Game& game = tour.world.StartGame(false);
    ASSERT_FALSE(::testing::Test::HasFailure()) << "the game did not start";

    // First start: the download prompt, the download, the title.
    ASSERT_TRUE(tour.Until([&] { return tour.world.Shown("Common/Boot/BootScreen/DownloadPrompt"); }))
        << tour.Screen();
    ASSERT_TRUE(tour.world.Tap("Common/Boot/BootScreen/DownloadPrompt/Panel/Ok")) << tour.Screen();
    ASSERT_TRUE(tour.Until([&] {
        return game.TitleShown() && tour.world.Shown("Common/Screens/Title") &&
               tour.Gone("Common/Boot/BootScreen/Loading");
    }))
        << tour.Screen();
    tour.Expect("tour-title");
    tour.fast = true;

    // A new game: the opening's first line.
    ASSERT_TRUE(tour.world.Tap("Common/Screens/Title/Start")) << tour.Screen();
    ASSERT_TRUE(tour.Until([&] {
        return tour.world.Shown(StageWindow) && tour.world.Shown(std::string(StageWindow) + "/NextIcon");
    })) << tour.Screen();
    tour.Expect("tour-event-line");

    // Every story event after the opening is marked as played, so none
    // starts on the way and the year ends with the ending for no one.
    for (const auto& flag : debug::VantorelOptions::EventFlags()) {
        if (flag.key != EventKey::G_OPENING_S01) {
            tour.Options().SetEventFlag(flag.key, true);
        }
    }

    // Through the opening (named, resting the first evening) into daily play,
    // until the screen has stayed clear for four seconds: whatever follows the
    // opening at once (the evening visit it leads to, a collapse should the
    // player have no HP left, a night's sleep) is played through first.
    ASSERT_TRUE(tour.PlayUntil(
        [&] {
            return tour.world.Shown("Daily/Menus/MenuButton") && tour.Gone("Common/SceneFade/Cover") &&
                   tour.Gone(StageWindow);
        },
        "Scenario/Stage/Choices/Choice2", 90s, 4s))
        << tour.Screen();
    // The day's weather is drawn at random. The clock is left alone: moving
    // it on would spend HP, and its minutes stay within the tolerance.
    tour.Options().SetWeather(Weather::Type::Sunny);
    tour.Expect("tour-room");

    // The save screen from the side menu.
    ASSERT_TRUE(tour.world.Tap("Daily/Menus/MenuButton")) << tour.Screen();
    ASSERT_TRUE(tour.Until([&] { return tour.world.Shown("Daily/Menus/SideMenu"); })) << tour.Screen();
    ASSERT_TRUE(tour.world.Tap("Daily/Menus/SideMenu/SaveButton")) << tour.Screen();
    ASSERT_TRUE(tour.Until([&] { return tour.world.Shown("Common/Screens/SaveScreen"); })) << tour.Screen();
    // The first automatic slot holds the event's start with the wall clock's
    // time; the second is written every 10 seconds of play, so whether it is
    // filled yet depends on the machine's speed.
    tour.Expect("tour-save", {"Common/Screens/SaveScreen/Slot0/RealTime", "Common/Screens/SaveScreen/Slot0/New",
                              "Common/Screens/SaveScreen/Slot1"});
    ASSERT_TRUE(tour.world.Tap("Common/Screens/SaveScreen/Close")) << tour.Screen();
    ASSERT_TRUE(tour.Until([&] { return tour.Gone("Common/Screens/SaveScreen"); })) << tour.Screen();
    ASSERT_TRUE(tour.world.Tap("Daily/Menus/SideMenu/Close")) << tour.Screen();
    ASSERT_TRUE(tour.Until([&] { return tour.Gone("Daily/Menus/SideMenu"); })) << tour.Screen();

    // The last evening of the year: staying up past midnight ends it.
    debug::VantorelOptions& options = tour.Options();
    for (int day = 0; day < 11; ++day) {
        options.DateIncrement();
        tour.Until([] { return false; }, 50ms);
    }
    options.SetHour(23);
    options.SetMinute(59);
    ASSERT_TRUE(tour.PlayUntil([&] { return tour.world.Shown("Common/Screens/Credits"); }, "", 90s))
        << tour.Screen();
    ASSERT_TRUE(tour.world.Tap("Common/Screens/Credits/Skip")) << tour.Screen();
    ASSERT_TRUE(tour.Until([&] { return tour.world.Shown("Common/Screens/Ending"); })) << tour.Screen();
    tour.Expect("tour-ending", {"Common/Screens/Ending/Date"});
}

}  // namespace
}  // namespace vt::e2e
