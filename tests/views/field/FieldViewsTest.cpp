// The room field's views one by one in the fixture store room: the triggers
// and their notice icons, the room camera, the scene fade, and the mirror's
// reflection and turns.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "RoomFieldWorld.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/render/FollowCamera2D.hpp"
#include "ui/views/UiView.hpp"
#include "views/field/FollowingCameraView.hpp"
#include "views/field/MirrorCharacterFigureView.hpp"
#include "views/field/NoticeIconView.hpp"
#include "views/field/PlayerFigureView.hpp"
#include "views/field/SceneFadeView.hpp"
#include "views/field/TriggerCharacterView.hpp"
#include "views/field/TriggerDoorView.hpp"
#include "views/field/TriggerPropView.hpp"

namespace vt {
namespace {

using test::FixtureRoom;

// Objects of a fresh fixture room are moved or tapped, a few frames are stepped, and the resulting
// icon, camera, cover or reflection is checked. Put writes a position straight into the transform
// at depth 0, without going through a figure's own walk or teleport, so trigger contacts show up
// only after the steps that follow it. Observables are recorded through subscriptions kept in
// locals, and animated calls return tasks whose completion is checked after a set number of frames
// or milliseconds.
void Put(FixtureRoom& room, const char* path, Coordinate where) {
    room.Object(path).GetTransform().SetPosition({where.X(), where.Y(), 0});
}

TEST(TriggerViews, TheIconShowsOnEveryEnterAndHidesOnEveryLeaveWithoutCounting) {
    FixtureRoom room;
    // The icon has to start hidden, or the check after the player's entry would pass without any
    // contact.
    room.ViewAt<TriggerDoorView>("DoorToCorridor")->Initialize();
    engine::GameObject& icon = room.Object("DoorToCorridor/IconCanvas/Icon");
    EXPECT_FALSE(icon.ActiveSelf());
    // A second body: Hotei's figure made solid.
    room.Object("Hotei").Get<engine::Collider2D>()->SetTrigger(false);

    Put(room, "Player", Coordinate(5.5F, -2));
    room.harness.Step(2);
    EXPECT_TRUE(icon.ActiveSelf());
    // Now two bodies stand in the door's area, the player and Hotei.
    Put(room, "Hotei", Coordinate(5.5F, -2));
    room.harness.Step(2);
    // Two entries and one leave: a counter would stand at 1 and keep the icon lit, but the view
    // reacts to each leave by itself and hides it.
    Put(room, "Hotei", Coordinate(4, 0.5F));
    room.harness.Step(2);
    EXPECT_FALSE(icon.ActiveSelf()) << "the first to leave hides it, though the player still stands there";
}

TEST(TriggerViews, OtherTriggerAreasOverlappingOneLightNothing) {
    FixtureRoom room;
    room.ViewAt<TriggerDoorView>("DoorToCorridor")->Initialize();
    Put(room, "Seeds", Coordinate(5.5F, -2));
    // Unlike in the test before, Hotei's collider stays a trigger here, so neither of the two
    // overlapping areas counts as a body entering the door.
    Put(room, "Hotei", Coordinate(5.5F, -2));
    room.harness.Step(3);
    EXPECT_FALSE(room.Object("DoorToCorridor/IconCanvas/Icon").ActiveSelf());
}

TEST(TriggerViews, EachIconTapReportsTheTriggersItemBeforeTheNoticeClick) {
    FixtureRoom room;
    // Declared before the subscriptions, which write into it by reference, so it is destroyed
    // after them.
    std::vector<std::string> heard;
    auto door = room.ViewAt<TriggerDoorView>("DoorToCorridor");
    auto prop = room.ViewAt<TriggerPropView>("Seeds");
    auto talk = room.ViewAt<TriggerCharacterView>("Benten/Talk");
    door->Initialize();
    prop->Initialize();
    talk->Initialize();
    std::vector<rx::Subscription> subs;
    subs.push_back(door->NextSceneObservable().Subscribe(
        [&](SceneName s) { heard.push_back(std::string(EnumName(s))); }));
    subs.push_back(prop->TouchedPropObservable().Subscribe(
        [&](PropKey p) { heard.push_back(std::string(EnumName(p))); }));
    subs.push_back(talk->CharacterObservable().Subscribe(
        [&](CharacterEnum c) { heard.push_back(std::string(EnumName(c))); }));
    // All three icons log the same word, so the place of each click in the list is what ties it to
    // the item reported just before it.
    for (const char* icon : {"DoorToCorridor/IconCanvas/Icon", "Seeds/IconCanvas/Icon", "Benten/Talk/IconCanvas/Icon"}) {
        subs.push_back(room.ViewAt<NoticeIconView>(icon)->ClickedObservable().Subscribe(
            [&](rx::Unit) { heard.push_back("click"); }));
    }

    room.ViewAt<NoticeIconView>("DoorToCorridor/IconCanvas/Icon")->OnTouch();
    prop->SetPropKey(PropKey::DiningTable);  // the key at the tap counts
    room.ViewAt<NoticeIconView>("Seeds/IconCanvas/Icon")->OnTouch();
    room.ViewAt<NoticeIconView>("Benten/Talk/IconCanvas/Icon")->OnTouch();
    // Items and clicks share one list, so this comparison checks the order within each tap as well
    // as the values. DiningTable shows that the prop's key is read when the icon is tapped, not
    // when Initialize or Subscribe ran.
    EXPECT_EQ(heard, (std::vector<std::string>{"Corridor", "click", "DiningTable", "click", "Benten", "click"}));
}

TEST(TriggerViews, AnIconOfATriggerNotYetInitialisedStillReportsItsTapButTheTriggerNothing) {
    FixtureRoom room;
    auto door = room.ViewAt<TriggerDoorView>("DoorToCorridor");
    int doors = 0;
    int clicks = 0;
    // Subscribing is allowed before Initialize, but the door passes nothing on until then, so this
    // count stays at 0 while the icon's own click count reaches 1.
    auto doorSub = door->NextSceneObservable().Subscribe([&](SceneName) { ++doors; });
    auto clickSub = room.ViewAt<NoticeIconView>("DoorToCorridor/IconCanvas/Icon")
                        ->ClickedObservable()
                        .Subscribe([&](rx::Unit) { ++clicks; });
    room.ViewAt<NoticeIconView>("DoorToCorridor/IconCanvas/Icon")->OnTouch();
    Put(room, "Player", Coordinate(5.5F, -2));
    room.harness.Step(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(doors, 0);
    EXPECT_TRUE(room.Object("DoorToCorridor/IconCanvas/Icon").ActiveSelf()) << "nobody hid it yet";
}

TEST(NoticeIconView, AnIconStandsOverItsAnchorWhereverTheCameraIs) {
    FixtureRoom room;
    const engine::GameObject& icon = room.Object("Seeds/IconCanvas/Icon");
    // Two camera positions are needed: with one, an icon fixed to the screen could pass by chance.
    for (Coordinate camera : {Coordinate(0, 0), Coordinate(2, -1)}) {
        room.ViewAt<FollowingCameraView>("Camera")->SetFollowTargetAsync(camera.ToVector2(), 0).Forget();
        room.harness.Step(2);
        // Taken after the steps, so the anchor is projected with the camera where it now stands.
        const engine::Vector2 over = room.PixelOf(room.Where("Seeds"));
        const engine::RectF rect = icon.GetTransform().Rect().screenRect;
        // Adding half the size turns the rectangle's corner into its centre, which belongs at the
        // anchor's x and 60 pixels further along y, within half a pixel.
        EXPECT_NEAR(rect.x + rect.width / 2, over.x, 0.5F) << camera.ToString();
        EXPECT_NEAR(rect.y + rect.height / 2, over.y + 60, 0.5F) << camera.ToString();
    }
}

TEST(FollowingCameraView, AShotStopsFollowingAndGlidesKeepingTheCamerasDepth) {
    struct Case {
        float time;
        int framesToArrive;
    };
    // A time of 0 must arrive without any frame at all, since Step gets 0; half a second is given
    // 33 frames.
    for (const Case c : {Case{0, 0}, Case{0.5F, 33}}) {
        FixtureRoom room;
        auto camera = room.ViewAt<FollowingCameraView>("Camera");
        tasks::Task<> shot = camera->SetFollowTargetAsync({1.5F, -2}, c.time);
        room.harness.Step(c.framesToArrive);
        EXPECT_TRUE(shot.IsCompleted()) << c.time;
        const engine::Vector3 at = room.Object("Camera").GetTransform().Position();
        EXPECT_EQ(Coordinate(at), Coordinate(1.5F, -2)) << c.time;
        // The target has two coordinates only, so the depth must be carried over from the camera.
        EXPECT_EQ(at.z, -10) << c.time;
        const auto* follower = room.Object("Camera").Get<engine::FollowCamera2D>();
        EXPECT_FALSE(follower->Enabled());
        // The follower is switched off and also emptied, so enabling it again without new targets
        // would not bring the old ones back.
        EXPECT_TRUE(follower->Targets().empty());
        // The player walks on; the camera stays where the shot put it.
        room.ViewAt<PlayerFigureView>("Player")->Teleport(Coordinate(-5, 0));
        room.harness.Step(3);
        EXPECT_EQ(room.Where("Camera"), Coordinate(1.5F, -2)) << c.time;
    }
}

TEST(FollowingCameraView, HandingBackGlidesToThePlayerThenFollowsOnlyThePlayer) {
    FixtureRoom room;
    auto camera = room.ViewAt<FollowingCameraView>("Camera");
    auto* follower = room.Object("Camera").Get<engine::FollowCamera2D>();
    // A different target is set first, so one left over from before the shot would be noticed when
    // the list is checked at the end.
    follower->SetTargets({engine::FollowTarget{room.Object("Hotei").Handle(), 1, 1}});
    // The instant shot parks the camera at x 4, which gives the glide back to the player a real
    // distance to cover.
    camera->SetFollowTargetAsync({4, 0}, 0).Forget();
    room.harness.Step();
    tasks::Task<> back = camera->ReSetFollowTargetAsync(room.Object("Player").GetTransform(), 0.3F);
    room.harness.Step(25);
    ASSERT_TRUE(back.IsCompleted());
    EXPECT_TRUE(follower->Enabled());
    // Exactly one target, compared by address below: the player has replaced whatever was followed
    // earlier.
    ASSERT_EQ(follower->Targets().size(), 1U);
    EXPECT_EQ(follower->Targets()[0].target.Get(), &room.Object("Player"));
    room.ViewAt<PlayerFigureView>("Player")->Teleport(Coordinate(-5, 0.5F));
    room.harness.Step(2);
    // With the follower on again, two frames are enough to bring the camera exactly onto the
    // teleported player.
    EXPECT_EQ(room.Where("Camera"), Coordinate(-5, 0.5F));
    EXPECT_EQ(room.Object("Camera").GetTransform().Position().z, -10);
}

TEST(SceneFadeView, CoveringAndRevealingEndWhenTheCoverHasArrived) {
    FixtureRoom room;
    auto fade = room.ViewAt<SceneFadeView>("Fade/Cover");
    const ui::UiView& cover = *room.Object("Fade/Cover").Get<ui::UiView>();
    // The names are seen from the cover: FadeIn brings it in and hides the scene, FadeOut takes it
    // away.
    tasks::Task<> covering = fade->FadeInAsync();
    room.harness.Step(5);
    EXPECT_FALSE(covering.IsCompleted());
    room.harness.Advance(300);
    EXPECT_TRUE(covering.IsCompleted());
    EXPECT_TRUE(cover.IsVisible());
    tasks::Task<> revealing = fade->FadeOutAsync();
    room.harness.Advance(300);
    EXPECT_TRUE(revealing.IsCompleted());
    // The cover must have reached its final hidden state when the task ends, not still be on its
    // way out.
    EXPECT_EQ(cover.State(), ui::UiViewState::NotVisible);
}

TEST(MirrorCharacterFigureView, TheReflectionStandsAcrossTheMirrorFromTheFigure) {
    struct Case {
        engine::Vector3 figure;
        engine::Vector3 reflection;
    };
    // The rows fit a = y - x/2, with the reflection at x = 2.6 - a and y = 1.3 + a/2. Both (0, 0)
    // and (2, 1) give a = 0 and so share one reflection; (-4.5, -0.9) gives a = 1.35, hence 1.25
    // and 1.975. The depth is 10 throughout.
    const Case cases[] = {
        {{0, 0, 0}, {2.6F, 1.3F, 10}},
        {{2, 1, 0}, {2.6F, 1.3F, 10}},
        {{-4.5F, -0.9F, 0}, {1.25F, 1.975F, 10}},  // a = -0.9 + 2.25
    };
    for (const Case& c : cases) {
        const engine::Vector3 at = MirrorCharacterFigureView::ReflectionOf(c.figure);
        EXPECT_NEAR(at.x, c.reflection.x, 1e-5F);
        EXPECT_NEAR(at.y, c.reflection.y, 1e-5F);
        EXPECT_EQ(at.z, 10);
    }
    // The result is the angle still to turn, not the angle to end at. The first argument is the
    // wanted flip and the second tells the present one: near 0 is unflipped, 1 or -1 is flipped.
    // Wanting a flip at 0 gives 180, wanting it at 1 gives 0.
    EXPECT_EQ(MirrorCharacterFigureView::FlipAngle(true, 0), 180);
    EXPECT_EQ(MirrorCharacterFigureView::FlipAngle(false, 0.005F), 0);
    EXPECT_EQ(MirrorCharacterFigureView::FlipAngle(true, 1), 0);
    EXPECT_EQ(MirrorCharacterFigureView::FlipAngle(false, -1), 180);
}

TEST(MirrorCharacterFigureView, ATurnLeavesTheReflectionFlippedExactlyForRightAndLeft) {
    FixtureRoom room;
    auto mirror = room.ViewAt<MirrorCharacterFigureView>("Reflection");
    const auto flipped = [&] {
        const float turn = room.Object("Reflection").GetTransform().LocalEulerAngles().y;
        // The sine of half the turn is 0 at 0 degrees, 1 at 180 and 0 again at 360, so a full turn
        // counts as unflipped. The margin of 0.01 lets through a rounding error of about one
        // degree.
        return std::fabs(std::sin(turn * 3.14159265F / 360)) >= 0.01F;
    };
    // The same mirror runs through the whole list, so it covers turns that change the flip and
    // turns that keep it, such as Right to Left, Front to Back and Back to Back.
    const Direction turns[] = {Direction::Right, Direction::Left, Direction::Front, Direction::Back,
                               Direction::Back,  Direction::Left, Direction::Right, Direction::Front};
    for (Direction direction : turns) {
        tasks::Task<> turning = mirror->SetDirectionAsync(direction);
        room.harness.Advance(150);
        ASSERT_TRUE(turning.IsCompleted()) << direction.ToString();
        EXPECT_EQ(flipped(), direction == Direction::Right || direction == Direction::Left) << direction.ToString();
    }
    // No facing changes nothing, at once.
    const engine::Vector3 before = room.Object("Reflection").GetTransform().Position();
    tasks::Task<> none = mirror->SetDirectionAsync(Direction::Empty);
    EXPECT_TRUE(none.IsCompleted());
    // The list ended with Front, so the reflection is unflipped here and must stay so.
    EXPECT_FALSE(flipped());
    EXPECT_EQ(room.Object("Reflection").GetTransform().Position(), before);
}

TEST(MirrorCharacterFigureView, ATurnWaitsUntilTheMirrorIsShown) {
    FixtureRoom room;
    auto mirror = room.ViewAt<MirrorCharacterFigureView>("Reflection");
    room.Object("Reflection").SetActive(false);
    tasks::Task<> turning = mirror->SetDirectionAsync(Direction::Left);
    // More than three times the 150 that suffice for a turn when shown, so it is the hidden object
    // that holds the task back.
    room.harness.Advance(500);
    EXPECT_FALSE(turning.IsCompleted());
    room.Object("Reflection").SetActive(true);
    room.harness.Advance(150);
    EXPECT_TRUE(turning.IsCompleted());
}

}  // namespace
}  // namespace vt
