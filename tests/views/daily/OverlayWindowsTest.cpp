// The three windows of the free-play overlay (the side menu, the calendar and
// the picture guide) opened as play opens them: each show and hide can be
// awaited to its end, a show cut short by a hide (or a hide by a show) turns
// back from where it stands and settles, the wait on the interrupted one ends
// as cancelled instead of hanging, and the rules always learn the state the
// window settled in, so play is never left paused behind a closed window.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "DailyOverlayWorld.hpp"
#include "ui/views/UiView.hpp"

namespace vt {
namespace {

using namespace std::chrono_literals;
using test::DailyOverlayWorld;

struct Window {
    const char* name;
    std::string path;
    // Opens the window the way play does.
    std::function<void(DailyOverlayWorld&)> open;
    std::function<rx::Observable<bool>(DailyOverlayWorld&)> isOpen;
};

std::vector<Window> Windows() {
    const std::string menus = DailyOverlayWorld::Menus;
    return {
        {"side menu", menus + "SideMenu",
         [menus](DailyOverlayWorld& world) { ASSERT_TRUE(world.harness.Tap(menus + "MenuButton")); },
         [](DailyOverlayWorld& world) { return world.sideMenu->IsOpenObservable(); }},
        {"calendar", menus + "Calendar", [](DailyOverlayWorld& world) { world.calendar->ShowCalendar(); },
         [](DailyOverlayWorld& world) { return world.calendar->IsOpenObservable(); }},
        {"guide", menus + "Tutorial", [](DailyOverlayWorld& world) { world.tutorial->ShowTutorial(); },
         [](DailyOverlayWorld& world) { return world.tutorial->IsOpenObservable(); }},
    };
}

TEST(OverlayWindows, ShowsAndHidesCompleteAwaitablyAlsoWhenCutShort) {
    for (const Window& window : Windows()) {
        SCOPED_TRACE(window.name);
        DailyOverlayWorld world;
        std::map<GameDate, std::vector<std::pair<EventKey, std::string>>> year;
        for (int month = 0; month < 12; ++month) {
            year[GameDate(month)] = {};
        }
        world.calendar->Construct(year, 0);
        std::vector<bool> open;
        rx::CompositeDisposable subscriptions;
        window.isOpen(world).Subscribe([&](bool value) { open.push_back(value); }).AddTo(subscriptions);
        auto* view = world.Component<ui::UiView>(window.path);
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(view->State(), ui::UiViewState::NotVisible);

        // A plain open and close, each awaited to its end.
        window.open(world);
        tasks::Task<> shown = view->ShowAsync();
        world.Run(400ms);
        ASSERT_TRUE(shown.IsCompleted());
        EXPECT_FALSE(shown.IsFaulted());
        EXPECT_EQ(view->State(), ui::UiViewState::Visible);
        tasks::Task<> hidden = view->HideAsync();
        world.Run(400ms);
        ASSERT_TRUE(hidden.IsCompleted());
        EXPECT_FALSE(hidden.IsFaulted());
        EXPECT_EQ(view->State(), ui::UiViewState::NotVisible);
        EXPECT_EQ(open, (std::vector<bool>{true, false}));

        // Opening, then closed before it is fully in: the wait on the opening
        // ends cancelled, the closing completes, and the rules hear "closed".
        open.clear();
        window.open(world);
        tasks::Task<> opening = view->ShowAsync();
        world.Run(60ms);
        ASSERT_EQ(view->State(), ui::UiViewState::Showing);
        tasks::Task<> closing = view->HideAsync();
        world.Run(400ms);
        ASSERT_TRUE(opening.IsCompleted());
        EXPECT_TRUE(opening.IsCanceled());
        ASSERT_TRUE(closing.IsCompleted());
        EXPECT_FALSE(closing.IsFaulted());
        EXPECT_EQ(view->State(), ui::UiViewState::NotVisible);
        ASSERT_FALSE(open.empty());
        EXPECT_FALSE(open.back());

        // Closing, then opened again before it is fully out: it ends open.
        window.open(world);
        world.Run(400ms);
        ASSERT_EQ(view->State(), ui::UiViewState::Visible);
        open.clear();
        closing = view->HideAsync();
        world.Run(60ms);
        ASSERT_EQ(view->State(), ui::UiViewState::Hiding);
        opening = view->ShowAsync();
        world.Run(400ms);
        ASSERT_TRUE(closing.IsCompleted());
        EXPECT_TRUE(closing.IsCanceled());
        ASSERT_TRUE(opening.IsCompleted());
        EXPECT_FALSE(opening.IsFaulted());
        EXPECT_EQ(view->State(), ui::UiViewState::Visible);
        ASSERT_FALSE(open.empty());
        EXPECT_TRUE(open.back());
    }
}

}  // namespace
}  // namespace vt
