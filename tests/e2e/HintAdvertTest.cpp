// The hint advert of a crew member's event list in the whole game: the popup
// that offers it on a row whose condition is hidden, the advert, its close
// by a finger on the window, and the popup asked for again on another row,
// which a player answers "No" to: it goes, and the page takes taps again.

#include <gtest/gtest.h>

#include <string>

#include "GameWorld.hpp"
#include "ads/LocalAdsSdk.hpp"
#include "app/Game.hpp"
#include "app/AdvertPanel.hpp"
#include "di/Context.hpp"
#include "domain/entities/TimeEntity.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "support/engine/SceneTaps.hpp"
#include "ui/UiSystem.hpp"
#include "ui/views/UiView.hpp"
#include "ui/widgets/Button.hpp"

namespace vt::e2e {
namespace {

using paths::InputDialog;
using paths::Window;
const std::string Choice = paths::Choice + "1";
constexpr const char* Popup = "Common/Popups/EventConditionAdvert";

class HintAdvert : public ::testing::Test {
protected:
    // Free play: the HUD is up, nothing on the stage, the clock running.
    bool InDailyPlay() {
        const auto clock = world.Game().Common()->GetContext()->Resolve<TimeEntity>();
        return world.Shown("Daily/Hud/Panel") && !world.Shown(Window) && !clock->IsPaused() &&
               world.Game().Engine().Scenes().Find("Event") == nullptr;
    }

    // From the first start through the prologue into free play, as a player
    // reads it: every page tapped on, the first choice taken, a name typed.
    void PlayIntoTheEvening() {
        app::Game& game = world.StartGame();
        world.fastFrames = std::chrono::milliseconds(50);
        ASSERT_TRUE(world.TapWhenReady("Common/Boot/BootScreen/DownloadPrompt/Panel/Ok"));
        ASSERT_TRUE(world.StepUntil([&] { return game.TitleShown(); }));
        ASSERT_TRUE(world.TapWhenReady(paths::TitleStart));
        ASSERT_TRUE(world.StepUntil(
            [&] {
                if (game.Ads().ShownAdvert()) {
                    game.Ads().TapClose();
                } else if (world.Shown(InputDialog) && world.Tappable(InputDialog + "/Panel/Ok")) {
                    EXPECT_TRUE(world.Tap(InputDialog + "/Panel/Field"));
                    world.Type("Mio", true);
                    world.StepUntil([] { return false; }, std::chrono::milliseconds(50));
                    EXPECT_TRUE(world.Tap(InputDialog + "/Panel/Ok"));
                } else if (world.Tappable(Choice)) {
                    EXPECT_TRUE(world.Tap(Choice));
                } else if (world.Tappable(Window)) {
                    EXPECT_TRUE(world.Tap(Window));
                }
                // The welcome in the galley follows the prologue; the evening
                // after it is spent in the cabin.
                return InDailyPlay() && world.Game().Engine().Scenes().Find("PlayersRoom") != nullptr &&
                       world.TextAt("Daily/Hud/Panel/ClockPlate/Clock") >= "18:00";
            },
            std::chrono::seconds(120)))
            << world.Describe("Scenario");
    }

    // Taps the first event row whose condition is still hidden (the only
    // rows that take taps in free play); false when there is none.
    bool TapHiddenRow() {
        engine::GameObject* rows = test::FindObject(world.Game().Engine(), "Common/Screens/Detail/Rows");
        if (rows == nullptr) {
            return false;
        }
        for (const auto& row : rows->Children()) {
            const ui::Button* button = row->Get<ui::Button>();
            if (row->ActiveInHierarchy() && button != nullptr && button->IsInteractable()) {
                const engine::RectF rect = row->GetTransform().Rect().screenRect;
                test::TapAt(world.Game().Ui(), {rect.x + rect.width / 2, rect.y + rect.height / 2});
                return true;
            }
        }
        return false;
    }

    ui::UiViewState PopupState() {
        engine::GameObject* popup = test::FindObject(world.Game().Engine(), Popup);
        return popup != nullptr ? popup->Get<ui::UiView>()->State() : ui::UiViewState::NotVisible;
    }

    GameWorld world;
};

TEST_F(HintAdvert, AfterTheAdvertThePopupAskedAgainClosesOnNo) {
    ASSERT_NO_FATAL_FAILURE(PlayIntoTheEvening());
    app::Game& game = world.Game();

    // The crew list from the side menu, the cook's page and one of his events.
    ASSERT_TRUE(world.TapWhenReady("Daily/Menus/MenuButton"));
    ASSERT_TRUE(world.TapWhenReady("Daily/Menus/SideMenu/EventButton")) << [&] {
        std::string names;
        for (const auto& scene : game.Engine().Scenes().Scenes()) names += scene->Name() + " ";
        return names;
    }();
    ASSERT_TRUE(world.TapWhenReady("Common/Screens/CharacterList/Daikoku"));
    ASSERT_TRUE(world.StepUntil([&] { return world.Shown("Common/Screens/Detail") && TapHiddenRow(); }))
        << world.Describe("Common");
    ASSERT_TRUE(world.StepUntil([&] { return world.Shown(Popup); }));

    // The advert: the popup goes as it opens; its close brings the page back.
    ASSERT_TRUE(world.TapWhenReady(std::string(Popup) + "/Panel/WatchAd"));
    ASSERT_TRUE(world.StepUntil([&] { return game.Ads().ShownAdvert().has_value(); }));
    ASSERT_TRUE(world.StepUntil([&] { return PopupState() == ui::UiViewState::NotVisible; }));
    world.StepUntil([] { return false; }, std::chrono::seconds(8));  // the countdown to the reward
    // Closed as a finger on the window closes it: through the advert's panel.
    const engine::RectF close = app::AdvertPanel::CloseButton(game.Engine().ScreenWidth(), game.Engine().ScreenHeight());
    const engine::Vector2 middle{close.x + close.width / 2, close.y + close.height / 2};
    game.PostPointer(ui::PointerPhase::Down, 0, middle);
    game.PostPointer(ui::PointerPhase::Up, 0, middle);
    ASSERT_TRUE(world.StepUntil([&] { return !game.Ads().ShownAdvert().has_value(); }, std::chrono::seconds(5)));

    // Asked again, the popup answers "No" by going.
    ASSERT_TRUE(world.StepUntil([&] { return TapHiddenRow(); })) << world.Describe("Common");
    ASSERT_TRUE(world.StepUntil([&] { return world.Shown(Popup); }, std::chrono::seconds(5)))
        << world.Describe("Common");
    ASSERT_TRUE(world.TapWhenReady(std::string(Popup) + "/Panel/No"));
    ASSERT_TRUE(world.StepUntil([&] { return PopupState() == ui::UiViewState::NotVisible; },
                                std::chrono::seconds(5)))
        << world.Describe("Common");
    EXPECT_TRUE(world.TapWhenReady("Common/Screens/Detail/Close"));
    EXPECT_TRUE(world.StepUntil([&] { return !world.Shown("Common/Screens/Detail"); }, std::chrono::seconds(5)));
}

}  // namespace
}  // namespace vt::e2e
