// The title's start on a first run whose designer tables come late. The title
// stands as soon as the player's record is in, while the catalog that brings
// the event tables may still be on its way (a slow or busy network, a loaded
// phone): a tap on "New Voyage" then hides the title at once, and the new game
// must begin as soon as the tables arrive. A start that is dropped instead
// leaves the player before an empty screen with no button left to tap.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "GameWorld.hpp"
#include "app/Game.hpp"
#include "di/Context.hpp"
#include "engine/core/Scene.hpp"
#include "usecases/ports/repositories/IEventContentRepository.hpp"

namespace vt::e2e {
namespace {

using namespace std::chrono_literals;

const std::string Start = "Common/Screens/Title/Start";
const std::string Window = "Scenario/Stage/Window";

TEST(TitleStart, AStartTappedBeforeTheCatalogHasAnsweredBeginsTheNewGameWhenTheTablesCome) {
    GameWorld world;
    // The catalog answers 2.5 s late, well within the client's time-out.
    world.Backend().SetFaults(R"({"rules": [{"path": "/Client/GetCatalogItems", "times": 1, "delay": 2500}]})");
    app::Game& game = world.StartGame();
    world.fastFrames = 50ms;
    ASSERT_TRUE(world.TapWhenReady("Common/Boot/BootScreen/DownloadPrompt/Panel/Ok", 60s));
    ASSERT_TRUE(world.StepUntil([&] { return game.TitleShown(); })) << world.Describe("Common");

    const auto tables = game.Common()->GetContext()->Resolve<IEventContentRepository>();
    ASSERT_TRUE(world.TapWhenReady(Start));
    ASSERT_FALSE(tables->IsReady()) << "the tap was meant to come before the event tables";
    ASSERT_TRUE(world.StepUntil([&] { return !world.Tappable(Start); }, 5s)) << "the title hides on the tap";

    ASSERT_TRUE(world.StepUntil([&] { return world.Shown(Window); }, 30s))
        << "the prologue never began; the title " << (world.Tappable(Start) ? "is up" : "is gone")
        << ", the event tables are " << (tables->IsReady() ? "ready" : "not ready") << "; on the screen:\n"
        << world.Describe("Common") << world.Describe("Scenario");
    EXPECT_FALSE(world.Tappable(Start));
}

}  // namespace
}  // namespace vt::e2e
