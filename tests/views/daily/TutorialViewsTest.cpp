// The picture guide of the player's room on its real views, scene and
// template: five pages titled in the current language, built resting on the
// last page, each opening starting at the first, next and previous wrapping
// around, a tab tapped selecting its page, and only the selected page drawn
// at full strength in the middle of the screen.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "DailyOverlayWorld.hpp"
#include "ui/layout/Canvas.hpp"
#include "ui/layout/RectTransform.hpp"
#include "ui/views/UiView.hpp"
#include "ui/widgets/Image.hpp"
#include "ui/widgets/Text.hpp"
#include "views/tutorial/TutorialCell.hpp"
#include "views/tutorial/TutorialScrollView.hpp"

namespace vt {
namespace {

using namespace std::chrono_literals;
using test::DailyOverlayWorld;

// The guide's own view. Tests append the names of its buttons to this path, such as
// "/Controls/Next".
const std::string Window = std::string(DailyOverlayWorld::Menus) + "Tutorial";
// Built from Window and so kept below it: namespace-scope objects of one source file are
// initialised in the order they are defined.
const std::string List = Window + "/Pages";

// Looks the list up afresh on each call, so the tests hold no pointer to it across frames.
TutorialScrollView& ListOf(DailyOverlayWorld& world) {
    return *world.Component<TutorialScrollView>(List);
}

// Searches the cells the list shows at the moment. The tests check the result for null before
// using it, and fetch the cell again after each scroll.
TutorialCell* CellOf(DailyOverlayWorld& world, int page) {
    return test::VisibleCell<TutorialCell>(ListOf(world), page);
}

// Reads the list's page data and not its cells, so pages without a visible cell are counted too,
// in page order.
std::vector<std::string> Titles(DailyOverlayWorld& world) {
    std::vector<std::string> titles;
    for (const TutorialItemData& page : ListOf(world).Items()) {
        titles.push_back(page.Title);
    }
    return titles;
}

// The language is handed to the world when it is built, so each case gets a world of its own.
// Comparing the whole title list checks the number of pages and their order as well as the
// wording.
TEST(TutorialViews, PagesAreTitledAndPicturedInTheLanguageOfTheDay) {
    const struct {
        Language language;
        std::vector<std::string> titles;
        const char* firstPicture;
    } cases[] = {
        {Language::Japanese, {"船での一日", "メニュー", "セーブとロード", "できごと一覧", "選択肢"}, "sprites/tutorial/ja-1"},
        {Language::English, {"A Day Aboard", "The Menu", "Saving and Loading", "The Event List", "Choices"},
         "sprites/tutorial/en-1"},
    };
    for (const auto& c : cases) {
        DailyOverlayWorld world(c.language);
        EXPECT_EQ(Titles(world), c.titles);
        // Both assertions stop the test before the line after them would read from an empty list
        // or a null sprite.
        ASSERT_FALSE(ListOf(world).Items().empty());
        ASSERT_NE(ListOf(world).Items().front().Sprite, nullptr);
        EXPECT_EQ(ListOf(world).Items().front().Sprite->name, c.firstPicture);
    }
}

// Pages are numbered from 0, so the last of five is 4. The scroller's position is checked beside
// the selected index because the two could part: the index names the page chosen, the position
// tells where the list has come to rest.
TEST(TutorialViews, BuiltOnTheLastPageEachOpeningStartsAtTheFirst) {
    DailyOverlayWorld world;
    std::vector<bool> open;
    rx::CompositeDisposable subscriptions;
    world.tutorial->IsOpenObservable().Subscribe([&](bool value) { open.push_back(value); }).AddTo(subscriptions);
    world.Run(400ms);
    EXPECT_EQ(ListOf(world).SelectedIndex(), 4);
    EXPECT_FLOAT_EQ(ListOf(world).GetScroller()->Position(), 4);

    // The first round leaves the guide on page 2, so the second round's checks for page 0 show
    // that opening resets the page, not merely that a new guide begins there.
    for (int opening = 0; opening < 2; ++opening) {
        world.tutorial->ShowTutorial();
        world.Run(400ms);
        EXPECT_EQ(world.Component<ui::UiView>(Window)->State(), ui::UiViewState::Visible);
        EXPECT_EQ(ListOf(world).SelectedIndex(), 0);
        EXPECT_FLOAT_EQ(ListOf(world).GetScroller()->Position(), 0);
        ASSERT_TRUE(world.harness.Tap(Window + "/Controls/Next"));
        // No run stands between the two taps, and still both count: 0 to 1 to 2.
        ASSERT_TRUE(world.harness.Tap(Window + "/Controls/Next"));
        world.Run(400ms);
        EXPECT_EQ(ListOf(world).SelectedIndex(), 2);
        ASSERT_TRUE(world.harness.Tap(Window + "/Controls/Close"));
        world.Run(400ms);
    }
    // Exactly one value for each opening and each closing. The 400 ms run before the first opening
    // must add nothing to the list.
    EXPECT_EQ(open, (std::vector<bool>{true, false, true, false}));
}

// The rows run in sequence on one world, each starting where the last one ended, so their order
// matters. From page 0 the path is 4, 3, 4, 0, 1, which crosses the edge once in each direction.
TEST(TutorialViews, NextAndPreviousWrapAroundTheGuide) {
    DailyOverlayWorld world;
    world.tutorial->ShowTutorial();
    world.Run(400ms);
    const struct {
        const char* button;
        int page;
    } cases[] = {{"Prev", 4}, {"Prev", 3}, {"Next", 4}, {"Next", 0}, {"Next", 1}};
    for (const auto& c : cases) {
        ASSERT_TRUE(world.harness.Tap(Window + "/Controls/" + c.button));
        world.Run(400ms);
        EXPECT_EQ(ListOf(world).SelectedIndex(), c.page) << c.button;
        // After a wrap the position reads as the page's own number: Next from page 4 comes to rest
        // at 0, not at 5, and Prev from page 0 at 4, not at -1.
        EXPECT_FLOAT_EQ(ListOf(world).GetScroller()->Position(), static_cast<float>(c.page)) << c.button;
    }
}

TEST(TutorialViews, OnlyTheSelectedPageIsDrawnAtFullStrengthAndATappedTabSelectsItsPage) {
    DailyOverlayWorld world;
    world.tutorial->ShowTutorial();
    world.Run(400ms);
    // Expects the list to be at rest on the given page, so each call follows a 400 ms run. It
    // compares every visible cell with that page, then looks closer at the selected one.
    const auto check = [&](int selected) {
        for (auto* visible : ListOf(world).VisibleCells()) {
            auto* cell = static_cast<TutorialCell*>(visible);
            engine::GameObject& root = cell->Owner();
            const bool isSelected = cell->Index() == selected;
            // The other pages keep an alpha of 40/255, about 0.157, for page and tab picture.
            // Their titles stay easier to read at 0.5.
            const float alpha = isSelected ? 1.0F : 40 / 255.0F;
            EXPECT_NEAR(root.FindChild("Tab")->FindChild("Picture")->Get<ui::Image>()->GetColor().a, alpha, 1e-4);
            EXPECT_NEAR(root.FindChild("Page")->Get<ui::Image>()->GetColor().a, alpha, 1e-4);
            EXPECT_NEAR(root.FindChild("Tab")->FindChild("Title")->Get<ui::Text>()->GetColor().a,
                        isSelected ? 1.0F : 0.5F, 1e-4);
            // The selected cell alone overrides its canvas sorting, which lets it be drawn over
            // neighbours that overlap it.
            EXPECT_EQ(root.Get<ui::Canvas>()->OverrideSorting(), isSelected) << cell->Index();
            EXPECT_EQ(root.FindChild("Tab")->FindChild("Shine")->Get<ui::Image>()->Enabled(), isSelected);
        }
        TutorialCell* cell = CellOf(world, selected);
        ASSERT_NE(cell, nullptr);
        // Above the guide's other pages, below its arrows and close button.
        const int order = cell->Owner().Get<ui::Canvas>()->SortingOrder();
        EXPECT_EQ(order, cell->SelectedSortingOrder());
        EXPECT_GT(order, world.Component<ui::Canvas>("Daily/Menus")->SortingOrder());
        EXPECT_LT(order, world.Component<ui::Canvas>(Window + "/Controls")->SortingOrder());
        const ui::Image* page = cell->Owner().FindChild("Page")->Get<ui::Image>();
        EXPECT_EQ(page->Sprite(), ListOf(world).Items()[static_cast<std::size_t>(selected)].Sprite);
        // The selected page fills the middle: 75 units from either side, 150 from the bottom, 30 from the top.
        const engine::RectF rect = ui::RectTransform(*cell->Owner().FindChild("Page")).ScreenRect();
        // The numbers add up to a screen of 1334 by 750: 75 + 1184 + 75 across and 150 + 570 + 30
        // upwards, with y counted from the bottom.
        EXPECT_NEAR(rect.x, 75, 0.5);
        EXPECT_NEAR(rect.y, 150, 0.5);
        EXPECT_NEAR(rect.width, 1184, 0.5);
        EXPECT_NEAR(rect.height, 570, 0.5);
    };
    check(0);
    // Starting from page 0, each step goes one or two pages, forwards or backwards, so the page to
    // be tapped must already have a visible cell. Page 2 comes twice, reached once from below and
    // once from above.
    for (const int page : {2, 1, 3, 4, 2}) {
        TutorialCell* cell = CellOf(world, page);
        ASSERT_NE(cell, nullptr) << page;
        // Measured just before the tap, because every scroll moves the tabs.
        const engine::RectF tab = ui::RectTransform(*cell->Owner().FindChild("Tab")).ScreenRect();
        world.harness.TapAt(test::Middle(tab));
        world.Run(400ms);
        EXPECT_EQ(ListOf(world).SelectedIndex(), page);
        check(page);
    }
}

// The shorter of the two lists sets the number of pages: the fifth title is dropped when it has no
// picture. The callback edits the scene's JSON, so the change is in place before the view is
// built.
TEST(TutorialViews, WithFourPicturesAndFiveTitlesTheGuideHasFourPages) {
    DailyOverlayWorld world(Language::Japanese, [](nlohmann::ordered_json& objects) {
        for (auto& object : objects) {
            for (auto& component : object["components"]) {
                if (component["type"] == "TutorialView") {
                    // Removes the fifth picture, counted from 0. The JSON library throws for an
                    // index past the end, so the scene's list must hold at least five.
                    component["fields"]["tutorialSprites"].erase(4);
                }
            }
        }
    });
    EXPECT_EQ(Titles(world), (std::vector<std::string>{"船での一日", "メニュー", "セーブとロード", "できごと一覧"}));
    world.tutorial->ShowTutorial();
    world.Run(400ms);
    ASSERT_TRUE(world.harness.Tap(Window + "/Controls/Prev"));
    world.Run(400ms);
    // Prev from page 0 wraps to 3, the last of four, so the wrap follows the real number of pages
    // and not a fixed five.
    EXPECT_EQ(ListOf(world).SelectedIndex(), 3);
}

}  // namespace
}  // namespace vt
