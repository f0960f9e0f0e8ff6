/*
 * Runs one game against a local backend and lets a test drive it through object paths. StartGame
 * has to come first, because stepping, looking, tapping, typing and capturing all go through the
 * game it creates. Taps and keys are posted to the UI, and StepUntil makes the frames in which the
 * game can act on them, so a test alternates between input and stepping. RunProgram needs no
 * started game: it launches the program as a child process with the same variables.
 */
#include "GameWorld.hpp"

#include <sys/wait.h>

#include <cstdio>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/render/Camera2D.hpp"
#include "engine/render/ScreenCapture.hpp"
#include "support/engine/SceneTaps.hpp"
#include "support/net/GameBackend.hpp"
#include "ui/events/EventSystem.hpp"
#include "ui/UiSystem.hpp"
#include "ui/views/UiView.hpp"
#include "ui/widgets/Text.hpp"

namespace vt::e2e {

std::filesystem::path PackedContent() {
    return VT_E2E_CONTENT_DIR;
}

GameWorld::GameWorld()
    : _backend(testing::ServeGameContent(
          {PackedContent(), std::filesystem::path(VT_CONTENT_BUILD_DIR) / "tables"},
          [](backend::BackendOptions& options) {
              // The backend counts its rate limit on the real clock, the game
              // paces its writes on the game's: with fastFrames the game's ten
              // writes in fifteen seconds can come within one real second.
              options.userDataRate = backend::BackendOptions::ParseRate("1000/1s");
          })) {
    // Set in the body because the backend's address is known only once the backend has been built.
    variables = testing::GameVariables(_backend->BaseUrl(), DataFolder(), _home.Path() / "no-settings.json");
}

// The game goes first, while the backend and the data folder it uses still exist, whatever order
// the members are declared in.
GameWorld::~GameWorld() {
    _game.reset();
}

app::Game& GameWorld::StartGame(bool headless) {
    app::GameOptions options;
    options.headless = headless;
    options.localFiles = PackedContent() / "local";
    // The lookup reads `variables` at the moment the game asks, so a test can change an entry
    // before starting. On a repeated call the new game is constructed before the old one is
    // destroyed; EndGame in between avoids the overlap.
    _game = std::make_unique<app::Game>(options, app::GameClock::Manual, [this](std::string_view name) {
        const auto found = variables.find(std::string(name));
        return found == variables.end() ? std::nullopt : std::optional<std::string>(found->second);
    });
    EXPECT_TRUE(_game->Start());
    return *_game;
}

// `done` is asked before the limit, so a condition that already holds returns true without a
// frame. Waiting on a condition that is always false simply runs the game for the given real time.
bool GameWorld::StepUntil(const std::function<bool()>& done, std::chrono::milliseconds realLimit) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    Clock::time_point last = start;
    while (!done()) {
        if (Clock::now() - start > realLimit * SlowBuildPatience) {
            return false;
        }
        std::chrono::milliseconds step;
        if (fastFrames) {
            step = *fastFrames;
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            const Clock::time_point now = Clock::now();
            // A frame covers the real time since the last one, held to 1 to 16 ms: after a 40 ms
            // stall the game advances 16 ms, so it falls behind rather than jumping.
            step = std::clamp(std::chrono::duration_cast<std::chrono::milliseconds>(now - last),
                              std::chrono::milliseconds(1), std::chrono::milliseconds(16));
            last = now;
        }
        if (!_game->Frame(step)) {
            // The game makes no more frames, so the condition gets one last look.
            return done();
        }
    }
    return true;
}

bool GameWorld::Shown(const std::string& path) {
    engine::GameObject* object = test::FindObject(_game->Engine(), path);
    if (object == nullptr || !object->ActiveInHierarchy()) {
        return false;
    }
    // A window still opening or closing is not Visible, so everything inside it counts as not
    // shown yet.
    for (engine::GameObject* up = object; up != nullptr; up = up->Parent()) {
        const ui::UiView* view = up->Get<ui::UiView>();
        if (view != nullptr && view->State() != ui::UiViewState::Visible) {
            return false;
        }
    }
    return true;
}

std::string GameWorld::TextAt(const std::string& path) {
    engine::GameObject* object = test::FindObject(_game->Engine(), path);
    if (object == nullptr || object->Get<ui::Text>() == nullptr) {
        ADD_FAILURE() << "no text at " << path;
        return {};
    }
    return object->Get<ui::Text>()->GetText();
}

::testing::AssertionResult GameWorld::Tap(const std::string& path) {
    return test::TapObject(_game->Ui(), path);
}

bool GameWorld::Tappable(const std::string& path) {
    engine::GameObject* target = test::FindObject(_game->Engine(), path);
    if (target == nullptr || !Shown(path)) {
        return false;
    }
    const engine::RectF rect = target->GetTransform().Rect().screenRect;
    if (rect.width <= 0 || rect.height <= 0) {
        return false;
    }
    const std::vector<ui::RaycastHit> hits =
        _game->Ui().Events().RaycastAll({rect.x + rect.width / 2, rect.y + rect.height / 2});
    // The front hit may be a child of the target, such as a button's caption, so its parents are
    // searched too. A front hit outside the target means something covers it.
    for (engine::GameObject* up = hits.empty() ? nullptr : hits.front().Object(); up != nullptr; up = up->Parent()) {
        if (up == target) {
            return true;
        }
    }
    return false;
}

::testing::AssertionResult GameWorld::TapWhenReady(const std::string& path, std::chrono::milliseconds realLimit) {
    if (!StepUntil([&] { return Tappable(path); }, realLimit)) {
        // Tapped once more just for the reason it gives; the result is a failure even if this tap
        // succeeds.
        const ::testing::AssertionResult why = Tap(path);
        return ::testing::AssertionFailure() << (why ? "" : why.message()) << "; " << path
                                             << " cannot be tapped; the active objects of its scene:\n"
                                             << Describe(path.substr(0, path.find('/')));
    }
    return Tap(path);
}

::testing::AssertionResult GameWorld::TapInRoom(const std::string& path, engine::Vector2 offset) {
    engine::GameObject* target = test::FindObject(_game->Engine(), path);
    const std::string room = path.substr(0, path.find('/'));
    engine::GameObject* cameraObject = test::FindObject(_game->Engine(), room + "/RoomCamera");
    const engine::Camera2D* camera = cameraObject != nullptr ? cameraObject->Get<engine::Camera2D>() : nullptr;
    if (target == nullptr || camera == nullptr) {
        return ::testing::AssertionFailure() << "no " << path << " or no camera in " << room;
    }
    const engine::Vector3 at = target->GetTransform().Position();
    // The offset is added in room units before the camera projects the point. Success says only
    // that the tap was sent, not that anything reacted.
    test::TapAt(_game->Ui(), camera->WorldToScreenPoint({at.x + offset.x, at.y + offset.y, at.z}));
    return ::testing::AssertionSuccess();
}

void GameWorld::Type(const std::string& text, bool replace) {
    if (replace) {
        _game->Ui().Events().PostKey(ui::UiKey::End);
        // Erases at most 32 characters, backwards from the end of the text.
        for (int i = 0; i < 32; ++i) {
            _game->Ui().Events().PostKey(ui::UiKey::Backspace);
        }
    }
    _game->Ui().Events().PostText(text);
}

engine::Image GameWorld::Capture() {
    tasks::Task<engine::Image> capture = _game->Engine().Capture().CaptureScreenAsync();
    // The capture finishes only as frames are made, hence the stepping; on a timeout the test
    // fails and gets an empty image.
    EXPECT_TRUE(StepUntil([&] { return capture.IsCompleted(); }, std::chrono::seconds(5)));
    return capture.IsCompleted() ? capture.Result() : engine::Image();
}

std::string GameWorld::Describe(const std::string& scene) {
    return test::DescribeActive(_game->Engine(), scene);
}

GameWorld::Outcome GameWorld::RunProgram(const std::string& arguments) const {
    std::string command = "env";
    for (const auto& [name, value] : variables) {
        command += " " + name + "='" + value + "'";
    }
    // Errors are merged into standard output, the only stream the pipe reads. `arguments` is
    // unquoted, so the shell splits it into words.
    command += " LSAN_OPTIONS=suppressions=" VT_LSAN_SUPPRESSIONS " '" VT_GAME_PROGRAM "' " + arguments + " 2>&1";
    Outcome outcome;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return outcome;
    }
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr) {
        outcome.printed += buffer;
    }
    const int status = pclose(pipe);
    // A status of -1 means there was no normal exit, or that the pipe never opened.
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

}  // namespace vt::e2e
