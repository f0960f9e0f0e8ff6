/*
 * Sends made-up SDL events to the console overlay and checks when it opens, when it closes and
 * which events it takes from the game. The window runs on SDL's dummy video driver, so no display
 * is needed, and the tests are skipped if no renderer can be opened. Pixels read before and after
 * opening show that the console stays out of the game's own picture.
 */
#include "sdl/SdlConsoleOverlay.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <imgui.h>

#include "SdlFixtures.hpp"
#include "console/DebugConsole.hpp"
#include "engine/render/DrawList.hpp"

using vt::console::ConsoleSettings;
using vt::console::DebugConsole;

namespace {

class CountingTab final : public vt::console::IConsoleTab {
public:
    explicit CountingTab(int& draws) : _draws(draws) {}
    std::string Title() const override { return "Counting"; }
    void Draw() override {
        ++_draws;
        ImGui::TextUnformatted("The console over the game");
    }

private:
    // Refers to the test's counter, which must outlive the console that holds the tab.
    int& _draws;
};

// A window on SDL's dummy video driver: no display, the software renderer.
struct WindowWorld {
    // The hints must be set before the library starts video, because SDL chooses its driver then.
    // If that fails the renderer stays null, which the tests check first.
    WindowWorld() {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        video = std::make_unique<vt::sdl::SdlLibrary>(vt::sdl::SdlLibrary::Video);
        if (video->IsReady()) {
            renderer = vt::sdl::SdlRenderer::OpenWindow("console", {&sdl.files, sdl.codec, sdl.fonts});
        }
    }
    // The renderer goes before the library that keeps video running, and the hints are cleared so
    // that they do not affect later tests in the process.
    ~WindowWorld() {
        renderer.reset();
        video.reset();
        SDL_SetHint(SDL_HINT_VIDEODRIVER, nullptr);
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, nullptr);
    }

    // Declared first and so destroyed last: the renderer is opened with its files, codec and
    // fonts.
    vt::test::SdlWorld sdl;
    std::unique_ptr<vt::sdl::SdlLibrary> video;
    std::unique_ptr<vt::sdl::SdlRenderer> renderer;
};

SDL_Event Key(SDL_Keycode key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    return event;
}

// SDL gives touch positions as fractions of the window, so 0.5 is the middle; only the finger id
// tells the touches apart.
SDL_Event Finger(Uint32 type, SDL_FingerID finger) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = finger;
    event.tfinger.x = 0.5F;
    event.tfinger.y = 0.5F;
    return event;
}

TEST(SdlConsoleOverlay, AKeyOrThreeFingersOpenTheConsoleDrawnOverTheGameButNeverInItsPicture) {
    WindowWorld world;
    if (world.renderer == nullptr) {
        GTEST_SKIP() << "no dummy video driver";
    }
    int draws = 0;
    DebugConsole console(ConsoleSettings{true, false});
    console.AddTab([&draws] { return std::make_unique<CountingTab>(draws); });
    vt::sdl::SdlConsoleOverlay overlay(*world.renderer, console);

    const vt::engine::DrawList frame;
    // The picture before the console opens is the reference for the later comparison.
    world.renderer->Draw(frame);
    const vt::engine::Image before = world.renderer->ReadPixels({0, 0, 1334, 750});

    EXPECT_TRUE(overlay.HandleEvent(Key(SDLK_F12)));
    EXPECT_TRUE(console.IsVisible());
    for (int i = 0; i < 3; ++i) {
        world.renderer->Draw(frame);
        world.renderer->Present();
    }
    // Asks only that the tab was drawn at some point in the three frames, not how often.
    EXPECT_GT(draws, 0);
    // Captures read the game's own picture: the console is not in it.
    const vt::engine::Image after = world.renderer->ReadPixels({0, 0, 1334, 750});
    EXPECT_EQ(after.pixels, before.pixels);

    EXPECT_TRUE(overlay.HandleEvent(Key(SDLK_ESCAPE)));
    EXPECT_FALSE(console.IsVisible());
    EXPECT_FALSE(overlay.HandleEvent(Key(SDLK_ESCAPE)));  // closed: Escape is the game's

    // No finger is lifted in between, so the touches add up: two leave the console closed and the
    // third opens it.
    overlay.HandleEvent(Finger(SDL_FINGERDOWN, 1));
    overlay.HandleEvent(Finger(SDL_FINGERDOWN, 2));
    EXPECT_FALSE(console.IsVisible());
    overlay.HandleEvent(Finger(SDL_FINGERDOWN, 3));
    EXPECT_TRUE(console.IsVisible());
}

// With the first setting false, the key that opens the console in the test above is not consumed
// and does nothing; Present must still work with the overlay attached.
TEST(SdlConsoleOverlay, AnUnavailableConsoleLeavesEveryEventToTheGame) {
    WindowWorld world;
    if (world.renderer == nullptr) {
        GTEST_SKIP() << "no dummy video driver";
    }
    DebugConsole console(ConsoleSettings{false, false});
    vt::sdl::SdlConsoleOverlay overlay(*world.renderer, console);
    EXPECT_FALSE(overlay.HandleEvent(Key(SDLK_F12)));
    EXPECT_FALSE(console.IsVisible());
    world.renderer->Present();
}

}  // namespace
