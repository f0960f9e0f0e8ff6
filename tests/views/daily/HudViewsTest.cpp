// The free-play HUD and side menu on their real views and scene: what the
// presenters pass shows on screen, the menu opens and closes by taps and each
// of its buttons reaches the rules, pausing takes the buttons away, and the
// layout made for 1334 x 750 scales with the window.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "DailyOverlayWorld.hpp"
#include "domain/Weather.hpp"
#include "ui/layout/RectTransform.hpp"
#include "ui/views/UiView.hpp"
#include "ui/widgets/Button.hpp"
#include "ui/widgets/Image.hpp"
#include "ui/widgets/Text.hpp"
#include "usecases/ports/controllers/ITimeSkipButtonController.hpp"

namespace vt {
namespace {

using namespace std::chrono_literals;
using test::DailyOverlayWorld;

const std::string Clock = std::string(DailyOverlayWorld::Hud) + "Panel/ClockPlate/Clock";
const std::string Month = std::string(DailyOverlayWorld::Hud) + "Panel/Month";
// The trailing underscore keeps the constant apart from the Weather type, which the tests
// construct by name.
const std::string Weather_ = std::string(DailyOverlayWorld::Hud) + "Panel/Weather";
const std::string Hp = std::string(DailyOverlayWorld::Hud) + "Panel/HpTrack/Hp";
const std::string MenuButton = std::string(DailyOverlayWorld::Menus) + "MenuButton";
const std::string SkipButton = std::string(DailyOverlayWorld::Menus) + "TimeSkipButton";
const std::string SideMenu = std::string(DailyOverlayWorld::Menus) + "SideMenu";

// Looks into the last drawn frame, so a change shows up only after a Step. A path that was not
// drawn gives a readable text instead of a null pointer, and the comparison then fails with a
// clear message.
std::string DrawnKey(const DailyOverlayWorld& world, const std::string& path) {
    const engine::DrawCommand* command = world.harness.LastFrame().Find(path);
    return command != nullptr ? command->assetKey : "(not drawn)";
}

TEST(HudViews, ShowWhatTheRulesPassForClockMonthWeatherAndHp) {
    DailyOverlayWorld world;
    world.information->UpdateTimeView("07:30");
    world.information->UpdateMonthView("如月");
    world.information->UpdateWeatherView(Weather(Weather::Type::Rainy));
    world.information->UpdateHpView(0.35F);
    // The checks on draw commands below read a finished frame, so one has to run after the
    // updates.
    world.harness.Step();

    const engine::DrawCommand* clock = world.harness.LastFrame().Find(Clock);
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(clock->text, "07:30");
    EXPECT_EQ(DrawnKey(world, Month), "sprites/months/ja-02");
    EXPECT_EQ(DrawnKey(world, Weather_), "sprites/ui/icon-rainy");
    // The bar's level is a fill fraction of the image, 0.35 for 35 percent, which the drawn
    // picture's key would not tell; so it is read from the component.
    EXPECT_FLOAT_EQ(world.Component<ui::Image>(Hp)->FillAmount(), 0.35F);
}

TEST(HudViews, TheWeatherIconFollowsEachWeatherType) {
    // Sunny comes a second time at the end, so the icon must also change back and not just move on
    // to types it has not shown yet.
    const struct {
        Weather::Type type;
        const char* icon;
    } cases[] = {{Weather::Type::Sunny, "sprites/ui/icon-sunny"},
                 {Weather::Type::Rainy, "sprites/ui/icon-rainy"},
                 {Weather::Type::Snowy, "sprites/ui/icon-snowy"},
                 {Weather::Type::Sunny, "sprites/ui/icon-sunny"}};
    DailyOverlayWorld world;
    for (const auto& c : cases) {
        world.information->UpdateWeatherView(Weather(c.type));
        world.harness.Step();
        EXPECT_EQ(DrawnKey(world, Weather_), c.icon);
    }
}

TEST(HudViews, TheMonthPictureIsTheFirstEntryOfThatNameAndAnUnknownNameKeepsTheLastOne) {
    DailyOverlayWorld world;
    // A second entry named like the first month, listed before it: it wins.
    world.monthArt->monthSpriteList.insert(world.monthArt->monthSpriteList.begin(),
                                           {"弥生", world.harness.Engine().Assets().LoadSprite("sprites/months/ja-07")});
    // The order matters: the unknown "Smarch" follows 弥生 and must leave ja-07 standing, and "Dec"
    // then shows that the view still reacts. "Jan" gives English art though the world runs in
    // Japanese, so the picture follows the name passed and not the language.
    const struct {
        const char* name;
        const char* picture;
    } cases[] = {{"睦月", "sprites/months/ja-01"}, {"師走", "sprites/months/ja-12"}, {"Jan", "sprites/months/en-01"},
                 {"弥生", "sprites/months/ja-07"}, {"Smarch", "sprites/months/ja-07"}, {"Dec", "sprites/months/en-12"}};
    for (const auto& c : cases) {
        world.information->UpdateMonthView(c.name);
        world.harness.Step();
        EXPECT_EQ(DrawnKey(world, Month), c.picture) << c.name;
    }
}

TEST(HudViews, HidingThePanelForSleepTakesItOffTheScreenAndShowingBringsItBack) {
    DailyOverlayWorld world;
    world.information->UpdateTimeView("23:10");
    world.harness.Step();
    // Shows that the panel is drawn at first; without this, the empty result after Hide could also
    // come from a wrong path.
    EXPECT_FALSE(world.DrawnUnder(DailyOverlayWorld::Hud).empty());

    world.information->Hide();
    world.harness.Step();
    EXPECT_TRUE(world.DrawnUnder(DailyOverlayWorld::Hud).empty());
    // The menu button beside it stays.
    EXPECT_NE(world.harness.LastFrame().Find(MenuButton), nullptr);

    world.information->Show();
    world.harness.Step();
    ASSERT_NE(world.harness.LastFrame().Find(Clock), nullptr);
    // The time was not passed again after Show, so the text has to survive being hidden.
    EXPECT_EQ(world.harness.LastFrame().Find(Clock)->text, "23:10");
}

TEST(HudViews, TheSideMenuOpensByItsButtonAndEachButtonReachesTheRules) {
    DailyOverlayWorld world;
    std::vector<bool> open;
    std::vector<std::string> clicks;
    rx::CompositeDisposable subscriptions;
    world.sideMenu->IsOpenObservable().Subscribe([&](bool value) { open.push_back(value); }).AddTo(subscriptions);
    const auto record = [&](rx::Observable<rx::Unit> stream, std::string name) {
        // The name is copied into the callback because the parameter is gone once record returns;
        // the click list is captured by reference, since all five streams write to it.
        stream.Subscribe([&clicks, name](const rx::Unit&) { clicks.push_back(name); }).AddTo(subscriptions);
    };
    record(world.sideMenu->SaveObservable(), "save");
    record(world.sideMenu->LoadObservable(), "load");
    record(world.sideMenu->SettingObservable(), "setting");
    record(world.sideMenu->EventObservable(), "event");
    record(world.sideMenu->TitleObservable(), "title");

    ASSERT_TRUE(world.harness.Tap(MenuButton));
    // Opening is animated, so the state is read only after 20 frames of 20 ms.
    world.Run(400ms);
    EXPECT_EQ(world.Component<ui::UiView>(SideMenu)->State(), ui::UiViewState::Visible);
    EXPECT_EQ(open, std::vector<bool>{true});

    const struct {
        const char* button;
        const char* reaches;
    } cases[] = {{"SaveButton", "save"}, {"LoadButton", "load"}, {"SettingButton", "setting"},
                 {"EventButton", "event"}, {"TitleButton", "title"}};
    for (const auto& c : cases) {
        // Emptied for each row, so the comparison with a one-element list also fails when a button
        // fires twice or sets off another stream. The menu stays open from row to row, which the
        // next tap relies on.
        clicks.clear();
        ASSERT_TRUE(world.harness.Tap(SideMenu + "/" + c.button)) << c.button;
        world.harness.Step();
        EXPECT_EQ(clicks, std::vector<std::string>{c.reaches}) << c.button;
    }

    ASSERT_TRUE(world.harness.Tap(SideMenu + "/Close"));
    world.Run(400ms);
    EXPECT_EQ(world.Component<ui::UiView>(SideMenu)->State(), ui::UiViewState::NotVisible);
    EXPECT_EQ(open, (std::vector<bool>{true, false}));
    // Closed, the menu takes no taps: a tap where the save button was reaches nothing.
    clicks.clear();
    // Tap returns false when the target does not take the tap, here because its menu is closed.
    EXPECT_FALSE(world.harness.Tap(SideMenu + "/SaveButton"));
    EXPECT_TRUE(clicks.empty());
}

TEST(HudViews, TheMenuHeaderShowsThePlaceholdersForAnEmptyNameAndTitle) {
    const struct {
        const char* name;
        const char* title;
        const char* shownName;
        const char* shownTitle;
    } cases[] = {{"", "", "？？？", "＊＊＊＊＊＊＊＊＊"}, {"Taro", "", "Taro", "＊＊＊＊＊＊＊＊＊"}, {"", "X", "？？？", "X"}};
    // One world serves all rows, so each call must also replace what the last one left: the name
    // goes from "Taro" back to the placeholder in the third row. Name and title get their
    // placeholders independently.
    DailyOverlayWorld world;
    for (const auto& c : cases) {
        world.sideMenu->Construct(c.name, c.title);
        // Read without a frame in between: the text is set during Construct itself.
        EXPECT_EQ(world.Component<ui::Text>(SideMenu + "/PlayersName")->GetText(), c.shownName);
        EXPECT_EQ(world.Component<ui::Text>(SideMenu + "/Title")->GetText(), c.shownTitle);
    }
}

TEST(HudViews, TheMenuLabelsAreInTheCurrentLanguageAndRedrawOnASwitch) {
    DailyOverlayWorld world;
    const std::string label = SideMenu + "/SaveButton/Label";
    // The menu has not been opened yet, so labels get their text while it is still closed.
    EXPECT_EQ(world.Component<ui::Text>(label)->GetText(), "セーブ");
    EXPECT_EQ(world.Component<ui::Text>(SideMenu + "/TitleButton/Label")->GetText(), "タイトルへ");
    // Switches the text table that the existing labels use; they must change at once, without a
    // frame or a reload of the scene.
    world.localize->ChangeLanguage(Language::English);
    EXPECT_EQ(world.Component<ui::Text>(label)->GetText(), "Save");
    EXPECT_EQ(world.Component<ui::Text>(SideMenu + "/EventButton/Label")->GetText(), "Events");
}

TEST(HudViews, PausingHidesTheMenuButtonAndLocksTheTimeSkipButton) {
    enum Call { Pause, Resume, HideSkip, ShowSkip };
    const struct {
        const char* name;
        std::vector<Call> calls;
        bool menuButtonShown;
        // The skip button follows the last call that concerns it: a resume unlocks it even after
        // it was hidden, and showing it unlocks it even during a pause. The menu button follows
        // the pause alone, so in the last row the two differ.
        bool skipTappable;
    } cases[] = {
        {"paused", {Pause}, false, false},
        {"resumed", {Pause, Resume}, true, true},
        {"skip hidden", {HideSkip}, true, false},
        {"resume after skip hidden", {HideSkip, Resume}, true, true},
        {"skip shown while paused", {Pause, ShowSkip}, false, true},
    };
    for (const auto& c : cases) {
        // A new world for each row, because pause and lock would otherwise carry over into the
        // next one.
        DailyOverlayWorld world;
        // Resolved from the scene's own context, as the side menu's presenter has no stream for
        // time skips.
        auto skip = world.daily->GetContext()->Resolve<ITimeSkipButtonController>();
        int skips = 0;
        rx::CompositeDisposable subscriptions;
        skip->TimeSkipObservable().Subscribe([&](const rx::Unit&) { ++skips; }).AddTo(subscriptions);
        // Without this wait the rows that expect a working button would fail, and those that
        // expect a locked one would pass for the wrong reason.
        world.Run(1600ms);  // the skip button is locked for the first moments of play
        for (const Call call : c.calls) {
            switch (call) {
                case Pause: world.sideMenu->SetPause(true); break;
                case Resume: world.sideMenu->SetPause(false); break;
                // The parameter says whether to hide, so true locks the button and false gives it
                // back.
                case HideSkip: world.sideMenu->HideSkipButton(true); break;
                case ShowSkip: world.sideMenu->HideSkipButton(false); break;
            }
        }
        world.harness.Step();
        // An object that cannot be found counts as not shown, and ActiveInHierarchy also covers a
        // button that is hidden through a parent.
        EXPECT_EQ(world.harness.Find(MenuButton) != nullptr && world.harness.Find(MenuButton)->ActiveInHierarchy(),
                  c.menuButtonShown)
            << c.name;
        EXPECT_EQ(world.Component<ui::Button>(SkipButton)->IsInteractable(), c.skipTappable) << c.name;
        const bool tapped = world.harness.Tap(SkipButton);
        world.harness.Step();
        // A working button needs both an accepted tap and exactly one skip. With skipTappable
        // false, the two must not come together.
        EXPECT_EQ(tapped && skips == 1, c.skipTappable) << c.name << ": " << skips << " skips";
    }
}

TEST(HudViews, TheOverlayLaidOutFor1334x750ScalesWithTheWindow) {
    DailyOverlayWorld world;
    world.harness.Step();
    const std::vector<std::string> paths{Clock, Month, Hp, MenuButton, SkipButton};
    // Holds copies of the rectangles at the original size, in the order of paths, so that the
    // resize below cannot alter them.
    std::vector<engine::RectF> atReference;
    for (const std::string& path : paths) {
        atReference.push_back(ui::RectTransform(*world.harness.Find(path)).ScreenRect());
    }
    // Exactly twice 1334 x 750 with the same aspect ratio, so one factor applies to both axes: a
    // rectangle at x 100 with width 50 must end at x 200 with width 100.
    world.harness.Engine().SetScreenSize(2668, 1500);
    // The new size reaches the rectangles with the next frame, so they are measured after it.
    world.harness.Step();
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const engine::RectF rect = ui::RectTransform(*world.harness.Find(paths[i])).ScreenRect();
        // Position and size are both compared, so elements that grow but keep their old place fail
        // as well; 0.01 pixel leaves room for float rounding.
        EXPECT_NEAR(rect.x, atReference[i].x * 2, 0.01) << paths[i];
        EXPECT_NEAR(rect.y, atReference[i].y * 2, 0.01) << paths[i];
        EXPECT_NEAR(rect.width, atReference[i].width * 2, 0.01) << paths[i];
        EXPECT_NEAR(rect.height, atReference[i].height * 2, 0.01) << paths[i];
    }
}

}  // namespace
}  // namespace vt
