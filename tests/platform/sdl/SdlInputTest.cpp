/*
 * Feeds hand-made SDL events to SdlInput and reads back the pointers, texts and edit keys it
 * collected, and checks which addresses SdlDevice accepts as web addresses. Events go in through
 * Handle together with the window's size; the Take calls then return what was queued, in order of
 * arrival. Screen points have their origin at the lower left of a 1334 x 750 screen, while window
 * points count down from the top.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "sdl/SdlDevice.hpp"
#include "sdl/SdlInput.hpp"

using vt::sdl::PointerEvent;
using vt::sdl::SdlInput;

TEST(SdlInput, WindowPointsMapThroughTheBarsToTheScreen) {
    const struct {
        int windowWidth;
        int windowHeight;
        vt::engine::Vector2 window;
        vt::engine::Vector2 screen;
    } table[] = {
        {1334, 750, {0, 0}, {0, 750}},              // top left of the window: top of the screen
        {1334, 750, {667, 375}, {667, 375}},
        {2668, 1500, {1334, 1500}, {667, 0}},       // twice the size: halved
        {2436, 1125, {217.5F, 0}, {0, 750}},        // bars left and right (217.5 px each)
        {2436, 1125, {100, 500}, {-78.33F, 416.67F}},  // on the left bar: off the screen
        {1334, 1000, {667, 125}, {667, 750}},       // bars above and below
    };
    for (const auto& row : table) {
        const auto screen = SdlInput::WindowToScreen(row.window, row.windowWidth, row.windowHeight, 1334, 750);
        EXPECT_NEAR(screen.x, row.screen.x, 1.0) << row.windowWidth << "x" << row.windowHeight;
        EXPECT_NEAR(screen.y, row.screen.y, 1.0) << row.windowWidth << "x" << row.windowHeight;
    }
}

TEST(SdlInput, FingersGetTheirOwnPointersAndTextComesFromTheInputMethod) {
    SdlInput input;
    SDL_Event event{};
    event.type = SDL_FINGERDOWN;
    event.tfinger.fingerId = 77;
    // SDL gives finger positions as fractions of the window, so 0.5 is the middle whatever the
    // bars are.
    event.tfinger.x = 0.5F;
    event.tfinger.y = 0.5F;
    input.Handle(event, 2436, 1125);
    // Only the type changes; the finger id stays, so this lifts the same finger.
    event.type = SDL_FINGERUP;
    input.Handle(event, 2436, 1125);
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.which = 0;
    event.button.x = 10;
    event.button.y = 740;
    input.Handle(event, 2436, 1125);
    const auto pointers = input.TakePointers();
    ASSERT_EQ(pointers.size(), 3U);
    EXPECT_EQ(pointers[0].pointerId, 1);
    EXPECT_EQ(pointers[0].phase, PointerEvent::Phase::Down);
    EXPECT_NEAR(pointers[0].screen.x, 667, 1);
    EXPECT_NEAR(pointers[0].screen.y, 375, 1);
    EXPECT_EQ(pointers[1].phase, PointerEvent::Phase::Up);
    EXPECT_EQ(pointers[2].pointerId, 0);  // the mouse
    // The mouse point counts as screen units already: 750 - 740 = 10. Mapping it through this
    // window's scale of 1.5 would give about 257.
    EXPECT_EQ(pointers[2].screen.y, 10);

    SDL_Event editing{};
    editing.type = SDL_TEXTEDITING;
    std::strcpy(editing.edit.text, "か");
    editing.edit.start = 1;
    input.Handle(editing, 1334, 750);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "家");
    input.Handle(text, 1334, 750);
    const auto texts = input.TakeTexts();
    ASSERT_EQ(texts.size(), 2U);
    EXPECT_EQ(texts[0].kind, vt::sdl::TextEvent::Kind::Composition);
    EXPECT_EQ(texts[0].text, "か");
    EXPECT_EQ(texts[1].text, "家");

    // The editing keys, and nothing for a key that edits nothing.
    for (const SDL_Keycode key : {SDLK_BACKSPACE, SDLK_a, SDLK_LEFT, SDLK_RETURN, SDLK_ESCAPE}) {
        SDL_Event press{};
        press.type = SDL_KEYDOWN;
        press.key.keysym.sym = key;
        input.Handle(press, 1334, 750);
    }
    // Five keys were pressed but four come back, in the order pressed: the letter key leaves no
    // entry.
    EXPECT_EQ(input.TakeKeys(), (std::vector<vt::sdl::EditKey>{vt::sdl::EditKey::Backspace, vt::sdl::EditKey::Left,
                                                                vt::sdl::EditKey::Submit, vt::sdl::EditKey::Cancel}));
}

TEST(SdlDevice, OnlyWebAddressesAreOpened) {
    const struct {
        const char* url;
        bool web;
    } table[] = {
        {"https://example.com/store", true},   {"HTTP://example.com", true},
        {"file:///etc/passwd", false},         {"javascript:alert(1)", false},
        {"https://exa mple.com", false},       {"https://", false},
        {"", false},
    };
    // The scheme is matched in either case; another scheme, a space inside, a missing host or an
    // empty text is refused.
    for (const auto& row : table) {
        EXPECT_EQ(vt::sdl::SdlDevice::IsWebAddress(row.url), row.web) << row.url;
    }
    EXPECT_FALSE(vt::sdl::SdlDevice::Platform().empty());
}
