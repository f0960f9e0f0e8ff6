// The room's triggers: standing in front of a door, a prop or a character
// shows its notice icon, and a tap on it yields the trigger's own item before
// the notice click; a character's area tells who came and went; an icon of no
// trigger still counts as a notice click; a room without triggers says
// nothing. And the whole tap path of free play: a floor tap shortly after a
// notice-icon tap is not a walk, a later one is.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../usecases/daily/DailyWorld.hpp"
#include "RoomWorld.hpp"
#include "adapters/input/TouchController.hpp"
#include "adapters/presenters/trigger/TriggerPresenter.hpp"
#include "domain/EnumTraits.hpp"
#include "usecases/daily/InputReceiver.hpp"

namespace vt {
namespace {

using test::room::NoticeIcon;
using test::room::PixelOf;
using test::room::RoomWorld;
using test::room::TriggerCharacter;
using test::room::TriggerDoor;
using test::room::TriggerProp;
using test::room::WalkingFigure;

struct TriggerWorld : RoomWorld {
    TriggerWorld()
        : presenter(std::make_shared<TriggerPresenter>(
              std::vector<std::shared_ptr<ITriggerDoorView>>{ViewAt<TriggerDoor>("Door")},
              std::vector<std::shared_ptr<ITriggerPropView>>{ViewAt<TriggerProp>("Calendar")},
              std::vector<std::shared_ptr<ITriggerCharacterView>>{
                  ViewAt<TriggerCharacter>("EbisuTalk")},
              std::vector<std::shared_ptr<INoticeIconView>>{
                  ViewAt<NoticeIcon>("Door/Canvas/Icon"),
                  ViewAt<NoticeIcon>("Calendar/Canvas/Icon"),
                  ViewAt<NoticeIcon>("EbisuTalk/Canvas/Icon"),
                  ViewAt<NoticeIcon>("Signs/LooseIcon")})) {
        Record(*presenter, items, subscriptions);
    }

    static void Record(const ITriggerPresenter& triggers, std::vector<std::string>& out,
                       std::vector<rx::Subscription>& subscriptions) {
        subscriptions.push_back(triggers.NextSceneObservable().Subscribe(
            [&out](SceneName scene) { out.push_back("door " + EnumName(scene)); }));
        subscriptions.push_back(triggers.TouchedPropObservable().Subscribe(
            [&out](PropKey prop) { out.push_back("prop " + EnumName(prop)); }));
        subscriptions.push_back(triggers.ConversationPartnerObservable().Subscribe(
            [&out](CharacterEnum character) { out.push_back("talk " + EnumName(character)); }));
        subscriptions.push_back(triggers.ClickedNoticeIconObservable().Subscribe(
            [&out](rx::Unit) { out.emplace_back("notice"); }));
        subscriptions.push_back(triggers.CharacterStartObservable().Subscribe(
            [&out](CharacterEnum character) { out.push_back("start " + EnumName(character)); }));
        subscriptions.push_back(triggers.CharacterStopObservable().Subscribe(
            [&out](CharacterEnum character) { out.push_back("stop " + EnumName(character)); }));
    }

    // The player's figure stands at the point from the next frame on.
    void StandAt(Coordinate point) {
        ViewAt<WalkingFigure>("Player")->Teleport(point);
        harness.Step(2);
    }

    std::shared_ptr<TriggerPresenter> presenter;
    std::vector<std::string> items;
    std::vector<rx::Subscription> subscriptions;
};

TEST(TriggerPresenter, ATapOnAShownIconYieldsTheTriggersItemThenTheNoticeClick) {
    struct Case {
        const char* what;
        Coordinate standAt;
        const char* icon;
        std::vector<std::string> items;
    };
    const Case cases[] = {
        {"a door", Coordinate(4.5F, -2), "Door/Canvas/Icon", {"door Corridor", "notice"}},
        {"a prop", Coordinate(-4.5F, 0.5F), "Calendar/Canvas/Icon", {"prop Calendar", "notice"}},
        {"a character",
         Coordinate(0, -2.5F),
         "EbisuTalk/Canvas/Icon",
         {"start Ebisu", "talk Ebisu", "notice", "stop Ebisu"}},
    };
    for (const Case& c : cases) {
        TriggerWorld world;
        EXPECT_FALSE(world.harness.Tap(std::string("Deck/") + c.icon))
            << c.what << ": hidden at first";
        world.StandAt(c.standAt);
        EXPECT_TRUE(world.harness.Tap(std::string("Deck/") + c.icon)) << c.what;
        world.StandAt(Coordinate(-2, -1));
        EXPECT_FALSE(world.Object(c.icon).ActiveInHierarchy()) << c.what << ": hidden again";
        EXPECT_EQ(world.items, c.items) << c.what;
    }
}

TEST(TriggerPresenter, AnIconOfNoTriggerIsStillANoticeClick) {
    TriggerWorld world;
    EXPECT_TRUE(world.harness.Tap("Deck/Signs/LooseIcon"));
    EXPECT_EQ(world.items, (std::vector<std::string>{"notice"}));
}

TEST(TriggerPresenter, ARoomWithoutTriggersSaysNothing) {
    RoomWorld world;
    const TriggerPresenter presenter({}, {}, {}, {});
    std::vector<std::string> items;
    std::vector<rx::Subscription> subscriptions;
    TriggerWorld::Record(presenter, items, subscriptions);
    world.harness.Tap("Deck/Door/Canvas/Icon");
    world.harness.Step(2);
    EXPECT_TRUE(items.empty());
}

// Free play end to end: the room's touch device and triggers feed the touch
// controller and the input rules as the `Daily` scene wires them.
struct FreePlay : TriggerWorld {
    FreePlay() {
        controller = std::make_shared<TouchController>(
            rules.signalBus,
            std::vector<std::shared_ptr<ITouchDevice>>{ViewAt<TouchDevice>("Touch")},
            harness.Scheduler());
        controller->Initialize();
        receiver = std::make_shared<InputReceiver>(
            rules.signalBus, rules.audio, rules.characters, rules.chat, rules.event, rules.player,
            rules.scene, rules.time, rules.weather, controller, rules.roomLock, presenter,
            rules.fades, rules.positions, harness.Scheduler());
        receiver->Initialize();
        subscriptions.push_back(rules.player->PositionObservable().Subscribe(
            [this](const Coordinate& point) { walks.push_back(point); }));
        subscriptions.push_back(rules.chat->InspectPropObservable().Subscribe(
            [this](const PropKey& prop) { inspected.push_back(prop); }));
        harness.Step();  // the resume of free play reopens the gate at the frame's end
    }
    ~FreePlay() {
        receiver->Dispose();
        controller->Dispose();
    }

    testing::DailyWorld rules{SceneName::Deck};
    std::shared_ptr<TouchController> controller;
    std::shared_ptr<InputReceiver> receiver;
    std::vector<Coordinate> walks;
    std::vector<PropKey> inspected;
};

TEST(FreePlayTaps, FloorTapsWithinHalfASecondOfANoticeIconTapAreNoWalks) {
    FreePlay play;
    play.harness.TapAt(PixelOf(1, -1));
    EXPECT_EQ(play.walks, (std::vector<Coordinate>{{1, -1}}));

    play.StandAt(Coordinate(-4.5F, 0.5F));
    ASSERT_TRUE(play.harness.Tap("Deck/Calendar/Canvas/Icon"));
    EXPECT_EQ(play.inspected, (std::vector<PropKey>{PropKey::Calendar}));
    play.walks.clear();

    play.harness.Advance(300);
    play.harness.TapAt(PixelOf(2, -1));
    EXPECT_TRUE(play.walks.empty());
    play.harness.Advance(300);
    play.harness.TapAt(PixelOf(3, -1));
    EXPECT_EQ(play.walks, (std::vector<Coordinate>{{3, -1}}));
}

}  // namespace
}  // namespace vt
