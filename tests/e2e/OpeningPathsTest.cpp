// Two ways out of the opening's first scene, each played from a new game to
// free play, at several frame lengths (the flows that follow a choice run side
// by side on the frame loop, so their order can depend on how much game time a
// frame holds): "show me around" walks through the welcome in the galley,
// whose camera turns to each of the crew in turn, and ends on the deck; "skip
// the introduction" wakes the player in the cabin the next morning. Each must
// end in free play with the screen revealed, and stay so for ten seconds of
// play. (The third way, resting in the cabin, leads straight into the evening
// visit; the screenshot tour plays it.)

#include <gtest/gtest.h>

#include <chrono>
#include <cctype>
#include <functional>
#include <ostream>
#include <string>

#include "GameWorld.hpp"
#include "ads/LocalAdsSdk.hpp"
#include "app/Game.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "support/engine/SceneTaps.hpp"
#include "ui/views/UiView.hpp"

namespace vt::e2e {
namespace {

using namespace std::chrono_literals;

using paths::Choice;
using paths::InputDialog;
using paths::Window;

struct Path {
    const char* caption;  // the English caption of the choice taken
    const char* lastLine;  // a line the path shows before free play
    std::chrono::milliseconds frame;
};

void PrintTo(const Path& path, std::ostream* out) {
    *out << "\"" << path.caption << "\" at " << path.frame.count() << " ms a frame";
}

class OpeningPaths : public ::testing::TestWithParam<Path> {
protected:
    // Free play: the HUD is up, no event is on the stage and the cover is gone.
    bool InDailyPlay() {
        const engine::GameObject* cover = test::FindObject(world.Game().Engine(), "Common/SceneFade/Cover");
        const ui::UiView* fade = cover != nullptr ? cover->Get<ui::UiView>() : nullptr;
        return world.Shown("Daily/Hud/Panel") && !world.Shown(Window) &&
               world.Game().Engine().Scenes().Find("Event") == nullptr &&
               (fade == nullptr || fade->State() == ui::UiViewState::NotVisible);
    }

    // Reads on as a player does (a tap on the window, the choice whose
    // caption holds `choose`, a name typed, an advert closed) until `done`.
    ::testing::AssertionResult ReadUntil(const std::function<bool()>& done, const std::string& choose,
                                         std::chrono::milliseconds limit = 60s) {
        const auto start = std::chrono::steady_clock::now();
        while (!done()) {
            if (std::chrono::steady_clock::now() - start > limit * SlowBuildPatience) {
                return ::testing::AssertionFailure() << "stuck after \"" << lastLine << "\"; on the screen:\n"
                                                     << world.Describe("Common") << world.Describe("Scenario")
                                                     << world.Describe("Event") << world.Describe("Daily");
            }
            if (world.Game().Ads().ShownAdvert()) {
                world.Game().Ads().TapClose();
            } else if (world.Shown(InputDialog) && world.Tappable(InputDialog + "/Panel/Ok")) {
                EXPECT_TRUE(world.Tap(InputDialog + "/Panel/Ok"));
            } else if (world.Tappable(Choice + "1")) {
                std::string pick = Choice + "1";
                for (const char* n : {"1", "2", "3"}) {
                    if (world.Tappable(Choice + n) &&
                        world.TextAt(Choice + n + "/Caption").find(choose) != std::string::npos) {
                        pick = Choice + n;
                    }
                }
                lastLine = "> " + world.TextAt(pick + "/Caption");
                EXPECT_TRUE(world.Tap(pick));
            } else if (world.Tappable(Window)) {
                lastLine = world.TextAt(Window + "/Message");
                seen += lastLine + "\n";
                EXPECT_TRUE(world.Tap(Window));
            }
            world.StepUntil(done, 120ms);
        }
        return ::testing::AssertionSuccess();
    }

    GameWorld world;
    std::string lastLine;
    std::string seen;
};

TEST_P(OpeningPaths, EndInFreePlayWithTheScreenRevealed) {
    const Path& path = GetParam();
    app::Game& game = world.StartGame();
    ASSERT_TRUE(world.TapWhenReady("Common/Boot/BootScreen/DownloadPrompt/Panel/Ok", 60s));
    ASSERT_TRUE(world.StepUntil([&] { return game.TitleShown() && world.Shown("Common/Screens/Title"); }))
        << world.Describe("Common");
    world.fastFrames = path.frame;
    ASSERT_TRUE(world.TapWhenReady(paths::TitleStart));

    ASSERT_TRUE(ReadUntil([&] { return seen.find(path.lastLine) != std::string::npos && InDailyPlay(); },
                          path.caption));
    // Nothing still running from the opening may cover the screen again
    // within ten seconds of play.
    std::string covered;
    for (auto spent = 0ms; spent < 10s && covered.empty(); spent += path.frame) {
        ASSERT_TRUE(game.Frame(path.frame));
        if (!InDailyPlay()) {
            covered = world.Describe("Common") + world.Describe("Daily");
        }
    }
    EXPECT_TRUE(covered.empty()) << "free play was covered again:\n" << covered;
    EXPECT_TRUE(InDailyPlay());
}

std::string PathName(const ::testing::TestParamInfo<Path>& info) {
    std::string name;
    for (const char* c = info.param.caption; *c != '\0'; ++c) {
        if (std::isalpha(static_cast<unsigned char>(*c))) {
            name += *c;
        }
    }
    return name + "_" + std::to_string(info.param.frame.count()) + "ms";
}

INSTANTIATE_TEST_SUITE_P(
    Choices, OpeningPaths,
    ::testing::Values(Path{"Skip the introduction", "Suit yourself", 16ms},
                      Path{"Skip the introduction", "Suit yourself", 50ms},
                      Path{"Show me around", "Go and watch it from the deck", 33ms}),
    PathName);

}  // namespace
}  // namespace vt::e2e
