// Taps on the room: which become walk targets (the floor, a notice icon) and
// which do not (the HUD, the scenario's UI, two things at once, a second
// finger, the fade's cover), the pause gate with its end-of-frame reopening,
// the tap tester's points through the same gate, and a point off the floor.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "RoomWorld.hpp"
#include "adapters/input/TouchController.hpp"
#include "di/SignalBus.hpp"
#include "domain/PauseSignals.hpp"
#include "log/Log.hpp"
#include "rx/Subject.hpp"
#include "ui/events/EventSystem.hpp"

namespace vt {
namespace {

using test::room::PixelOf;
using test::room::RoomWorld;

// The tap tester's touch source: it publishes the points of its taps.
class TapTesterSource final : public ITouchDevice {
public:
    // Tests push floor points here, not pixels, so they reach the controller without passing the
    // camera or the UI's hit test.
    rx::Subject<Coordinate> Points;
    rx::Observable<Coordinate> TargetCoordinateObservable() const override {
        return Points.AsObservable();
    }
};

// Feeds one controller from both touch sources and records each destination it lets through. The
// gate starts open: taps walk without a ResumeSignal having been fired.
struct TouchWorld : RoomWorld {
    TouchWorld() {
        bus->DeclareSignal<PauseSignal>();
        bus->DeclareSignal<ResumeSignal>();
        controller = std::make_shared<TouchController>(
            bus,
            std::vector<std::shared_ptr<ITouchDevice>>{ViewAt<TouchDevice>("Touch"), tapTester},
            harness.Scheduler());
        controller->Initialize();
        subscription = controller->DestinationObservable().Subscribe(
            [this](const Coordinate& point) { destinations.push_back(point); });
    }
    // Runs before the members are destroyed, so the controller stops while `destinations`, which
    // the callback writes to, still exists.
    ~TouchWorld() { controller->Dispose(); }

    std::shared_ptr<di::SignalBus> bus = std::make_shared<di::SignalBus>();
    std::shared_ptr<TapTesterSource> tapTester = std::make_shared<TapTesterSource>();
    std::shared_ptr<TouchController> controller;
    rx::Subscription subscription;
    std::vector<Coordinate> destinations;
};

TEST(TouchInput, OnlyTapsOnTheRoomBecomeWalkTargets) {
    struct Case {
        const char* what;
        engine::Vector2 pixel;
        bool walks;
    };
    // The second point, (-3, 3), lies above the walkable area yet is expected unchanged: the
    // controller does not clamp to the polygons. The icon's pixel (1150, 350) is expected as floor
    // point (4.83, -0.25), the spot behind the icon and not the door's own position.
    const Case cases[] = {
        {"the floor", PixelOf(2, -1), true},
        {"above the floor, where no one can walk", PixelOf(-3, 3), true},
        {"the shown notice icon over the door (one hit, not UI)", {1150, 350}, true},
        {"the HUD's menu button", {1250, 690}, false},
        {"the scenario's next button", {80, 50}, false},
        {"two pictures at once", {650, 650}, false},
    };
    for (const Case& c : cases) {
        TouchWorld world;
        // The icon starts hidden, so it is switched on and given a frame before the tap; the other
        // cases' pixels lie outside it.
        world.Object("Door/Canvas/Icon").SetActive(true);
        world.harness.Step();
        world.harness.TapAt(c.pixel);
        if (c.walks) {
            // ASSERT leaves the test here when nothing arrived, since front() on an empty vector
            // is undefined.
            ASSERT_EQ(world.destinations.size(), 1U) << c.what;
            const Coordinate expected((c.pixel.x - 667) / 100, (c.pixel.y - 375) / 100);
            EXPECT_EQ(world.destinations.front(), expected) << c.what;
        } else {
            EXPECT_TRUE(world.destinations.empty()) << c.what;
        }
    }
}

// Finger 1 goes down and up while finger 0 is held, so neither its press nor its release may add
// (2, 0). Finger 0 must add (1, 0) exactly once.
TEST(TouchInput, TheFirstFingerWalksASecondOneDoesNot) {
    TouchWorld world;
    ui::EventSystem& events = world.harness.Ui().Events();
    events.PointerDown(0, PixelOf(1, 0));
    events.PointerDown(1, PixelOf(2, 0));
    events.PointerUp(1, PixelOf(2, 0));
    events.PointerUp(0, PixelOf(1, 0));
    world.harness.TapAt(PixelOf(3, 0), 7);  // any finger, once none is held
    EXPECT_EQ(world.destinations, (std::vector<Coordinate>{{1, 0}, {3, 0}}));
}

TEST(TouchInput, TheCoverOfAFadeTakesTheTap) {
    TouchWorld world;
    // Skips the cover's 0.25 second fade-in, so it is fully shown for the tap.
    world.Object("Fade/Cover").Get<ui::UiView>()->SetVisibleImmediately(true);
    world.harness.Step();
    world.harness.TapAt(PixelOf(1, 0));
    EXPECT_TRUE(world.destinations.empty());
}

// Both sources are tried in each phase. The final list holds only the points sent after the last
// Step, which shows that earlier ones are discarded and not delivered late.
TEST(TouchInput, PausedTapsAreDroppedUntilTheEndOfTheResumingFrame) {
    TouchWorld world;
    world.bus->Fire<PauseSignal>();
    world.harness.TapAt(PixelOf(1, 0));
    world.tapTester->Points.OnNext(Coordinate(1, 1));
    world.harness.Step(3);
    EXPECT_TRUE(world.destinations.empty());

    // The tap that closes a menu does not also walk.
    world.bus->Fire<ResumeSignal>();
    world.harness.TapAt(PixelOf(2, 0));
    world.tapTester->Points.OnNext(Coordinate(2, 1));
    EXPECT_TRUE(world.destinations.empty());
    world.harness.Step();
    world.harness.TapAt(PixelOf(3, 0));
    world.tapTester->Points.OnNext(Coordinate(3, 1));
    EXPECT_EQ(world.destinations, (std::vector<Coordinate>{{3, 0}, {3, 1}}));
}

// The reopening that the first resume left pending must not undo the second pause, even after
// three frames. A fresh resume then needs just one frame.
TEST(TouchInput, APauseInTheResumingFrameKeepsTheGameClosed) {
    TouchWorld world;
    world.bus->Fire<PauseSignal>();
    world.bus->Fire<ResumeSignal>();
    world.bus->Fire<PauseSignal>();
    world.harness.Step(3);
    world.harness.TapAt(PixelOf(1, 0));
    EXPECT_TRUE(world.destinations.empty());
    world.bus->Fire<ResumeSignal>();
    world.harness.Step();
    world.harness.TapAt(PixelOf(1, 0));
    EXPECT_EQ(world.destinations.size(), 1U);
}

TEST(TouchInput, APointOffTheFloorIsDroppedWithAWarning) {
    TouchWorld world;
    // Pixel (767, 375) now shows x = -2000 + 1 = -1999. No frame is stepped before the tap, so the
    // device has to use the camera's new position at once.
    world.Object("Camera").GetTransform().SetPosition({-2000, 0, -10});
    log::Capture capture;
    world.harness.TapAt(PixelOf(1, 0));
    EXPECT_TRUE(world.destinations.empty());
    EXPECT_EQ(capture.Count(log::Severity::Warning, "off the floor"), 1);
}

TEST(TouchInput, AfterDisposeNoTapWalks) {
    TouchWorld world;
    world.bus->Fire<ResumeSignal>();
    // The fixture's destructor calls Dispose again, so a second call has to be harmless.
    world.controller->Dispose();
    world.harness.Step();  // the pending reopening was cancelled with it
    world.harness.TapAt(PixelOf(1, 0));
    world.tapTester->Points.OnNext(Coordinate(1, 1));
    EXPECT_TRUE(world.destinations.empty());
}

}  // namespace
}  // namespace vt
