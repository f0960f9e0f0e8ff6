#pragma once
// The whole game for a test: the local backend on loopback serving the packed
// content and the designer tables, a fresh data folder, and the game itself,
// either in-process (headless, on the manual clock stepped in step with real
// time, so the backend's answers and the game's timers agree) or as the real
// program in a child process.
//
//   GameWorld world;
//   auto& game = world.StartGame();
//   ASSERT_TRUE(world.StepUntil([&] { return game.Common() != nullptr; }));

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "app/Game.hpp"
#include "engine/math/Math.hpp"
#include "engine/render/Image.hpp"
#include "storage/TemporaryDataDirectory.hpp"
#include "support/net/LocalBackendFixture.hpp"

namespace vt::e2e {

// Where the whole-game tests find the screens they read and tap.
namespace paths {
// The scenario's message window, its choice buttons ("…Choice1" to "…Choice3")
// and the name dialog of the prologue.
inline const std::string Window = "Scenario/Stage/Window";
inline const std::string Choice = "Scenario/Stage/Choices/Choice";
inline const std::string InputDialog = "Event/EventUi/InputDialog";
// The title's "New Voyage" and the boot's loading screen.
inline const std::string TitleStart = "Common/Screens/Title/Start";
inline const std::string Loading = "Common/Boot/BootScreen/Loading";
}  // namespace paths

// The real-time limits of these tests are for a game that hangs, not for a
// slow one: a sanitizer build runs the game about three times slower, so
// every limit stretches by this much there.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_UNDEFINED__)
inline constexpr int SlowBuildPatience = 4;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
inline constexpr int SlowBuildPatience = 4;
#else
inline constexpr int SlowBuildPatience = 1;
#endif
#else
inline constexpr int SlowBuildPatience = 1;
#endif

// The packer's output for this build (catalog, bundles, local/).
std::filesystem::path PackedContent();

class GameWorld {
public:
    GameWorld();
    ~GameWorld();
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    // The variables the game reads: its data folder, no settings file, and
    // every service address at this world's backend.
    std::map<std::string, std::string> variables;
    std::filesystem::path DataFolder() const { return _home.Path() / "data"; }
    testing::LocalBackendFixture& Backend() { return *_backend; }

    // The game in-process over the packed content's shipped files; started.
    // Headless unless `headless` is false (a real window, which needs a display).
    app::Game& StartGame(bool headless = true);
    app::Game& Game() { return *_game; }
    // When set, every frame is this long and follows the last at once, so the
    // game's time runs ahead of the real clock as fast as frames are made
    // (the backend answers in a few real milliseconds; nothing in the game
    // waits on the real clock). Unset, frames keep step with real time.
    std::optional<std::chrono::milliseconds> fastFrames;
    // Steps frames until `done` holds; false when `realLimit` (stretched by
    // `SlowBuildPatience`) ran out first.
    bool StepUntil(const std::function<bool()>& done,
                   std::chrono::milliseconds realLimit = std::chrono::seconds(60));
    void EndGame() { _game.reset(); }

    // On the game's screen: the object at a path ("Common/Screens/Title") is
    // active, and it and every window it lies in are fully shown.
    bool Shown(const std::string& path);
    // The text of the Text widget at a path; empty (with a failure) when none.
    std::string TextAt(const std::string& path);
    // Taps the middle of the object at a path, as a finger would.
    ::testing::AssertionResult Tap(const std::string& path);
    // Whether a tap on the middle of the object at a path would reach it
    // (shown, laid out, nothing in front of it).
    bool Tappable(const std::string& path);
    // Steps until the object at a path can be tapped, then taps it; fails,
    // showing the path's scene, when it never can within `realLimit`.
    ::testing::AssertionResult TapWhenReady(const std::string& path,
                                            std::chrono::milliseconds realLimit = std::chrono::seconds(20));
    // Taps the room's floor (or whatever lies there) at the place of the
    // object at a path, seen through the room's camera; `offset` (room units)
    // moves the tap from the object, as onto the floor in front of a door.
    ::testing::AssertionResult TapInRoom(const std::string& path, engine::Vector2 offset = {});
    // Types text into the focused field, as the keyboard would; erases the
    // field's text first when `replace`.
    void Type(const std::string& text, bool replace = false);
    // The whole screen as the next frame draws it.
    engine::Image Capture();
    // Every active object of a scene, one line each: its path, and the text
    // of a Text widget on it (what a failing step prints to show the screen).
    std::string Describe(const std::string& scene);

    // The real program with `arguments` and this world's variables; its exit
    // status and everything it printed.
    struct Outcome {
        int status = -1;
        std::string printed;
    };
    Outcome RunProgram(const std::string& arguments) const;

private:
    storage::TemporaryDataDirectory _home;
    std::unique_ptr<testing::LocalBackendFixture> _backend;
    std::unique_ptr<app::Game> _game;
};

}  // namespace vt::e2e
