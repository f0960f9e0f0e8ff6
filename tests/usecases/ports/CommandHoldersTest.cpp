/*
 * Checks the command holders, objects that keep the arguments of a request and announce it on a
 * stream, by subscribing to their streams, calling their commands and comparing what the
 * subscribers saw. Publication is synchronous, so a subscriber runs inside the command call and
 * the result can be checked on the next line. Much of what is tested is order: whether a value is
 * stored, or a flag or old answer cleared, before or after the subscribers run. The rest covers
 * limits on durations, replay to new subscribers and which stream a request goes to.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "rx/CompositeDisposable.hpp"
#include "usecases/ports/commands/CommandCalcRelationship.hpp"
#include "usecases/ports/commands/CommandChangeAnimation.hpp"
#include "usecases/ports/commands/CommandChangeHp.hpp"
#include "usecases/ports/commands/CommandChangePosition.hpp"
#include "usecases/ports/commands/CommandChangeRelationship.hpp"
#include "usecases/ports/commands/CommandChangeScene.hpp"
#include "usecases/ports/commands/CommandChangeTime.hpp"
#include "usecases/ports/commands/CommandChangeWeather.hpp"
#include "usecases/ports/commands/CommandEat.hpp"
#include "usecases/ports/commands/CommandEffect.hpp"
#include "usecases/ports/commands/CommandEndingSelect.hpp"
#include "usecases/ports/commands/CommandFade.hpp"
#include "usecases/ports/commands/CommandInput.hpp"
#include "usecases/ports/commands/CommandOverrideScene.hpp"
#include "usecases/ports/commands/CommandSleep.hpp"
#include "usecases/ports/commands/CommandTarget.hpp"

namespace vt {
namespace {

// The reactions read a holder's values while they handle its item, so every
// command must have stored them by then.
TEST(CommandHolders, StoreTheirValuesBeforeTheyPublish) {
    rx::CompositeDisposable subscriptions;

    CommandChangeHp hp;
    std::optional<HpStatus> statusSeen;
    // The callback takes nothing from the stream and reads the holder instead, as the reactions
    // do. If ChangeHp published first and stored afterwards, statusSeen would hold the status from
    // before the call.
    subscriptions.Add(hp.HpObservable().Subscribe([&] { statusSeen = hp.Status(); }));
    hp.ChangeHp(HpStatus::Down, Hp(30));
    EXPECT_EQ(statusSeen, HpStatus::Down);

    CommandOverrideScene overrideScene;
    // The values before the first Override. The call below passes Deck and Day, which differ from
    // both, so a callback that ran too early would record Scenario and EndOfEvent and fail the
    // check.
    EXPECT_EQ(overrideScene.OverrideScene(), SceneName::Scenario);
    EXPECT_EQ(overrideScene.ExpiredLimit(), OverrideSceneExpired::EndOfEvent);
    std::pair<SceneName, OverrideSceneExpired> overrideSeen{};
    subscriptions.Add(overrideScene.OverrideSceneObservable().Subscribe([&] {
        overrideSeen = {overrideScene.OverrideScene(), overrideScene.ExpiredLimit()};
    }));
    overrideScene.Override(CharacterEnum::Hotei, SceneName::Deck, OverrideSceneExpired::Day);
    EXPECT_EQ(overrideSeen, std::pair(SceneName::Deck, OverrideSceneExpired::Day));

    CommandChangePosition position;
    std::tuple<Direction::Type, SceneName, float> positionSeen{};
    // One reader serves two streams, because the player's moves and those of the other characters
    // are published separately and both paths must store first. The second move changes all three
    // values, so what the first one left behind cannot satisfy the second check.
    const auto readPosition = [&] {
        positionSeen = {position.DirectionType(), position.SceneName(), position.Duration()};
    };
    subscriptions.Add(position.ChangePositionObservable().Subscribe(readPosition));
    subscriptions.Add(
        position.ChangePositionSubjects().at(CharacterEnum::Ebisu).Subscribe(readPosition));
    position.ChangePosition(CharacterEnum::Player, Coordinate(1, 2), Direction::Type::Back,
                            SceneName::Common, 2.5f);
    EXPECT_EQ(positionSeen, std::tuple(Direction::Type::Back, SceneName::Common, 2.5f));
    position.ChangePosition(CharacterEnum::Ebisu, Coordinate(3, 4), Direction::Type::Left,
                            SceneName::Archive, 0.5f);
    EXPECT_EQ(positionSeen, std::tuple(Direction::Type::Left, SceneName::Archive, 0.5f));

    CommandChangeAnimation animation;
    std::pair<float, bool> animationSeen{};
    const auto readAnimation = [&] { animationSeen = {animation.Duration(), animation.IsOn()}; };
    subscriptions.Add(
        animation.ChangeAnimationSubjects().at(CharacterEnum::Benten).Subscribe(readAnimation));
    // Lasting and one-shot animations go out on separate sets of streams, so each kind needs its
    // own subscription to show that its duration is stored in time.
    subscriptions.Add(
        animation.TriggerAnimationSubjects().at(CharacterEnum::Player).Subscribe(readAnimation));
    animation.ChangeAnimation(CharacterEnum::Benten, AnimationType::Fishing, 1.5f, true);
    EXPECT_EQ(animationSeen, std::pair(1.5f, true));
    animation.TriggerAnimation(CharacterEnum::Player, AnimationType::GettingUp, 0.75f);
    EXPECT_EQ(animationSeen, std::pair(0.75f, true));  // a one-shot keeps the last on/off

    CommandEffect effect;
    // The duration before the first Activate. The call below passes 2, so reading too early would
    // give 0.1 instead of 2.0.
    EXPECT_FLOAT_EQ(effect.Duration(), 0.1f);
    std::tuple<std::vector<float>, std::vector<std::string>, float> effectSeen{};
    subscriptions.Add(effect.ActivateObservable().Subscribe([&] {
        effectSeen = {effect.Intensity(), effect.Option(), effect.Duration()};
    }));
    effect.Activate({ImageEffect::Bloom, ImageEffect::Color}, {0.5f, 0.8f}, {"", "#FF0000"}, 2);
    EXPECT_EQ(effectSeen,
              std::tuple(std::vector{0.5f, 0.8f}, std::vector<std::string>{"", "#FF0000"}, 2.0f));

    CommandTarget target;
    EXPECT_FLOAT_EQ(target.MovingCameraTime(), 1);
    // Neither the initial time of 1 nor the 0.01 passed below, so a callback that never ran would
    // leave -1 and be noticed.
    float targetTimeSeen = -1;
    subscriptions.Add(target.TargetCharacterObservable().Subscribe(
        [&] { targetTimeSeen = target.MovingCameraTime(); }));
    target.SetTarget(CharacterEnum::Jurojin, 0.01f);
    EXPECT_FLOAT_EQ(targetTimeSeen, 0.01f);
}

// The room change waits until the new room has loaded before it places the
// player, so "_scene" may store the place after publishing.
TEST(CommandChangeScene, PublishesTheRoomBeforeItStoresThePlayersPlace) {
    CommandChangeScene scene;
    // Nobody is subscribed yet. This call only gives the holder an old place, (1, 1) facing Front,
    // which the callback below can tell apart from the new one.
    scene.ChangeScene(SceneName::Deck, Coordinate(1, 1), Direction::Type::Front);

    std::vector<std::pair<Coordinate, Direction::Type>> seenDuringPublication;
    const rx::Subscription subscription =
        scene.ChangeSceneNameObservable().Subscribe([&](SceneName room) {
            // The new room arrives as the argument, while the holder still answers with the place
            // of the previous change. A subscriber that needs the new place has to read it after
            // ChangeScene has stored it.
            EXPECT_EQ(room, SceneName::Cockpit);
            seenDuringPublication.emplace_back(scene.Coordinate(), scene.DirectionType());
        });
    scene.ChangeScene(SceneName::Cockpit, Coordinate(-5, 7), Direction::Type::Right);

    // Exactly one entry also shows that the earlier change to Deck is not replayed to a late
    // subscriber.
    ASSERT_EQ(seenDuringPublication.size(), 1u);
    EXPECT_EQ(seenDuringPublication[0], std::pair(Coordinate(1, 1), Direction::Type::Front));
    EXPECT_EQ(scene.Coordinate(), Coordinate(-5, 7));
    EXPECT_EQ(scene.DirectionType(), Direction::Type::Right);

    EXPECT_FALSE(scene.IsInputTrigCustom());
    scene.SetIsInputTrigCustom(true);
    EXPECT_TRUE(scene.IsInputTrigCustom());
}

// SetIsInputTrigCustom(true) marks a change as finished. ChangeScene has to clear that mark before
// it publishes: clearing it later would let subscribers see the old completion, and would also
// wipe out one that a subscriber reports during the publication. The two halves of the test cover
// these two cases.
TEST(CommandChangeScene, ACompletionLeftOverFromAnEarlierChangeDoesNotEndTheNextWait) {
    CommandChangeScene scene;
    scene.SetIsInputTrigCustom(true);
    // Starts as true so that the false expected below can only come from the callback having run
    // after the flag was cleared.
    bool flagDuringPublication = true;
    const rx::Subscription subscription = scene.ChangeSceneNameObservable().Subscribe(
        [&](SceneName) { flagDuringPublication = scene.IsInputTrigCustom(); });
    scene.ChangeScene(SceneName::Deck, Coordinate(0, 0), Direction::Type::Empty);
    EXPECT_FALSE(flagDuringPublication);
    EXPECT_FALSE(scene.IsInputTrigCustom());

    // A change finished during the publication (a name that is no room) stands.
    const rx::Subscription finishAtOnce = scene.ChangeSceneNameObservable().Subscribe(
        [&](SceneName) { scene.SetIsInputTrigCustom(true); });
    scene.ChangeScene(SceneName::Common, Coordinate(0, 0), Direction::Type::Empty);
    EXPECT_TRUE(scene.IsInputTrigCustom());
}

TEST(CommandChangePosition, SendsEachMoverToItsOwnStreamForNoLessThanATenthOfASecond) {
    CommandChangePosition position;
    // The map has an entry for each member of the enum, the player included, so looking up a
    // character with at() does not throw.
    ASSERT_EQ(position.ChangePositionSubjects().size(), EnumMembers<CharacterEnum>().size());

    std::vector<std::pair<CharacterEnum, Coordinate>> moves;
    rx::CompositeDisposable subscriptions;
    subscriptions.Add(position.ChangePositionObservable().Subscribe(
        [&](Coordinate point) { moves.emplace_back(CharacterEnum::Player, point); }));
    // Subscribes to the player's entry too, although player moves are expected on
    // ChangePositionObservable. If a move went out on both, it would appear twice in the list.
    for (const auto& [character, stream] : position.ChangePositionSubjects()) {
        // The key is copied into the callback, which runs long after the loop's own binding has
        // gone.
        subscriptions.Add(stream.Subscribe(
            [&moves, who = character](Coordinate point) { moves.emplace_back(who, point); }));
    }

    // Comparisons with NaN are false, so a limit written as "if below 0.1, use 0.1" would let it
    // through. It therefore gets a row of its own.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Each row is the duration given and the one stored: 3 is kept, 0.1 is the limit itself, and
    // 0.05, -1 and NaN all become 0.1.
    const std::pair<float, float> durations[] = {
        {3, 3}, {0.1f, 0.1f}, {0.05f, 0.1f}, {-1, 0.1f}, {nan, 0.1f}};
    for (const auto& [given, stored] : durations) {
        position.ChangePosition(CharacterEnum::Player, Coordinate(0, 0), Direction::Type::Empty,
                                SceneName::Common, given);
        EXPECT_FLOAT_EQ(position.Duration(), stored) << given;
    }
    // The five calls of the loop were recorded as moves of the player. They are dropped so that
    // the list below holds the next two moves alone.
    moves.clear();

    position.ChangePosition(CharacterEnum::Player, Coordinate(1, 0), Direction::Type::Empty,
                            SceneName::Common, 1);
    position.ChangePosition(CharacterEnum::Fukurokuju, Coordinate(2, 0), Direction::Type::Empty,
                            SceneName::Basement, 1);
    // The player's entry of the map is never published to.
    EXPECT_EQ(moves, (std::vector<std::pair<CharacterEnum, Coordinate>>{
                         {CharacterEnum::Player, Coordinate(1, 0)},
                         {CharacterEnum::Fukurokuju, Coordinate(2, 0)}}));
}

TEST(CommandChangeAnimation, HasAStreamOfEachKindForEveryPersonAndNoNegativeDuration) {
    CommandChangeAnimation animation;
    EXPECT_EQ(animation.ChangeAnimationSubjects().size(), EnumMembers<CharacterEnum>().size());
    EXPECT_EQ(animation.TriggerAnimationSubjects().size(), EnumMembers<CharacterEnum>().size());

    std::vector<AnimationType> lasting;
    std::vector<AnimationType> oneShot;
    rx::CompositeDisposable subscriptions;
    subscriptions.Add(animation.ChangeAnimationSubjects()
                          .at(CharacterEnum::Daikoku)
                          .Subscribe([&](AnimationType type) { lasting.push_back(type); }));
    subscriptions.Add(animation.TriggerAnimationSubjects()
                          .at(CharacterEnum::Daikoku)
                          .Subscribe([&](AnimationType type) { oneShot.push_back(type); }));

    // The lower limit here is 0, not the 0.1 of a position change, so -1 is stored as 0.
    animation.ChangeAnimation(CharacterEnum::Daikoku, AnimationType::Sleeping, -1, false);
    EXPECT_EQ(animation.Duration(), 0);
    EXPECT_FALSE(animation.IsOn());
    animation.TriggerAnimation(CharacterEnum::Daikoku, AnimationType::HandStanding, 2);
    // Goes to Hotei's stream. Daikoku's list must still hold a single HandStanding, which would
    // fail if one stream served everybody.
    animation.TriggerAnimation(CharacterEnum::Hotei, AnimationType::HandStanding, 2);

    EXPECT_EQ(lasting, std::vector{AnimationType::Sleeping});
    EXPECT_EQ(oneShot, std::vector{AnimationType::HandStanding});
}

// The text-input dialog's property hands "no text" to each new subscriber, and
// a player may type the same answer twice.
TEST(CommandInput, IgnoresNoTextAndTakesEveryTextEvenARepeatedOne) {
    CommandInput input;
    std::vector<std::optional<std::string>> values;
    const rx::Subscription subscription = input.InputValueReactiveProperty().Subscribe(
        [&](const std::optional<std::string>& value) { values.push_back(value); });
    ASSERT_EQ(values.size(), 1u);  // the current value: no text yet
    values.clear();

    // Publishes nothing, so a subscriber gets "no text" from the replay on subscribing but not
    // from a later call. Of the four calls here three come through, and the second "Ebisu" is not
    // dropped as a duplicate. ResetValue publishes its argument as it stands.
    input.SetValue(std::nullopt);
    input.SetValue("Ebisu");
    input.SetValue("Ebisu");
    input.ResetValue("#####");

    EXPECT_EQ(values, (std::vector<std::optional<std::string>>{"Ebisu", "Ebisu", "#####"}));

    std::vector<std::pair<std::string, std::string>> questions;
    const rx::Subscription asked = input.ShowInputFieldObservable().Subscribe(
        [&](const std::pair<std::string, std::string>& question) {
            questions.push_back(question);
        });
    input.ShowInputField("player_name", "your name");
    EXPECT_EQ(questions,
              (std::vector<std::pair<std::string, std::string>>{{"player_name", "your name"}}));
}

// An answer left over from the last question must not answer the next one.
TEST(CommandCalcRelationship, ForgetsTheLastAnswerBeforeItAsks) {
    CommandCalcRelationship relationship;
    std::vector<ICommandCalcRelationship::Question> questions;
    // Decides whether the subscriber replies. It is captured by reference, so changing it between
    // the two questions turns the same subscriber silent.
    bool answer = true;
    const rx::Subscription subscription = relationship.Observable().Subscribe(
        [&](const ICommandCalcRelationship::Question& question) {
            questions.push_back(question);
            if (answer) {
                // The reply is given while Ask is still publishing, which is how Ask can return it
                // directly. The second part of the question is an index into the candidates: 1
                // picks Benten from Ebisu and Benten.
                relationship.ReturnCharacter(question.first.at(question.second));
            }
        });

    const std::vector candidates{CharacterEnum::Ebisu, CharacterEnum::Benten};
    EXPECT_EQ(relationship.Ask(candidates, 1), CharacterEnum::Benten);
    answer = false;
    // With no reply, Ask returns Player, which here stands for "no answer". Without the reset
    // before publishing it would return Benten from the first question. Character() gives the same
    // value afterwards.
    EXPECT_EQ(relationship.Ask(candidates, 0), CharacterEnum::Player);
    EXPECT_EQ(relationship.Character(), CharacterEnum::Player);
    EXPECT_EQ(questions.size(), 2u);
    EXPECT_EQ(questions[1], ICommandCalcRelationship::Question(candidates, 0));
}

TEST(CommandHolders, PublishEachRequestOnItsOwnStream) {
    rx::CompositeDisposable subscriptions;
    std::vector<std::string> seen;
    // All streams write to one list, so the single comparison at the end covers the text of each
    // request, the order, and that nothing is published twice or on a second stream.
    const auto note = [&](std::string what) { seen.push_back(std::move(what)); };

    CommandChangeTime time;
    subscriptions.Add(
        time.SetTimeObservable().Subscribe([&](GameTime t) { note("set " + t.ToString()); }));
    subscriptions.Add(
        time.AddTimeObservable().Subscribe([&](GameTime t) { note("add " + t.ToString()); }));
    time.SetTime(GameTime(5, 0));
    time.AddTime(GameTime(1, 30));

    CommandChangeWeather weather;
    subscriptions.Add(
        weather.WeatherObservable().Subscribe([&](const std::pair<Weather, GameDate>& day) {
            note("weather " + EnumName(day.first.WeatherType()) + " " +
                 std::to_string(day.second.MonthValue()));
        }));
    subscriptions.Add(weather.WeatherAdObservable().Subscribe([&] { note("advert"); }));
    weather.SetWeather(Weather(Weather::Type::Rainy), GameDate(0));
    weather.PlayAd();

    CommandChangeRelationship relationship;
    subscriptions.Add(relationship.UpObservable().Subscribe(
        [&](const std::pair<CharacterEnum, Interest>& change) {
            note("up " + std::to_string(change.second.Value()));
        }));
    subscriptions.Add(relationship.DownObservable().Subscribe(
        [&](const std::pair<CharacterEnum, Interest>& change) {
            note("down " + std::to_string(change.second.Value()));
        }));
    // Both amounts are positive. The direction is carried by the stream alone, so a decrease of 10
    // arrives as 10, not as -10.
    relationship.Up(CharacterEnum::Hotei, Interest(15));
    relationship.Down(CharacterEnum::Hotei, Interest(10));

    CommandFade fade;
    subscriptions.Add(
        fade.FadeObservable().Subscribe([&](bool darken) { note(darken ? "darken" : "reveal"); }));
    // FadeIn publishes true, which means darken, and FadeOut publishes false, which means reveal.
    // The names are easily read the other way round.
    fade.FadeIn();
    fade.FadeOut();

    CommandEat eat;
    subscriptions.Add(eat.EatObservable().Subscribe([&] { note("eat"); }));
    eat.Eat();

    CommandSleep sleep;
    subscriptions.Add(sleep.SleepObservable().Subscribe(
        [&](GameTime length) { note("sleep " + length.ToString()); }));
    sleep.Sleep(GameTime(2, 30));

    CommandEndingSelect ending;
    subscriptions.Add(ending.AddEndingCharacterObservable().Subscribe(
        [&](CharacterEnum character) { note("ending " + EnumName(character)); }));
    ending.AddEndingCharacter(CharacterEnum::Player);  // names nobody
    ending.AddEndingCharacter(CharacterEnum::Vishamon);

    CommandTarget target;
    // The cast gives "12", where to_string on a float would give "12.000000". Only x is noted, so
    // y is not checked here.
    subscriptions.Add(target.CameraPositionObservable().Subscribe(
        [&](engine::Vector2 at) { note("camera " + std::to_string(static_cast<int>(at.x))); }));
    target.MoveCamera({12, 3});

    // Thirteen calls give twelve entries, because AddEndingCharacter publishes nothing for Player.
    EXPECT_EQ(seen, (std::vector<std::string>{"set 05:00", "add 01:30", "weather Rainy 0", "advert",
                                              "up 15", "down 10", "darken", "reveal", "eat",
                                              "sleep 02:30", "ending Vishamon", "camera 12"}));
}

}  // namespace
}  // namespace vt
