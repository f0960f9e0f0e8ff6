/*
 * Lets the random tapper run inside an engine harness and compares what it reports with what the
 * scene received. TapWorld loads a small room where a finger can hit the menu button or the bare
 * floor; clicks, floor presses and walk targets are counted there and held against the tapper's
 * log. In the scene tests ManualStart comes first, and stepping the harness then moves the fingers
 * frame by frame. Fixed seeds make the runs repeatable. Some tests change the room or add a debug
 * panel, a screen cover or a touch device.
 */
#include "debug/taptester/DefaultDebugTapper.hpp"

#include "adapters/input/TouchController.hpp"
#include "adapters/input/TouchDevice.hpp"
#include "di/SignalBus.hpp"
#include "domain/PauseSignals.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "rx/Subscription.hpp"
#include "support/engine/EngineHarness.hpp"
#include "ui/events/PointerHandlers.hpp"
#include "ui/events/ScreenCover.hpp"
#include "ui/widgets/Button.hpp"
#include "ui/widgets/Image.hpp"

using vt::debug::DebugTapper;
using vt::debug::DefaultDebugTapper;
using vt::test::EngineHarness;

namespace {

// A room under its camera: the floor is the room's touch surface (a raycast
// target off the UI layer), with the HUD's menu button over its lower left.
constexpr const char* Room = R"({ "scene": "Deck", "objects": [
  { "id": "camera", "name": "Camera", "tag": "MainCamera", "components": [ { "type": "Camera2D" } ] },
  { "id": "room", "name": "Room", "components": [ { "type": "Canvas", "fields": { "sortingOrder": 0 } } ] },
  { "id": "floor", "parent": "room", "name": "Floor",
    "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
    "components": [ { "type": "Image", "fields": { "color": "#00000000" } } ] },
  { "id": "hud", "name": "Hud", "layer": "UI", "components": [ { "type": "Canvas", "fields": { "sortingOrder": 10 } } ] },
  { "id": "menu", "parent": "hud", "name": "Menu", "layer": "UI",
    "rect": { "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [0, 0], "sizeDelta": [400, 300] },
    "components": [ { "type": "Image" }, { "type": "Button" } ] },
  { "id": "tester", "name": "TapTester" } ] })";

// What consumes taps on the floor: counts the presses that reach it.
class FloorTaps final : public vt::engine::Component,
                        public vt::ui::IPointerDownHandler,
                        public vt::ui::IPointerUpHandler {
public:
    // Keeps the pointer id of each press, so that a test can tell which finger it came from as
    // well as how many there were.
    void OnPointerDown(vt::ui::PointerEventData& data) override { presses.push_back(data.pointerId); }
    void OnPointerUp(vt::ui::PointerEventData& /*data*/) override {}
    std::vector<int> presses;
};

// The subscriptions capture this, so a world has to stay where it was built. They are declared
// last and therefore destroyed first, while the counters they write to still exist.
struct TapWorld {
    EngineHarness harness;
    std::shared_ptr<vt::engine::Scene> scene;
    DefaultDebugTapper* tapper = nullptr;
    FloorTaps* floor = nullptr;
    int menuClicks = 0;
    std::vector<vt::Coordinate> points;
    std::vector<vt::rx::Subscription> subscriptions;

    explicit TapWorld(std::uint32_t seed = 20261229, const char* room = Room) {
        harness.AddScene("Deck", room);
        scene = harness.Load("Deck");
        EXPECT_NE(scene, nullptr);
        harness.Step();
        floor = &harness.Find("Deck/Room/Floor")->Add<FloorTaps>();
        tapper = &harness.Find("Deck/TapTester")->Add<DefaultDebugTapper>(seed);
        subscriptions.push_back(harness.Find("Deck/Hud/Menu")->Get<vt::ui::Button>()->OnClickObservable().Subscribe(
            [this](vt::rx::Unit) { ++menuClicks; }));
        subscriptions.push_back(
            tapper->TargetCoordinateObservable().Subscribe([this](vt::Coordinate point) { points.push_back(point); }));
    }

    // Counts only what the log still holds. Comparing the result with a counter kept elsewhere is
    // right only if the log is large enough to have dropped nothing.
    int Logged(DebugTapper::LogItem::EventType type, const std::string& name) const {
        int count = 0;
        for (const auto& item : tapper->LogItems()) {
            count += item.Type == type && item.ObjectName == name ? 1 : 0;
        }
        return count;
    }
};

TEST(DefaultDebugTapper, RandomFingersPressTheButtonsAndTheFloorThroughTheEventSystem) {
    TapWorld world;
    world.tapper->ManualStart(8, nullptr, DebugTapper::DefaultLogSize);
    world.harness.Step(600);

    EXPECT_GT(world.menuClicks, 0);
    // Each click the button reports must have its own log entry, and the reverse.
    EXPECT_EQ(world.Logged(DebugTapper::LogItem::EventType::Click, "Menu"), world.menuClicks);
    EXPECT_GT(world.Logged(DebugTapper::LogItem::EventType::Up, "Floor"), 0);
    EXPECT_FALSE(world.floor->presses.empty());
    // Pointer ids are 100 plus the number of the finger, so eight fingers use 100 to 107.
    for (const int pointer : world.floor->presses) {
        EXPECT_GE(pointer, 100);
        EXPECT_LT(pointer, 108);
    }
    // Only a press on the bare floor is a point to walk to; one on the button
    // (over the floor: two targets) is not.
    EXPECT_FALSE(world.points.empty());
    EXPECT_EQ(world.points.size(), world.floor->presses.size());
    EXPECT_FALSE(world.tapper->LogText().empty());
}

TEST(DefaultDebugTapper, AFixedSeedRepeatsTheRun) {
    TapWorld first(7);
    // Each world has its own harness; seed, number of fingers and number of frames must all agree
    // for the two runs to match.
    TapWorld second(7);
    for (TapWorld* world : {&first, &second}) {
        world->tapper->ManualStart(4, nullptr, 64);
        world->harness.Step(200);
    }
    // Stops the test when the sizes differ, as the loop would otherwise read past the end of the
    // shorter list.
    ASSERT_EQ(first.points.size(), second.points.size());
    for (std::size_t i = 0; i < first.points.size(); ++i) {
        EXPECT_EQ(first.points[i], second.points[i]);
    }
    EXPECT_EQ(first.menuClicks, second.menuClicks);
}

TEST(DefaultDebugTapper, MakesOneNamedMarkAndPointerPerFinger) {
    TapWorld world;
    world.tapper->ManualStart(8, nullptr, 16);
    // Must hold before the loop, which indexes Taps() up to 7.
    ASSERT_EQ(world.tapper->TapCount(), 8);
    for (int i = 0; i < 8; ++i) {
        const std::string name = "TapMark" + std::to_string(i);
        EXPECT_NE(world.harness.Find("Deck/TapTester/" + name), nullptr) << name;
        EXPECT_EQ(world.tapper->Taps()[static_cast<std::size_t>(i)].PointerId, 100 + i);
    }
    // Marks take no taps of their own.
    world.harness.Step(30);
    for (const auto& item : world.tapper->LogItems()) {
        // With 0 as the start, rfind finds the text only at the beginning of the name; npos means
        // that the name does not begin with it.
        EXPECT_EQ(item.ObjectName.rfind("TapMark", 0), std::string::npos);
    }
}

TEST(DefaultDebugTapper, TheLogIsARingThatKeepsTheNewestEntriesOldestFirst) {
    TapWorld world;
    int tick = 0;
    // A clock that moves on by one millisecond at each reading numbers the log entries. If the
    // last reading was 12, the five entries kept must carry 8, 9, 10, 11 and 12. It is set before
    // the start so that no entry has a real time.
    world.tapper->SetClock([&tick] { return std::chrono::system_clock::time_point(std::chrono::milliseconds(++tick)); });
    world.tapper->ManualStart(8, nullptr, 5);
    world.harness.Step(300);
    // More readings than places in the log, otherwise nothing would have been pushed out and the
    // ring would not be tested.
    ASSERT_GT(tick, 5);
    const auto items = world.tapper->LogItems();
    ASSERT_EQ(items.size(), 5U);
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].Time.time_since_epoch(), std::chrono::milliseconds(tick - 4 + static_cast<int>(i)));
    }
}

TEST(DefaultDebugTapper, ALogOfNoEntriesKeepsOne) {
    TapWorld world;
    world.tapper->ManualStart(8, nullptr, 0);
    world.harness.Step(300);
    EXPECT_EQ(world.tapper->LogItems().size(), 1U);
}

TEST(DefaultDebugTapper, ALogLineIsTabSeparated) {
    std::tm local{};
    // tm_year counts from 1900 and tm_mon from 0, so this is 29 December 2026.
    local.tm_year = 126;
    local.tm_mon = 11;
    local.tm_mday = 29;
    local.tm_hour = 14;
    local.tm_min = 3;
    local.tm_sec = 7;
    // A negative value leaves it to mktime to find out whether daylight saving time applies. As
    // the time is built from local fields, the expected text is the same in every time zone.
    local.tm_isdst = -1;
    DebugTapper::LogItem item;
    // from_time_t gives whole seconds; the 125 milliseconds added here are the ".125" in the line.
    item.Time = std::chrono::system_clock::from_time_t(std::mktime(&local)) + std::chrono::milliseconds(125);
    item.PointerId = 100;
    item.Type = DebugTapper::LogItem::EventType::Click;
    item.Position = {512.0F, 300.5F};
    item.ObjectName = "Menu";
    EXPECT_EQ(item.ToString(), "14:03:07.125\t100\tClick\t(512.0, 300.5)\tMenu");
}

TEST(DefaultDebugTapper, NeverPressesTheDebugInterface) {
    // The debug interface covers the menu button.
    std::string room = Room;
    const std::string debugUi = R"(,
  { "id": "debug", "name": "DebugUiOverlay", "layer": "UI", "components": [ { "type": "Canvas", "fields": { "sortingOrder": 20 } } ] },
  { "id": "panel", "parent": "debug", "name": "Panel", "layer": "UI",
    "rect": { "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [0, 0], "sizeDelta": [400, 300] },
    "components": [ { "type": "Image" }, { "type": "Button" } ] } ] })";
    // Cuts off the last " ] }", which closes the object list and the scene, and puts in the debug
    // objects with a closing of their own. The text put in begins with a comma because it
    // continues the list.
    room.replace(room.rfind(" ] }"), std::string::npos, debugUi);
    TapWorld world(20261229, room.c_str());
    world.tapper->ManualStart(8, nullptr, 1024);
    world.harness.Step(600);
    // The panel has the same rectangle as the menu button and a higher sorting order, so no part
    // of the button is left to press.
    EXPECT_EQ(world.menuClicks, 0);
    for (const auto& item : world.tapper->LogItems()) {
        EXPECT_NE(item.ObjectName, "Panel");
    }
    // Shows that the fingers were at work at all; without it an idle tapper would pass.
    EXPECT_FALSE(world.floor->presses.empty());
}

// A full-screen cover (as an advert is) with a close button in its top right
// corner, where the room beneath has nothing to press.
class AdvertCover final : public vt::ui::ScreenCover {
public:
    bool Covers() const override { return up; }
    // Returns true when the cover keeps the event from the room. A press is taken only while the
    // cover is up, but the later phases of a taken press stay with the cover even after it has
    // closed. If finger 101 is down when finger 103 closes the cover, the release of 101 is still
    // taken and the room never sees half a tap.
    bool TakePointer(vt::ui::PointerPhase phase, int pointerId, vt::engine::Vector2 screen) override {
        if (phase == vt::ui::PointerPhase::Down) {
            if (!up) {
                return false;
            }
            held.insert(pointerId);
            pressedOnClose[pointerId] = InClose(screen);
            return true;
        }
        if (!held.contains(pointerId)) {
            return false;
        }
        if (phase == vt::ui::PointerPhase::Up) {
            held.erase(pointerId);
            // Closing takes a press and a release that both lie on the close button; sliding onto
            // it or off it does nothing.
            if (pressedOnClose[pointerId] && InClose(screen)) {
                up = false;
                ++closes;
            }
        }
        return true;
    }
    static bool InClose(vt::engine::Vector2 screen) { return screen.x > 1100 && screen.y > 650; }

    bool up = true;
    int closes = 0;
    // The pointers whose press the cover took and whose release has not come yet.
    std::set<int> held;
    std::map<int, bool> pressedOnClose;
};

TEST(DefaultDebugTapper, ACoverOverTheScreenTakesTheFingersUntilTheyCloseIt) {
    // Only the menu button can be pressed in this room, far from the close button.
    std::string room = Room;
    // Takes the image off the floor, so that a raycast no longer hits it. The searched text must
    // match the one in Room character for character: if it is not found, replace throws
    // std::out_of_range.
    room.replace(room.find(R"("components": [ { "type": "Image", "fields": { "color": "#00000000" } } ])"),
                 std::string(R"("components": [ { "type": "Image", "fields": { "color": "#00000000" } } ])").size(),
                 R"("components": [ ])");
    TapWorld world(20261229, room.c_str());
    AdvertCover cover;
    world.harness.Engine().SetModule<vt::ui::ScreenCover>(&cover);
    world.tapper->ManualStart(8, nullptr, 4096);
    // The limit on frames turns a cover that is never closed into a failed check instead of an
    // endless loop. The loop ends with the frame that closes it, so the checks below see the room
    // before any later tap.
    for (int frame = 0; frame < 3000 && cover.up; ++frame) {
        world.harness.Step();
    }
    // Nothing beneath the cover was pressed while it was up, and the fingers
    // found its close button although nothing of the room lies there.
    EXPECT_EQ(cover.closes, 1);
    EXPECT_EQ(world.menuClicks, 0);
    EXPECT_TRUE(world.points.empty());
    EXPECT_GT(world.Logged(DebugTapper::LogItem::EventType::Up, DebugTapper::CoverLogName), 0);
    // Once it is gone the room gets the fingers again.
    world.harness.Step(600);
    EXPECT_GT(world.menuClicks, 0);
    // The cover lives on this stack frame and is destroyed before the world, so the fingers are
    // stopped and the module is taken back while it still exists.
    world.tapper->SetEnabled(false);
    world.harness.Engine().SetModule<vt::ui::ScreenCover>(nullptr);
}

TEST(DefaultDebugTapper, DisablingStopsTheFingersAndHidesTheirMarks) {
    TapWorld world;
    // The log must not fill up here: a full ring keeps its size, so the comparisons of size below
    // would no longer show whether taps go on.
    world.tapper->ManualStart(8, nullptr, 1024);
    world.harness.Step(100);
    world.tapper->SetEnabled(false);
    // Read after disabling, so that anything logged by the disabling itself belongs to the
    // starting value.
    const std::size_t logged = world.tapper->LogItems().size();
    const std::size_t points = world.points.size();
    world.harness.Step(100);
    EXPECT_EQ(world.tapper->LogItems().size(), logged);
    EXPECT_EQ(world.points.size(), points);
    for (const auto& tap : world.tapper->Taps()) {
        EXPECT_FALSE(tap.MarkImage->Enabled());
    }
    world.tapper->SetEnabled(true);
    world.harness.Step(100);
    EXPECT_GT(world.tapper->LogItems().size(), logged);
}

TEST(DefaultDebugTapper, NormalNumbersAreFiniteWithMeanZeroAndUnitSpread) {
    // Built without a game object, as drawing numbers needs no scene.
    DefaultDebugTapper tapper(99);
    double sum = 0;
    double squares = 0;
    constexpr int Count = 20000;
    for (int i = 0; i < Count; ++i) {
        const float z = tapper.NormalDistributionRandom();
        ASSERT_TRUE(std::isfinite(z));
        sum += z;
        squares += static_cast<double>(z) * z;
    }
    // With a mean near 0 the mean of the squares is the variance. For 20000 draws the standard
    // error is about 0.007 for the mean and 0.01 for the squares, so 0.05 leaves ample room, and
    // the fixed seed gives the same sums each time.
    EXPECT_NEAR(sum / Count, 0.0, 0.05);
    EXPECT_NEAR(squares / Count, 1.0, 0.05);
}

TEST(DefaultDebugTapper, EachPressOnTheFloorIsOneWalkTargetBesideTheRoomsTouchDevice) {
    TapWorld world;
    auto& touch = world.harness.Find("Deck/Camera")->Add<vt::TouchDevice>();
    world.harness.Step();
    auto bus = std::make_shared<vt::di::SignalBus>();
    bus->DeclareSignal<vt::PauseSignal>();
    bus->DeclareSignal<vt::ResumeSignal>();
    vt::TouchController controller(
        bus,
        {std::static_pointer_cast<vt::TouchDevice>(touch.shared_from_this()),
         std::static_pointer_cast<DefaultDebugTapper>(world.tapper->shared_from_this())},
        world.harness.Scheduler());
    controller.Initialize();
    std::vector<vt::Coordinate> destinations;
    // Subscribed before the fingers start, so that no destination is missed and the two counts can
    // be compared.
    auto subscription =
        controller.DestinationObservable().Subscribe([&](const vt::Coordinate& point) { destinations.push_back(point); });

    world.tapper->ManualStart(8, nullptr, 64);
    world.harness.Step(300);
    // The fingers' points come from the tester alone, never again through the
    // touch device that takes the real finger's presses.
    EXPECT_FALSE(destinations.empty());
    // If the touch device reported the tester's fingers as well, there would be more destinations
    // than points.
    EXPECT_EQ(destinations.size(), world.points.size());
    controller.Dispose();
}

}  // namespace
