/*
 * Builds a small room from scene text on a headless engine and gives tests its objects, views and
 * floor positions. The constructor hands the harness the component types, the nav mesh and the
 * scene, loads it and steps one frame, so a finished RoomWorld is ready for taps. Fixtures derive
 * from it and reach into the room by object path. The tests' tap points depend on the camera
 * position and the icon rectangles in the scene text, so these have to change together.
 */
#pragma once
// A fixture room on the headless engine: the deck, a floor of two walkable
// polygons, the room camera, the player's free-play and event figures, two
// characters, the store-room mirror, a door, a prop and a character to talk
// to with their notice icons, the HUD's menu button, a button of the
// scenario's UI, two overlapping pictures, and the full-screen fade. The
// touch device of the room is registered too.
//
// The camera looks at (0, 0): a screen pixel (x, y) shows the floor point
// ((x - 667) / 100, (y - 375) / 100). The floor:
//
//   (-5, 1) +--------------------+ (5, 1)        nothing above y = 1
//           |     deck           |
//  (-5, -3) +--------------------+ (5, -3)
//
// The door stands at (4.5, -2), the calendar prop at (-4.5, 0.5), Ebisu's
// trigger at (0, -2.5); the player starts at (-2, -1).

#include <memory>
#include <string>

#include "RoomViews.hpp"
#include "adapters/input/TouchDevice.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "support/engine/EngineHarness.hpp"

namespace vt::test::room {

// Both polygons list the same corner points, (0, -3) and (0, 1), along their common edge at x = 0;
// keep them equal when the floor changes, or the halves no longer meet there.
inline constexpr const char* DeckFloor = R"({ "polygons": [
    [[-5, -3], [0, -3], [0, 1], [-5, 1]],
    [[0, -3], [5, -3], [5, 1], [0, 1]] ] })";

// Tests find objects by their chain of names, while `parent` and `#camera/Camera2D` refer to ids.
// With anchors and pivot at (0, 0), a rect's position is its lower left corner: the door's icon
// covers x 1100 to 1200 and y 300 to 400. Sign (600 to 700) and SignShadow (620 to 720) overlap
// from 620 to 700 on both axes, which gives a tap that hits two pictures. The cover's anchors
// stretch it over its whole canvas, and sorting order 100 puts it above the HUD's 10 and the
// scenario's 20.
inline constexpr const char* DeckScene = R"({ "scene": "Deck", "objects": [
  { "id": "camera", "name": "Camera", "tag": "MainCamera", "position": [0, 0, -10],
    "components": [ { "type": "Camera2D" }, { "type": "FollowCamera2D" }, { "type": "FollowingCamera" } ] },
  { "name": "Touch", "components": [ { "type": "TouchDevice", "fields": { "mainCamera": "#camera/Camera2D" } } ] },
  { "name": "Floor", "components": [ { "type": "NavMesh2D", "fields": { "mesh": "nav/Deck" } } ] },
  { "name": "Player", "position": [-2, -1, 0],
    "components": [ { "type": "NavAgent2D", "fields": { "speed": 4, "stoppingDistance": 0 } },
                    { "type": "Collider2D", "fields": { "size": [0.5, 0.5] } },
                    { "type": "WalkingFigure" } ] },
  { "name": "Ebisu", "position": [0, -2.5, 0],
    "components": [ { "type": "StandingFigure", "fields": { "character": 2 } } ] },
  { "name": "Benten", "position": [2, 0, 0],
    "components": [ { "type": "StandingFigure", "fields": { "character": 3 } } ] },
  { "name": "StagePlayer", "position": [-2, -1, 0],
    "components": [ { "type": "StageFigure", "fields": { "character": 0 } } ] },
  { "name": "StageEbisu", "position": [3, 0.5, 0],
    "components": [ { "type": "StageFigure", "fields": { "character": 2 } } ] },
  { "name": "StageBenten", "position": [-3, 0.5, 0],
    "components": [ { "type": "StageFigure", "fields": { "character": 3 } } ] },
  { "name": "Mirror", "components": [ { "type": "MirrorFigure" } ] },

  { "id": "door", "name": "Door", "position": [4.5, -2, 0],
    "components": [ { "type": "Collider2D", "fields": { "isTrigger": true, "size": [1, 1] } },
                    { "type": "TriggerDoor", "fields": { "scene": 51 } } ] },
  { "id": "doorCanvas", "parent": "door", "name": "Canvas", "components": [ { "type": "Canvas" } ] },
  { "parent": "doorCanvas", "name": "Icon",
    "rect": { "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [1100, 300], "sizeDelta": [100, 100] },
    "components": [ { "type": "Image" }, { "type": "Button" }, { "type": "NoticeIcon" } ] },

  { "id": "shelf", "name": "Calendar", "position": [-4.5, 0.5, 0],
    "components": [ { "type": "Collider2D", "fields": { "isTrigger": true, "size": [1, 1] } },
                    { "type": "TriggerProp", "fields": { "prop": 404 } } ] },
  { "id": "shelfCanvas", "parent": "shelf", "name": "Canvas", "components": [ { "type": "Canvas" } ] },
  { "parent": "shelfCanvas", "name": "Icon",
    "rect": { "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [100, 500], "sizeDelta": [100, 100] },
    "components": [ { "type": "Image" }, { "type": "Button" }, { "type": "NoticeIcon" } ] },

  { "id": "talk", "name": "EbisuTalk", "position": [0, -2.5, 0],
    "components": [ { "type": "Collider2D", "fields": { "isTrigger": true, "size": [1, 1] } },
                    { "type": "TriggerCharacter", "fields": { "character": 2 } } ] },
  { "id": "talkCanvas", "parent": "talk", "name": "Canvas", "components": [ { "type": "Canvas" } ] },
  { "parent": "talkCanvas", "name": "Icon",
    "rect": { "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [617, 50], "sizeDelta": [100, 60] },
    "components": [ { "type": "Image" }, { "type": "Button" }, { "type": "NoticeIcon" } ] },

  { "id": "signs", "name": "Signs", "components": [ { "type": "Canvas" } ] },
  { "id": "loose", "parent": "signs", "name": "LooseIcon",
    "rect": { "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [400, 650], "sizeDelta": [80, 80] },
    "components": [ { "type": "Image" }, { "type": "Button" }, { "type": "NoticeIcon" } ] },
  { "parent": "signs", "name": "Sign",
    "rect": { "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [600, 600], "sizeDelta": [100, 100] },
    "components": [ { "type": "Image" } ] },
  { "parent": "signs", "name": "SignShadow",
    "rect": { "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [620, 620], "sizeDelta": [100, 100] },
    "components": [ { "type": "Image" } ] },

  { "id": "hud", "name": "Hud", "layer": "UI", "components": [ { "type": "Canvas", "fields": { "sortingOrder": 10 } } ] },
  { "parent": "hud", "name": "Menu", "layer": "UI",
    "rect": { "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [1200, 650], "sizeDelta": [100, 80] },
    "components": [ { "type": "Image" }, { "type": "Button" } ] },
  { "id": "story", "name": "Story", "layer": "ScenarioUI", "components": [ { "type": "Canvas", "fields": { "sortingOrder": 20 } } ] },
  { "parent": "story", "name": "Next", "layer": "ScenarioUI",
    "rect": { "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [20, 20], "sizeDelta": [120, 60] },
    "components": [ { "type": "Image" }, { "type": "Button" } ] },
  { "id": "fade", "name": "Fade", "layer": "UI", "components": [ { "type": "Canvas", "fields": { "sortingOrder": 100 } } ] },
  { "parent": "fade", "name": "Cover", "layer": "UI",
    "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
    "components": [ { "type": "Image", "fields": { "color": "#000000" } },
                    { "type": "UiView", "fields": { "visible": false,
                        "show": { "kind": "Fade", "seconds": 0.25 }, "hide": { "kind": "Fade", "seconds": 0.25 } } },
                    { "type": "SceneFade" } ] } ] })";

// A screen pixel over a floor point.
inline engine::Vector2 PixelOf(float x, float y) {
    // Holds only while the camera is at (0, 0): floor point (2, -1) gives pixel (867, 275), and
    // (867 - 667) / 100 is 2 again.
    return {667 + 100 * x, 375 + 100 * y};
}

// Each instance loads its own engine and scene, so nothing a test moves or shows carries over to
// another.
struct RoomWorld {
    RoomWorld() {
        // Types come before Load, because the scene text names its components by string; the name
        // registered for TouchDevice has to equal the `type` in the scene.
        RegisterRoomViews(harness.Registry());
        harness.Registry().Register<TouchDevice>("TouchDevice");
        // The scene's NavMesh2D asks for this file as `nav/Deck`, without the `.nav.json` ending.
        harness.AddFile("nav/Deck.nav.json", DeckFloor);
        harness.AddScene("Deck", DeckScene);
        deck = harness.Load("Deck");
        EXPECT_NE(deck, nullptr);
        harness.Step();  // starts the components and lays out the UI
    }

    // Puts the scene's name in front: `Door/Canvas/Icon` is looked up as `Deck/Door/Canvas/Icon`,
    // whereas the harness's own Tap is given the full path. Inactive objects are found too, so a
    // test can switch on a hidden icon or check that it is hidden. The path must exist.
    engine::GameObject& Object(const std::string& path) const {
        engine::GameObject* object = harness.Find("Deck/" + path);
        EXPECT_NE(object, nullptr) << path;
        return *object;
    }
    // The view on the object at `path`, as its port.
    template <class View>
    std::shared_ptr<View> ViewAt(const std::string& path) const {
        // The object must carry a View component. `template` is needed because the type of Get's
        // result depends on View; without it the `<` would be read as less-than.
        return Object(path).Get<View>()->template Self<View>();
    }
    // Drops z, since floor points have only x and y: the door at (4.5, -2, 0) gives (4.5, -2).
    Coordinate Where(const std::string& path) const {
        const engine::Vector3 position = Object(path).GetTransform().Position();
        return {position.x, position.y};
    }

    // Declared before `deck`, so it is destroyed after it and outlives this pointer to the scene.
    EngineHarness harness;
    std::shared_ptr<engine::Scene> deck;
};

}  // namespace vt::test::room
