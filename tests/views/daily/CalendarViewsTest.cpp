// The calendar of the player's room on its real views, scene and templates:
// the presenter's month lists fill twelve month cells, the current month is
// selected and in the middle, the arrows, a tap on a month and a drag move
// the selection, recycled cells never keep another month's lines, and the
// window's open state reaches the rules also when its animation is cut short.

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "DailyOverlayWorld.hpp"
#include "ui/events/EventSystem.hpp"
#include "ui/layout/RectTransform.hpp"
#include "ui/views/UiView.hpp"
#include "ui/widgets/Image.hpp"
#include "ui/widgets/Text.hpp"
#include "views/calendar/CalendarCell.hpp"
#include "views/calendar/CalendarScrollView.hpp"
#include "views/calendar/CalendarView.hpp"
#include "views/calendar/EventElement.hpp"

namespace vt {
namespace {

using namespace std::chrono_literals;
using test::DailyOverlayWorld;

// Menus already ends in a slash, so this gives "Daily/Menus/Calendar"; child names are added with
// their own slash, as in Window + "/Next".
const std::string Window = std::string(DailyOverlayWorld::Menus) + "Calendar";
const std::string List = Window + "/Months";

using Year = std::map<GameDate, std::vector<std::pair<EventKey, std::string>>>;

// Two events in the fourth month (one of them without a title), one of the
// player's own story in the first, one in the last.
Year SeenEvents() {
    // Every one of the twelve months gets a key, even without events, because the view refuses
    // fewer than twelve lists.
    Year year;
    for (int month = 0; month < 12; ++month) {
        year[GameDate(month)] = {};
    }
    // Months count from 0 while the art counts from 1, so GameDate(3) goes with the picture ending
    // in 04.
    year[GameDate(0)] = {{EventKey::G_OPENING, "船出"}};
    // The untitled event stands between two titled ones, so leaving it out must close the gap and
    // keep the order of the others.
    year[GameDate(3)] = {{EventKey::E_TSURUMONO, "釣りもの"}, {EventKey::D_FURUMAUMONO, ""},
                         {EventKey::B_AYATSURUMONO, "あやつる者"}};
    year[GameDate(11)] = {{EventKey::G_HATSUYUME, "初夢"}};
    return year;
}

// Needs the loaded scene: Component gives null when the path or the component is missing, and the
// result is dereferenced here.
CalendarScrollView& ListOf(DailyOverlayWorld& world) {
    return *world.Component<CalendarScrollView>(List);
}

// Look the cell up again after each scroll instead of keeping the pointer, since a recycled cell
// may show another month by then. Null means the month is out of view.
CalendarCell* CellOf(DailyOverlayWorld& world, int month) {
    return test::VisibleCell<CalendarCell>(ListOf(world), month);
}

// What a month cell shows: its art and, per line, portrait and title.
struct Shown {
    std::string art;
    std::vector<std::pair<std::string, std::string>> lines;
    float alpha = 0;
};

// Reads the scene objects under the cell rather than the lists passed in, so a line left over from
// an earlier month would turn up here. The alpha comes from the image on the cell's root, not from
// the month's picture.
Shown ShownBy(CalendarCell& cell) {
    Shown shown;
    engine::GameObject& root = cell.Owner();
    shown.art = root.FindChild("Month")->Get<ui::Image>()->SpriteKey();
    shown.alpha = root.Get<ui::Image>()->GetColor().a;
    for (engine::GameObject* line : test::LiveChildren(*root.FindChild("Events"))) {
        shown.lines.emplace_back(line->FindChild("Portrait")->Get<ui::Image>()->SpriteKey(),
                                 line->FindChild("Title")->Get<ui::Text>()->GetText());
    }
    return shown;
}

TEST(CalendarViews, TheCurrentMonthIsSelectedInTheMiddleWithItsEventsUnderItsArt) {
    DailyOverlayWorld world;
    world.calendar->Construct(SeenEvents(), 3);
    // Run advances in 20 ms steps, so this is 20 frames, enough for the list to come to rest
    // before it is read.
    world.Run(400ms);

    EXPECT_EQ(ListOf(world).SelectedIndex(), 3);
    // The scroller's position is counted in months, not pixels: at rest it equals the selected
    // index.
    EXPECT_FLOAT_EQ(ListOf(world).GetScroller()->Position(), 3);
    CalendarCell* april = CellOf(world, 3);
    ASSERT_NE(april, nullptr);
    const Shown shown = ShownBy(*april);
    EXPECT_EQ(shown.art, "sprites/months/ja-04");
    // The untitled event is left out; each line has its character's portrait.
    EXPECT_EQ(shown.lines, (std::vector<std::pair<std::string, std::string>>{
                               {"sprites/icons/ebisu", "釣りもの"}, {"sprites/icons/benten", "あやつる者"}}));
    // The selected cell has alpha 230 of 255, about 0.902, and the others 100 of 255, about 0.392.
    // One step of 1/255 is about 0.004, so the tolerance tells even neighbouring values apart.
    EXPECT_NEAR(shown.alpha, 230 / 255.0F, 1e-4);
    // The neighbours stand faint on either side; a month without events shows its art only.
    for (const int month : {2, 4}) {
        CalendarCell* cell = CellOf(world, month);
        ASSERT_NE(cell, nullptr) << month;
        EXPECT_NEAR(ShownBy(*cell).alpha, 100 / 255.0F, 1e-4) << month;
        EXPECT_TRUE(ShownBy(*cell).lines.empty()) << month;
    }
    const float middle = test::Middle(ui::RectTransform(april->Owner()).ScreenRect()).x;
    // Half of the 1334 pixel reference width.
    EXPECT_NEAR(middle, 667, 0.5);
    EXPECT_LT(test::Middle(ui::RectTransform(CellOf(world, 2)->Owner()).ScreenRect()).x, middle);
}

TEST(CalendarViews, EventsOfThePlayersOwnStoryKeepTheirPlaceWithThePlayersPortrait) {
    DailyOverlayWorld world;
    // Index 11 is the last month, so this also selects a cell at the very end of the list.
    world.calendar->Construct(SeenEvents(), 11);
    world.Run(400ms);
    ASSERT_NE(CellOf(world, 11), nullptr);
    EXPECT_EQ(ShownBy(*CellOf(world, 11)).lines,
              (std::vector<std::pair<std::string, std::string>>{{"sprites/icons/player", "初夢"}}));
}

TEST(CalendarViews, InEnglishTheMonthsShowTheirEnglishArt) {
    // The language goes in through the constructor, which sets it before the scene is loaded.
    DailyOverlayWorld world(Language::English);
    world.calendar->Construct(SeenEvents(), 0);
    world.Run(400ms);
    EXPECT_EQ(ShownBy(*CellOf(world, 0)).art, "sprites/months/en-01");
    EXPECT_EQ(ShownBy(*CellOf(world, 1)).art, "sprites/months/en-02");
}

TEST(CalendarViews, OpensByThePresenterAndTheArrowsAndATapOnAMonthMoveTheSelection) {
    DailyOverlayWorld world;
    std::vector<bool> open;
    rx::CompositeDisposable subscriptions;
    // The list is declared before the subscriptions, so it outlives them; the callback writes to
    // it by reference.
    world.calendar->IsOpenObservable().Subscribe([&](bool value) { open.push_back(value); }).AddTo(subscriptions);
    world.calendar->Construct(SeenEvents(), 3);
    world.calendar->ShowCalendar();
    world.Run(400ms);
    // Exactly one value: subscribing delivers no initial false, and the show reports true once.
    EXPECT_EQ(open, std::vector<bool>{true});

    const struct {
        const char* tap;
        // The rows are one continuous walk from month 3, not separate cases: 4, 5, 4, 3, 2.
        // Reordering them or dropping one changes what the later rows must expect.
        int selected;
    } cases[] = {{"Next", 4}, {"Next", 5}, {"Prev", 4}, {"Prev", 3}, {"Prev", 2}};
    for (const auto& c : cases) {
        ASSERT_TRUE(world.harness.Tap(Window + "/" + c.tap));
        world.Run(400ms);
        EXPECT_EQ(ListOf(world).SelectedIndex(), c.selected) << c.tap;
        EXPECT_FLOAT_EQ(ListOf(world).GetScroller()->Position(), static_cast<float>(c.selected)) << c.tap;
        EXPECT_NEAR(ShownBy(*CellOf(world, c.selected)).alpha, 230 / 255.0F, 1e-4) << c.tap;
    }
    // The month to the right of the selected one, tapped.
    const engine::RectF right = ui::RectTransform(CellOf(world, 3)->Owner()).ScreenRect();
    world.harness.TapAt(test::Middle(right));
    world.Run(400ms);
    EXPECT_EQ(ListOf(world).SelectedIndex(), 3);
    EXPECT_FLOAT_EQ(ListOf(world).GetScroller()->Position(), 3);

    ASSERT_TRUE(world.harness.Tap(Window + "/Close"));
    world.Run(400ms);
    // Closing adds a single false after the earlier true.
    EXPECT_EQ(open, (std::vector<bool>{true, false}));
}

TEST(CalendarViews, ADragAcrossTheMonthsSnapsToTheNearestMonthAndSelectsIt) {
    DailyOverlayWorld world;
    world.calendar->Construct(SeenEvents(), 3);
    world.calendar->ShowCalendar();
    world.Run(400ms);
    // A finger moving left by about one and a half months' width.
    auto& events = world.harness.Ui().Events();
    events.PointerDown(0, {900, 200});
    for (int step = 1; step <= 10; ++step) {
        // Ten moves of 66 pixels take the pointer from 900 to 240. A frame runs after each, so the
        // list follows the finger step by step instead of seeing one jump.
        events.PointerMove(0, {900 - 66.0F * static_cast<float>(step), 200});
        world.harness.Step();
    }
    // Released where the last move ended, 900 - 660 = 240, so letting go adds no distance of its
    // own. Dragging left brings later months in, hence 5 from 3.
    events.PointerUp(0, {240, 200});
    world.Run(500ms);
    EXPECT_EQ(ListOf(world).SelectedIndex(), 5);
    EXPECT_FLOAT_EQ(ListOf(world).GetScroller()->Position(), 5);
    EXPECT_NEAR(ShownBy(*CellOf(world, 5)).alpha, 230 / 255.0F, 1e-4);
}

TEST(CalendarViews, SelectingTheSelectedMonthOrOneOutsideTheYearChangesNothing) {
    DailyOverlayWorld world;
    world.calendar->Construct(SeenEvents(), 3);
    world.Run(400ms);
    // The selected month itself, then the first index beyond each end of 0 to 11. The three can
    // share one world because each must leave the selection on 3.
    for (const int month : {3, -1, 12}) {
        ListOf(world).SelectCell(month);
        world.Run(400ms);
        EXPECT_EQ(ListOf(world).SelectedIndex(), 3) << month;
        EXPECT_FLOAT_EQ(ListOf(world).GetScroller()->Position(), 3) << month;
    }
    // The arrows stop at either end of the year.
    for (int i = 0; i < 12; ++i) {
        ListOf(world).SelectNextCell();
    }
    world.Run(400ms);
    EXPECT_EQ(ListOf(world).SelectedIndex(), 11);
}

TEST(CalendarViews, CellsRecycledForOtherMonthsShowOnlyThoseMonthsLines) {
    DailyOverlayWorld world;
    Year year = SeenEvents();
    for (int month = 0; month < 12; ++month) {
        auto& events = year[GameDate(month)];
        if (events.empty()) {
            // Empty months get one to three lines by month % 3 + 1: month 1 gets two, month 2
            // three, month 6 one. The differing counts, and titles such as "月4-1" that name their
            // month, make any line kept from another month visible.
            for (int n = 0; n <= month % 3; ++n) {
                events.emplace_back(EventKey::E_TSURUMONO, "月" + std::to_string(month) + "-" + std::to_string(n));
            }
        }
    }
    world.calendar->Construct(year, 0);
    world.Run(400ms);
    // Eleven steps walk the selection from 0 to 11, and all cells in view are compared at every
    // stop, not just the selected one.
    for (int step = 0; step < 11; ++step) {
        ListOf(world).SelectNextCell();
        world.Run(400ms);
        for (auto* cell : ListOf(world).VisibleCells()) {
            // The list hands out its cells by their base type; those of this list are
            // CalendarCell.
            const Shown shown = ShownBy(*static_cast<CalendarCell*>(cell));
            std::vector<std::string> titles;
            for (const auto& [portrait, title] : shown.lines) {
                titles.push_back(title);
            }
            // Untitled events are dropped here just as the cells drop them: month 3 has three
            // events but two expected titles. Comparing whole vectors checks number and order too.
            std::vector<std::string> expected;
            for (const auto& [key, title] : year[GameDate(cell->Index())]) {
                if (!title.empty()) {
                    expected.push_back(title);
                }
            }
            EXPECT_EQ(titles, expected) << "month " << cell->Index() << " at step " << step;
            char art[40];
            // Index 0 gives "ja-01" and index 11 "ja-12"; the 20 characters and the terminator fit
            // well within the buffer.
            std::snprintf(art, sizeof art, "sprites/months/ja-%02d", cell->Index() + 1);
            EXPECT_EQ(shown.art, art);
        }
    }
}

TEST(CalendarViews, FewerThanTwelveMonthListsIsAnErrorAndChangesNothing) {
    DailyOverlayWorld world;
    world.calendar->Construct(SeenEvents(), 3);
    world.Run(400ms);
    // The test goes past the presenter to the view, which takes a plain vector whose length can be
    // wrong.
    auto* view = world.Component<CalendarView>(Window);
    // Both arguments differ from what is shown: eleven empty lists and selection 0 instead of 3. A
    // call that took effect in part before throwing would therefore move the selection or clear
    // month 3's two lines.
    EXPECT_THROW(view->Construct(std::vector<ICalendarView::MonthEvents>(11), 0), std::invalid_argument);
    world.Run(400ms);
    EXPECT_EQ(ListOf(world).SelectedIndex(), 3);
    EXPECT_EQ(ShownBy(*CellOf(world, 3)).lines.size(), 2U);
}

TEST(CalendarViews, AShowCutShortByAHideEndsClosedAndTheCalendarOpensAgain) {
    DailyOverlayWorld world;
    std::vector<bool> open;
    rx::CompositeDisposable subscriptions;
    world.calendar->IsOpenObservable().Subscribe([&](bool value) { open.push_back(value); }).AddTo(subscriptions);
    world.calendar->Construct(SeenEvents(), 3);
    auto* window = world.Component<ui::UiView>(Window);
    world.calendar->ShowCalendar();
    world.Run(100ms);
    // Makes sure the show is still running after 100 ms; otherwise the hide below would not
    // interrupt anything and the test would prove nothing.
    ASSERT_EQ(window->State(), ui::UiViewState::Showing);
    // Hides the window directly, without the Close button, while it is still opening.
    window->Hide();
    world.Run(400ms);
    EXPECT_EQ(window->State(), ui::UiViewState::NotVisible);
    // No true before the false: open is reported only when the show has run to its end, closed
    // also after an interrupted one.
    EXPECT_EQ(open, std::vector<bool>{false});

    // A second, undisturbed show must reach Visible and report true, so the interrupted one may
    // leave nothing behind that blocks it.
    world.calendar->ShowCalendar();
    world.Run(400ms);
    EXPECT_EQ(window->State(), ui::UiViewState::Visible);
    EXPECT_EQ(open, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace vt
