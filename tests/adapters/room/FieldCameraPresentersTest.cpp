// The room camera of the event stage and the scene fade: a glide to the
// player that ends following it, a fixed shot of a character, a camera put
// back at once, a character the stage lacks, and the fade covering and
// revealing the screen.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "RoomWorld.hpp"
#include "adapters/presenters/camera/FieldCameraPresenter.hpp"
#include "adapters/presenters/camera/SceneTransitionPresenter.hpp"
#include "engine/render/FollowCamera2D.hpp"
#include "log/Log.hpp"
#include "ui/views/UiView.hpp"

namespace vt {
namespace {

using test::room::FollowingCamera;
using test::room::RoomWorld;
using test::room::SceneFade;
using test::room::StageFigure;

// The world shared by the camera tests, with the presenter as a member. Its views come from the
// RoomWorld base, which is complete before the presenter is built.
struct CameraWorld : RoomWorld {
    CameraWorld()
        : presenter(ViewAt<FollowingCamera>("Camera"), ViewAt<StageFigure>("StagePlayer"),
                    {ViewAt<StageFigure>("StageEbisu"), ViewAt<StageFigure>("StageBenten")}) {}

    engine::Vector3 CameraAt() const { return Object("Camera").GetTransform().Position(); }
    engine::FollowCamera2D& Follower() const {
        return *Object("Camera").Get<engine::FollowCamera2D>();
    }

    FieldCameraPresenter presenter;
};

// What a camera move answered: neither member is set while it runs, `point` on success, and
// `error` when a std::exception ended it.
struct Centre {
    std::optional<engine::Vector2> point;
    std::string error;
};

// Keeps the task in its own frame and writes the result through the reference, so `centre` has to
// outlive the returned task.
tasks::Task<> Watch(tasks::Task<engine::Vector2> task, Centre& centre) {
    try {
        centre.point = co_await task;
    } catch (const std::exception& error) {
        centre.error = error.what();
    }
}

TEST(FieldCameraPresenter, AGlideToThePlayerAnswersWhereThePlayerIsOnceFollowing) {
    CameraWorld world;
    // The camera starts out following Ebisu, so the test can tell that the target list is replaced
    // and not added to: exactly one target, the player, may remain.
    world.Follower().SetTargets({engine::FollowTarget{world.Object("StageEbisu").Handle(), 1, 1}});
    auto player = world.ViewAt<StageFigure>("StagePlayer");
    // The player's 0.5 s walk ends halfway through the 1 s glide, so the player's place differs
    // between the start of the glide and its end.
    tasks::Task<> walking = player->MoveAsync(Coordinate(1, 0), 0.5F);  // walks during the glide

    Centre centre;
    tasks::Task<> watching =
        Watch(world.presenter.ChangeTargetAsync(CharacterEnum::Player, 1), centre);
    world.harness.Advance(500);
    EXPECT_FALSE(centre.point);
    world.harness.Advance(600);
    ASSERT_TRUE(centre.point) << centre.error;
    // The answer has to be read when the glide is over; the place taken at its start would be the
    // one before the walk.
    EXPECT_EQ(*centre.point, (engine::Vector2{1, 0}));  // after the walk, not before it

    ASSERT_EQ(world.Follower().Targets().size(), 1U);
    EXPECT_EQ(world.Follower().Targets().front().target.Get(), &world.Object("StagePlayer"));
    EXPECT_TRUE(world.Follower().Enabled());
    tasks::Task<> onwards = player->MoveAsync(Coordinate(-1, 0.5F), 0);
    // The follower moves the camera as frames run, so steps are needed here. With damping at 0 it
    // lands exactly on the player, which allows an exact comparison.
    world.harness.Step(2);
    EXPECT_EQ(world.CameraAt(), (engine::Vector3{-1, 0.5F, -10}));  // follows, z kept
}

TEST(FieldCameraPresenter, AShotOfACharacterOrAPutBackIsFixedAndAtOnceForNoTime) {
    struct Case {
        const char* what;
        bool putBack;
        engine::Vector2 spot;
    };
    // The first spot is where Ebisu stands in the fixture, so the shot must find it from the
    // figure; the second is handed over directly.
    const Case cases[] = {
        {"a shot of Ebisu in no time", false, {3, 0.5F}},
        {"the camera put back where a save had it", true, {-2.5F, 0.25F}},
    };
    for (const Case& c : cases) {
        CameraWorld world;
        Centre centre;
        tasks::Task<> watching;
        if (c.putBack) {
            world.presenter.SetCameraPosition(c.spot);
        } else {
            watching = Watch(world.presenter.ChangeTargetAsync(CharacterEnum::Ebisu, 0), centre);
        }
        // No frame has run yet, so both ways must place the camera within the call. Its z stays at
        // -10.
        EXPECT_EQ(world.CameraAt(), (engine::Vector3{c.spot.x, c.spot.y, -10})) << c.what;
        if (!c.putBack) {
            ASSERT_TRUE(centre.point) << c.what;
            EXPECT_EQ(*centre.point, c.spot) << c.what;
        }
        EXPECT_FALSE(world.Follower().Enabled()) << c.what;
        EXPECT_TRUE(world.Follower().Targets().empty()) << c.what;
        // Ebisu moves away and frames run: a follower left enabled, or one that kept Ebisu as its
        // target, would take the camera along.
        tasks::Task<> moving =
            world.ViewAt<StageFigure>("StageEbisu")->MoveAsync(Coordinate(0, 0), 0);
        world.harness.Step(2);
        EXPECT_EQ(world.CameraAt(), (engine::Vector3{c.spot.x, c.spot.y, -10})) << c.what;
    }
}

TEST(FieldCameraPresenter, ACharacterTheStageLacksFailsTheShotAndTheCameraStays) {
    CameraWorld world;
    Centre centre;
    tasks::Task<> watching =
        Watch(world.presenter.ChangeTargetAsync(CharacterEnum::Fukurokuju, 0), centre);
    EXPECT_FALSE(centre.point);
    EXPECT_NE(centre.error.find("Fukurokuju"), std::string::npos) << centre.error;
    // The lookup must fail before the camera is touched, so it is still where the scene put it.
    EXPECT_EQ(world.CameraAt(), (engine::Vector3{0, 0, -10}));
}

TEST(SceneTransitionPresenter, FadeInCoversTheScreenAndFadeOutRevealsItEachWhenDone) {
    RoomWorld world;
    SceneTransitionPresenter presenter(world.ViewAt<SceneFade>("Fade/Cover"));
    ui::UiView& cover = *world.Object("Fade/Cover").Get<ui::UiView>();
    ASSERT_EQ(cover.State(), ui::UiViewState::NotVisible);

    // The order matters, as both fades run on one cover: the second starts from the Visible state
    // that the first leaves behind.
    for (const Fade fade : {Fade::In, Fade::Out}) {
        bool done = false;
        auto run = [&]() -> tasks::Task<> {
            tasks::Task<> fading = presenter.TransitionAsync(fade);
            co_await fading;
            done = true;
        };
        tasks::Task<> running = run();
        // The cover's animation must outlast 100 ms and be over by 300 ms. The first look finds it
        // in its passing state with the task open, the second in its final state with the task
        // done.
        world.harness.Advance(100);
        EXPECT_FALSE(done);
        EXPECT_EQ(cover.State(),
                  fade == Fade::In ? ui::UiViewState::Showing : ui::UiViewState::Hiding);
        world.harness.Advance(200);
        EXPECT_TRUE(done);
        EXPECT_EQ(cover.State(),
                  fade == Fade::In ? ui::UiViewState::Visible : ui::UiViewState::NotVisible);
    }
}

}  // namespace
}  // namespace vt
