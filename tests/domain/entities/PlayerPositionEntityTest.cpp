/*
 * Checks how PlayerPositionEntity separates announcing a movement from recording it. Move
 * publishes a target and a facing, while SetActualPosition later reports where the player really
 * is, and such reports count just while the entity is running. Rooms work in a similar way:
 * ChangeScene announces the room and places the player at the door, and EnterRoom records it.
 * PlayerLog merges the entity's streams into one list, so the tests can assert the order in which
 * they fire.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StreamRecorder.hpp"
#include "domain/entities/PlayerPositionEntity.hpp"
#include "rx/CompositeDisposable.hpp"

namespace vt {
namespace {

using testing::StreamRecorder;

// Records every stream of the entity into one ordered log.
class PlayerLog {
public:
    // The prefixes tell the streams apart in the log. The order of entries comes from the entity's
    // publishing, not from the order of these calls.
    explicit PlayerLog(const PlayerPositionEntity& player) {
        Add(player.PositionObservable(), "walk");
        Add(player.QuickMoveObservable(), "place");
        Add(player.DirectionObservable(), "face");
        Add(player.GameFieldObservable(), "room");
        Add(player.GameFieldObservableForJudge(), "entered");
        Add(player.AutoSaveObservable(), "door");
    }
    std::vector<std::string> entries;

private:
    // One overload per item type lets the Add template serve every stream. A GameField is logged
    // by its scene name and so reads like a plain SceneName.
    static std::string Text(Coordinate c) { return c.ToString(); }
    static std::string Text(Direction d) { return d.ToString(); }
    static std::string Text(GameField f) { return EnumName(f.SceneName()); }
    static std::string Text(SceneName s) { return EnumName(s); }

    template <typename T>
    void Add(const rx::Observable<T>& stream, std::string name) {
        // The callback holds `this`, so the log must stay at its address while subscribed. The
        // name is captured by value because the parameter ends with Add.
        _subscriptions.Add(stream.Subscribe(
            [this, name](const T& item) { entries.push_back(name + " " + Text(item)); }));
    }
    rx::CompositeDisposable _subscriptions;
};

class OtherReloadable final : public IReloadable {
public:
    void Reload(const IReloadable*) override {}
};

InitialPositionData Doors() {
    InitialPositionData data;
    // A single row: going from Corridor to Deck puts the player at (2.5, -1) facing Left. Other
    // pairs of rooms have no row.
    data.list.push_back({SceneName::Corridor, SceneName::Deck, 2.5f, -1.0f, Direction::Type::Left});
    return data;
}

PlayerPositionEntity MakePlayer(SceneName room = SceneName::Corridor) {
    // The player starts at (1, 1) and paused, so tests that report positions call Resume first.
    return PlayerPositionEntity(Coordinate(1, 1), GameField(room), Direction::Front, Doors());
}

TEST(PlayerPositionEntity, TheFacingOfAStepIsAlwaysADiagonal) {
    struct Case {
        Coordinate to;
        Direction facing;
    };
    const Coordinate from(1, 1);
    // The signs of the step select the facing: up or level with x not falling is Front, down with
    // x not falling is Right, down-left is Back and up-left is Left. A zero difference counts as
    // positive, so (3, 1) and (1, 2) are both Front. A step as tiny as 0.000001 counts as no
    // movement and gives Empty.
    const std::vector<Case> cases = {
        {Coordinate(2, 3), Direction::Front}, {Coordinate(3, 1), Direction::Front},
        {Coordinate(1, 2), Direction::Front}, {Coordinate(2, 0), Direction::Right},
        {Coordinate(0, 0), Direction::Back},  {Coordinate(0, 2), Direction::Left},
        {Coordinate(1, 0), Direction::Right}, {Coordinate(1.000001f, 1), Direction::Empty},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to.ToString());
        EXPECT_EQ(PlayerPositionEntity::CalcDirection(from, c.to), c.facing);
    }
}

TEST(PlayerPositionEntity, AWalkAnnouncesItsTargetAndFacingButDoesNotMoveThePlayer) {
    auto player = MakePlayer();
    PlayerLog log(player);

    // Passing Empty asks the entity to work out the facing. The step is measured from (1, 1) in
    // all these calls, since Move leaves the position alone. The last target would give Back by
    // itself, but the explicit Right is used.
    player.Move(Coordinate(4, 5), 1.5f, Direction::Empty);  // up and to the right
    player.Move(Coordinate(4, 1), 1.0f, Direction::Empty);  // straight right
    player.Move(Coordinate(0, 0), 1.0f, Direction::Right);  // given facing wins
    EXPECT_EQ(log.entries, (std::vector<std::string>{"face Front", "walk (4, 5)", "face Front",
                                                     "walk (4, 1)", "face Right", "walk (0, 0)"}));
    EXPECT_EQ(player.Position(), Coordinate(1, 1));
    EXPECT_EQ(player.Direction(), Direction::Right);
    EXPECT_FLOAT_EQ(player.Duration(), 1.0f);

    log.entries.clear();
    player.Move(Coordinate(1, 1), 0.5f, Direction::Empty);  // where the player stands
    // A step of zero length has no facing, so the walk is announced without a face entry and the
    // stored direction becomes Empty.
    EXPECT_EQ(log.entries, std::vector<std::string>{"walk (1, 1)"});
    EXPECT_EQ(player.Direction(), Direction::Empty);
}

TEST(PlayerPositionEntity, WalkReportsCountOnlyWhileRunning) {
    auto player = MakePlayer();
    PlayerLog log(player);

    player.SetActualPosition(Coordinate(5, 5));  // paused from the start
    EXPECT_EQ(player.Position(), Coordinate(1, 1));

    player.Resume(ResumeSignal{});
    player.SetActualPosition(Coordinate(0, 3));
    EXPECT_EQ(player.Position(), Coordinate(0, 3));
    // The facing is derived from the reported step: (1, 1) to (0, 3) goes left and up, hence Left.
    // Reporting the same point again is no step, so the facing turns Empty.
    EXPECT_EQ(player.Direction(), Direction::Left);
    player.SetActualPosition(Coordinate(0, 3));
    EXPECT_EQ(player.Direction(), Direction::Empty);

    player.Pause(PauseSignal{});
    player.SetActualPosition(Coordinate(7, 7));
    EXPECT_EQ(player.Position(), Coordinate(0, 3));
    EXPECT_TRUE(log.entries.empty());  // reports publish nothing
}

TEST(PlayerPositionEntity, ADoorAnnouncesTheRoomAndEnteringRecordsIt) {
    auto player = MakePlayer(SceneName::Corridor);
    player.Resume(ResumeSignal{});
    PlayerLog log(player);

    player.ChangeScene(SceneName::Deck);
    EXPECT_EQ(log.entries, (std::vector<std::string>{"room Deck", "entered Deck", "door Deck"}));
    // The recorded room stays Corridor until EnterRoom, although position and facing already come
    // from the door row.
    EXPECT_EQ(player.GameField(), GameField(SceneName::Corridor));
    EXPECT_EQ(player.Position(), Coordinate(2.5f, -1.0f));
    EXPECT_EQ(player.Direction(), Direction::Left);
    player.SetActualPosition(Coordinate(9, 9));  // the old room's walk is ignored now
    EXPECT_EQ(player.Position(), Coordinate(2.5f, -1.0f));

    log.entries.clear();
    player.EnterRoom(SceneName::Deck);
    EXPECT_EQ(log.entries, (std::vector<std::string>{"place (2.5, -1)", "face Left"}));
    EXPECT_EQ(player.GameField(), GameField(SceneName::Deck));

    log.entries.clear();
    // The player is now recorded in Deck, and Doors() has no row from there to Basement.
    player.ChangeScene(SceneName::Basement);  // no door row: origin, no facing
    EXPECT_EQ(player.Position(), Coordinate(0, 0));
    EXPECT_EQ(player.Direction(), Direction::Empty);
}

TEST(PlayerPositionEntity, PlacementsPublishThePointAndTheFacing) {
    auto player = MakePlayer();
    PlayerLog log(player);
    player.GetUp();
    player.RecoverPosition();
    // GetUp and RecoverPosition place the player identically. The second call publishes again
    // although nothing changed.
    EXPECT_EQ(log.entries, (std::vector<std::string>{"place (3.25, -0.25)", "face Back",
                                                     "place (3.25, -0.25)", "face Back"}));
    EXPECT_EQ(player.Position(), Coordinate::InitPosition);
}

TEST(PlayerPositionEntity, ATransitToOrFromCommonIsNoRoomEntered) {
    struct Case {
        SceneName from;
        SceneName to;
        std::vector<std::string> entries;
    };
    const std::vector<Case> cases = {
        {SceneName::Deck, SceneName::Archive, {"entered Archive", "room Archive"}},
        {SceneName::Deck, SceneName::Common, {"room Common"}},
        {SceneName::Common, SceneName::Deck, {"room Deck"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.from) + " to " + EnumName(c.to));
        auto player = MakePlayer(c.from);
        PlayerLog log(player);
        player.Transit(c.to);
        EXPECT_EQ(log.entries, c.entries);
        EXPECT_EQ(player.GameField(), GameField(c.to));
    }
}

TEST(PlayerPositionEntity, ReloadCopiesThePlaceAndMovesToTheRoom) {
    auto player = MakePlayer(SceneName::Deck);
    PlayerLog log(player);
    {
        const PlayerPositionEntity source(Coordinate(6, 2), GameField(SceneName::Cockpit),
                                          Direction::Back, InitialPositionData());
        player.Reload(&source);
    }
    // A reload announces the room as Transit does. The new position and facing are taken over
    // without a place or face entry.
    EXPECT_EQ(log.entries, (std::vector<std::string>{"entered Cockpit", "room Cockpit"}));
    EXPECT_EQ(player.Position(), Coordinate(6, 2));
    EXPECT_EQ(player.Direction(), Direction::Back);
    EXPECT_EQ(player.GameField(), GameField(SceneName::Cockpit));

    log.entries.clear();
    const OtherReloadable other;
    player.Reload(nullptr);
    player.Reload(&other);
    // A self-reload must be caught early, otherwise it would announce Cockpit once more.
    player.Reload(&player);
    EXPECT_TRUE(log.entries.empty());
    EXPECT_EQ(player.Position(), Coordinate(6, 2));
}

TEST(PlayerPositionEntity, DisposeEndsTheStreams) {
    auto player = MakePlayer();
    StreamRecorder<GameField> rooms(player.GameFieldObservable());
    StreamRecorder<Coordinate> walks(player.PositionObservable());
    player.Dispose();
    // Transit would normally publish a room; after Dispose the recorder must have completed and
    // received nothing.
    player.Transit(SceneName::Deck);
    EXPECT_TRUE(rooms.completed);
    EXPECT_TRUE(walks.completed);
    EXPECT_TRUE(rooms.items.empty());
}

}  // namespace
}  // namespace vt
