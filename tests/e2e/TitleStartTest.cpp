// The title's start on a first run whose designer tables come late. The title
// stands as soon as the player's record is in, while the catalog that brings
// the event tables may still be on its way (a slow or busy network, a loaded
// phone): a tap on "New Voyage" then hides the title at once, and the new game
// must begin as soon as the tables arrive, the loading screen standing until
// then. A start that is dropped instead leaves the player before an empty
// screen with no button left to tap.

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

const std::string& Start = paths::TitleStart;
using paths::Loading;
using paths::Window;

TEST(TitleStart, AStartTappedBeforeTheCatalogHasAnsweredBeginsTheNewGameWhenTheTablesCome) {
    GameWorld world;
    // The catalog fails until the start has been tapped; the game asks again
    // every few seconds, and the first answer after the tap brings the tables.
    world.Backend().SetFaults(R"({"rules": [{"path": "/Client/GetCatalogItems", "status": 503}]})");
    app::Game& game = world.StartGame();
    world.fastFrames = 50ms;
    ASSERT_TRUE(world.TapWhenReady("Common/Boot/BootScreen/DownloadPrompt/Panel/Ok", 60s));
    ASSERT_TRUE(world.StepUntil([&] { return game.TitleShown(); })) << world.Describe("Common");

    const auto tables = game.Common()->GetContext()->Resolve<IEventContentRepository>();
    ASSERT_TRUE(world.TapWhenReady(Start));
    ASSERT_FALSE(tables->IsReady());
    world.Backend().SetFaults(R"({"rules": []})");
    ASSERT_TRUE(world.StepUntil([&] { return !world.Tappable(Start); }, 5s)) << "the title hides on the tap";
    // The player sees the tap taken: the loading screen stands until the tables come.
    EXPECT_TRUE(world.StepUntil([&] { return world.Shown(Loading) || tables->IsReady(); }, 5s));
    EXPECT_FALSE(tables->IsReady()) << "the tables came before the loading screen could be seen";

    ASSERT_TRUE(world.StepUntil([&] { return world.Shown(Window); }, 30s))
        << "the prologue never began; the title " << (world.Tappable(Start) ? "is up" : "is gone")
        << ", the event tables are " << (tables->IsReady() ? "ready" : "not ready") << "; on the screen:\n"
        << world.Describe("Common") << world.Describe("Scenario");
    EXPECT_FALSE(world.Tappable(Start));
    EXPECT_TRUE(world.StepUntil([&] { return !world.Shown(Loading); }, 5s)) << "the loading screen goes";
}

}  // namespace
}  // namespace vt::e2e
