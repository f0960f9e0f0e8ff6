// Free play in the fixture store room, from the screen to the rules and back:
// a floor tap walks the player around the floor's corner facing the way it
// goes, and the rules store where it stopped; the seven characters stand in
// their rooms; walking into Ebisu's talk area and the corridor door lights
// their icons, whose taps start a talk and a room change (and never walk);
// and the mirror draws the player's reflection, flipped as the player faces.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "RoomFieldWorld.hpp"
#include "contentcheck/RoomPlan.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/nav/NavAgent2D.hpp"
#include "engine/render/DrawList.hpp"
#include "ui/views/UiView.hpp"
#include "views/field/MirrorCharacterFigureView.hpp"
#include "views/field/PlayerFigureView.hpp"

namespace vt {
namespace {

using test::RoomFieldWorld;

std::optional<engine::DrawCommand> Drawn(const engine::DrawList& frame, const std::string& path) {
    for (const engine::DrawCommand& command : frame.Commands()) {
        if (command.kind == engine::DrawKind::Sprite && command.objectPath == path) {
            return command;
        }
    }
    return std::nullopt;
}

TEST(RoomField, AFloorTapWalksAroundTheCornerFacingTheWayItGoesAndReportsWhereItStopped) {
    RoomFieldWorld world;
    engine::Animator& animator = *world.Object("Player").Get<engine::Animator>();
    const engine::NavAgent2D& agent = *world.Object("Player").Get<engine::NavAgent2D>();

    world.TapFloor(Coordinate(2, -1.5F));

    // The route bends at the corner where the two halves of the floor meet.
    ASSERT_EQ(agent.Corners().size(), 2U);
    EXPECT_EQ(Coordinate(agent.Corners()[0]), Coordinate(0, -1));
    EXPECT_EQ(Coordinate(agent.Corners()[1]), Coordinate(2, -1.5F));
    // Right and down: the rules' facing `Right`, set before the walk began.
    EXPECT_EQ(animator.GetFloat("x"), 1);
    EXPECT_EQ(animator.GetFloat("y"), -1);
    EXPECT_EQ(animator.GetFloat("walking"), 1);
    world.harness.Step(3);
    EXPECT_EQ(animator.CurrentState(), "Walk");

    world.WalkOn();
    EXPECT_EQ(world.Where("Player"), Coordinate(2, -1.5F));
    EXPECT_EQ(world.saveData->Coordinate, (engine::Vector2{2, -1.5F}));
    EXPECT_EQ(animator.GetFloat("walking"), 0);
    EXPECT_EQ(world.Where("Camera"), Coordinate(2, -1.5F)) << "the camera follows the player";
}

TEST(RoomField, ATapOnTheFloorApartLeavesThePlayerStandingAndATapOffTheFloorWalksToItsEdge) {
    RoomFieldWorld world;
    world.TapFloor(Coordinate(3, 0.5F));  // on the raised floor apart, which no route reaches
    world.WalkOn();
    EXPECT_EQ(world.Where("Player"), Coordinate(-3, 0));
    EXPECT_EQ(world.saveData->Coordinate, (engine::Vector2{-3, 0}));

    // On the wall above the upper left: as far as the floor goes.
    world.TapFloor(Coordinate(-5, 2.5F));
    world.WalkOn();
    EXPECT_EQ(world.Where("Player"), Coordinate(-5, 1));
    EXPECT_EQ(world.saveData->Coordinate, (engine::Vector2{-5, 1}));

    world.TapFloor(Coordinate(-5, 0.5F));
    world.WalkOn();
    EXPECT_EQ(world.Where("Player"), Coordinate(-5, 0.5F));
}

TEST(RoomField, ATapOnTheWallBehindTheDoorWalksIntoTheDoorsAreaAndLightsItsIcon) {
    RoomFieldWorld world;
    engine::GameObject& icon = world.Object("DoorToCorridor/IconCanvas/Icon");
    world.TapFloor(Coordinate(2, -2));  // the door is off the screen from the start
    world.WalkOn();
    EXPECT_FALSE(icon.ActiveSelf());

    // Past the floor's right end, where the door leads out through the wall.
    world.TapFloor(Coordinate(6.6F, -1.8F));
    world.WalkOn();
    EXPECT_EQ(world.Where("Player"), Coordinate(6, -1.8F));
    EXPECT_TRUE(icon.ActiveSelf());
}

TEST(RoomField, ATapOnTheSideDoorWhereTheRoomsPictureDrawsItWalksIntoItsAreaAndLightsItsIcon) {
    RoomFieldWorld world;
    // The fixture room's plan as the room art reads it: the door beyond the
    // floor's right end stands in the right-hand wall.
    contentcheck::RoomPlan plan;
    plan.size = {14, 8};
    plan.walkable = {{{-6, -3}, {0, -3}, {0, 1}, {-6, 1}}, {{0, -3}, {6, -3}, {6, -1}, {0, -1}}, {{2, 0}, {4, 0}, {4, 1}, {2, 1}}};
    contentcheck::Door door;
    door.to = "Corridor";
    door.at = {6.4, -2};
    plan.doors = {door};
    const contentcheck::DrawnDoor drawn = contentcheck::DoorInPicture(plan, door);
    ASSERT_EQ(drawn.wall, contentcheck::DoorWall::Right);
    const Coordinate middle(static_cast<float>(drawn.Middle().x), static_cast<float>(drawn.Middle().y));
    EXPECT_EQ(world.Where("DoorToCorridor"), Coordinate(6.4F, -2)) << "the plan above is the fixture's";

    engine::GameObject& icon = world.Object("DoorToCorridor/IconCanvas/Icon");
    world.TapFloor(Coordinate(2, -2));  // the door is off the screen from the start
    world.WalkOn();
    ASSERT_FALSE(icon.ActiveSelf());
    world.TapFloor(middle);  // the pixel that shows the drawn door's middle now
    world.WalkOn();
    EXPECT_EQ(world.Where("Player"), Coordinate(6, middle.Y())) << "the floor's end in front of the door";
    EXPECT_TRUE(icon.ActiveSelf());
}

TEST(RoomField, TheCharactersStandInTheirRoomsAndHoldStillWhileThePlayerIsBesideThem) {
    RoomFieldWorld world;
    struct Case {
        const char* object;
        bool shown;
        SceneName room;
    };
    const Case cases[] = {
        {"Daikoku", true, SceneName::StoreRoom},    {"Ebisu", true, SceneName::StoreRoom},
        {"Benten", true, SceneName::StoreRoom},     {"Vishamon", false, SceneName::Cafeteria},
        {"Hotei", false, SceneName::Cafeteria},     {"Fukurokuju", false, SceneName::Cafeteria},
        {"Jurojin", false, SceneName::Cafeteria},
    };
    for (const Case& c : cases) {
        engine::GameObject& figure = world.Object(c.object);
        EXPECT_EQ(figure.ActiveSelf(), c.shown) << c.object;
        EXPECT_EQ(figure.Get<engine::Animator>()->GetInteger("field"), static_cast<int>(c.room)) << c.object;
    }

    engine::Animator& ebisu = *world.Object("Ebisu").Get<engine::Animator>();
    EXPECT_EQ(ebisu.Speed(), 1);
    world.TapFloor(Coordinate(-1.5F, -1.9F));
    world.WalkOn();
    EXPECT_EQ(ebisu.Speed(), 0);
    world.TapFloor(Coordinate(-3, -0.5F));
    world.WalkOn();
    EXPECT_EQ(ebisu.Speed(), 1);
}

TEST(RoomField, WalkingIntoEbisusAreaLightsItsIconAndATapOnItTalksWithoutWalking) {
    RoomFieldWorld world;
    std::vector<CharacterEnum> started;
    std::vector<CharacterEnum> talks;
    auto startSub = world.triggers->CharacterStartObservable().Subscribe(
        [&](CharacterEnum c) { started.push_back(c); });
    auto talkSub = world.chat->ChatObservable().Subscribe([&](CharacterEnum c) { talks.push_back(c); });
    engine::GameObject& icon = world.Object("Ebisu/Talk/IconCanvas/Icon");
    EXPECT_FALSE(icon.ActiveSelf());

    world.TapFloor(Coordinate(-1.5F, -1.9F));
    world.WalkOn();
    EXPECT_EQ(started, (std::vector<CharacterEnum>{CharacterEnum::Ebisu}));
    ASSERT_TRUE(icon.ActiveSelf());

    // The icon stands over the talk area; a tap on it is no floor tap.
    world.harness.Step();
    ASSERT_TRUE(world.harness.Tap("StoreRoom/Ebisu/Talk/IconCanvas/Icon"));
    EXPECT_EQ(talks, (std::vector<CharacterEnum>{CharacterEnum::Ebisu}));
    world.harness.Step();
    EXPECT_FALSE(world.Player().IsWalking());
    EXPECT_EQ(world.Where("Player"), Coordinate(-1.5F, -1.9F));
}

TEST(RoomField, WalkingIntoTheDoorLightsItsIconAndATapOnItLeavesForTheCorridorBehindTheFade) {
    RoomFieldWorld world;
    std::vector<SceneName> rooms;
    auto roomSub = world.player->GameFieldObservable().Subscribe(
        [&](const GameField& field) { rooms.push_back(field.SceneName()); });
    engine::GameObject& icon = world.Object("DoorToCorridor/IconCanvas/Icon");

    world.TapFloor(Coordinate(2, -2));  // the door is off the screen from the start
    world.WalkOn();
    EXPECT_FALSE(icon.ActiveSelf());
    world.TapFloor(Coordinate(5.5F, -2));
    world.WalkOn();
    ASSERT_TRUE(icon.ActiveSelf());
    world.harness.Step();
    ASSERT_TRUE(world.harness.Tap("StoreRoom/DoorToCorridor/IconCanvas/Icon"));
    EXPECT_TRUE(rooms.empty()) << "the room changes once the screen is covered";
    world.harness.Advance(400);
    EXPECT_TRUE(world.Object("Fade/Cover").Get<ui::UiView>()->IsVisible());
    EXPECT_EQ(rooms, (std::vector<SceneName>{SceneName::Corridor}));
    EXPECT_FALSE(world.Player().IsWalking());
}

TEST(RoomField, TheMirrorDrawsTheReflectionWhileThePlayerStandsBeforeItFlippedAsThePlayerFaces) {
    RoomFieldWorld world;
    const std::string reflection = "StoreRoom/Reflection";
    EXPECT_FALSE(Drawn(world.harness.LastFrame(), reflection));

    // Into the mirror's area, walking left and down: `Back`, not flipped.
    world.TapFloor(Coordinate(-4.5F, -0.9F));
    world.WalkOn();
    world.harness.Advance(200);
    std::optional<engine::DrawCommand> drawn = Drawn(world.harness.LastFrame(), reflection);
    ASSERT_TRUE(drawn);
    EXPECT_FALSE(drawn->flipX);
    const engine::Vector3 at = world.Object("Reflection").GetTransform().Position();
    const engine::Vector3 expected = MirrorCharacterFigureView::ReflectionOf({-4.5F, -0.9F, 0});
    EXPECT_EQ(Coordinate(at), Coordinate(expected));
    EXPECT_EQ(at.z, 10);

    // Right and down inside the area: `Right`, flipped.
    world.TapFloor(Coordinate(-3.9F, -1.4F));
    world.WalkOn();
    world.harness.Advance(200);
    drawn = Drawn(world.harness.LastFrame(), reflection);
    ASSERT_TRUE(drawn);
    EXPECT_TRUE(drawn->flipX);

    // Out of the area: nothing is reflected.
    world.TapFloor(Coordinate(-2, -1.5F));
    world.WalkOn();
    EXPECT_FALSE(Drawn(world.harness.LastFrame(), reflection));
}

}  // namespace
}  // namespace vt
