/*
 * Runs a small animation controller inside an engine harness and checks which state and which
 * sprite come out of it. The fixture writes the controller, its clips and one scene as in-memory
 * files, loads the scene, and keeps a pointer to the figure's Animator. A test sets parameters,
 * lets frames pass with Step or Advance, then reads the state from the Animator and the picture
 * from the SpriteRenderer beside it. Clip events travel a separate way, through a component that
 * appends to the fixture's list. The last two tests parse files directly and drive sprites through
 * a ClipPlayer instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/anim/ClipPlayer.hpp"
#include "engine/core/ComponentRegistry.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "log/Log.hpp"
#include "support/engine/EngineHarness.hpp"

using vt::engine::Animator;
using vt::engine::Component;
using vt::engine::ComponentType;
using vt::test::EngineHarness;

namespace {

// The registry creates Footsteps from the scene file, so a test cannot hand it a list; this
// pointer is the way back to the running fixture. It is set just for the fixture's lifetime.
std::vector<std::string>* steps = nullptr;

// Receives the clips' events.
class Footsteps : public Component {
public:
    // The name given here is the one a clip event uses in its "handler" entry; the event's
    // "argument" arrives as the string.
    static void Describe(ComponentType<Footsteps>& type) { type.Handler<&Footsteps::OnStep>("OnStep"); }
    void OnStep(std::string foot) { steps->push_back(foot); }
};

// Both walking conditions are strict and share the threshold 0.5, so the tests use 0 and 1, which
// lie clearly on either side. "y" defaults to -1, which makes WalkFront the nearest blend clip
// until a test changes it. Fish can be entered from any state but leaves by its exit time of 1,
// the end of its clip, without a condition.
constexpr const char* Controller = R"({
  "parameters": [ { "name": "walking", "type": "Float" }, { "name": "x", "type": "Float" },
                  { "name": "y", "type": "Float", "default": -1 }, { "name": "Fishing", "type": "Trigger" },
                  { "name": "open", "type": "Bool", "default": true } ],
  "defaultState": "Stand",
  "states": [ { "name": "Stand", "clip": "anim/Stand" },
              { "name": "Walk", "blend": [ { "clip": "anim/WalkFront", "x": 0, "y": -1 },
                                            { "clip": "anim/WalkBack", "x": 0, "y": 1 } ] },
              { "name": "Fish", "clip": "anim/Fish" } ],
  "transitions": [ { "from": "Stand", "to": "Walk", "conditions": [ { "parameter": "walking", "mode": "Greater", "threshold": 0.5 } ] },
                   { "from": "Walk", "to": "Stand", "conditions": [ { "parameter": "walking", "mode": "Less", "threshold": 0.5 } ] },
                   { "from": "Any", "to": "Fish", "conditions": [ { "parameter": "Fishing", "mode": "If" } ] },
                   { "from": "Fish", "to": "Stand", "exitTime": 1 } ] })";

// Every test gets its own harness and a freshly loaded figure, so parameters and states never
// carry over from one test to the next.
class AnimatorTest : public testing::Test {
protected:
    AnimatorTest() {
        // The type and the files have to be in place before the scene is loaded below, because its
        // JSON refers to them by name.
        steps = &_steps;
        harness.Registry().Register<Footsteps>("Footsteps");
        harness.AddFile("anim/Figure.controller.json", Controller);
        // The file contents are no real pictures. The tests compare sprite names, so it is enough
        // that each file a clip lists exists.
        for (const char* sprite : {"stand", "front0", "front1", "back0", "fish0", "fish1", "fish2"}) {
            harness.AddFile(std::string("sprites/") + sprite + ".png", "png");
        }
        harness.AddFile("anim/Stand.clip.json", R"({ "frames": ["sprites/stand"], "loop": true })");
        harness.AddFile("anim/WalkFront.clip.json", R"({ "frames": ["sprites/front0", "sprites/front1"], "fps": 10,
            "events": [ { "time": 0.05, "handler": "OnStep", "argument": "left" } ] })");
        harness.AddFile("anim/WalkBack.clip.json", R"({ "frames": ["sprites/back0"], "fps": 10 })");
        // Three frames at 10 fps make a clip of 0.3 s; the one-shot tests depend on that length.
        harness.AddFile("anim/Fish.clip.json", R"({ "frames": ["sprites/fish0", "sprites/fish1", "sprites/fish2"],
            "fps": 10, "loop": false })");
        harness.AddScene("Deck", R"({ "objects": [ { "name": "Figure", "components": [
            { "type": "SpriteRenderer" }, { "type": "Footsteps" },
            { "type": "Animator", "fields": { "controller": "anim/Figure" } } ] } ] })");
        // Loading also puts the Animator into its default state, so the tests can read Stand
        // without stepping a frame first.
        deck = harness.Load("Deck");
        animator = deck->Find("Figure")->Get<Animator>();
    }
    // This body runs before the members are destroyed, so the global does not outlive the list it
    // points to.
    ~AnimatorTest() override { steps = nullptr; }

    // Gives the sprite's name as the clips write it, a path without the ".png" ending.
    std::string Shown() const {
        return deck->Find("Figure")->Get<vt::engine::SpriteRenderer>()->GetSprite()->name;
    }

    // Declared first and therefore destroyed last: the scene reference below is let go while the
    // engine still exists.
    EngineHarness harness;
    std::vector<std::string> _steps;
    std::shared_ptr<vt::engine::Scene> deck;
    Animator* animator = nullptr;
};

}  // namespace

TEST_F(AnimatorTest, ParametersDriveTheStatesAndTheFacingBlendPicksTheNearestClip) {
    EXPECT_EQ(animator->CurrentState(), "Stand");
    EXPECT_EQ(Shown(), "sprites/stand");
    // 1 is greater than 0.5, so the next step takes the transition to Walk. With x at 0 and y at
    // -1 the blend point lies exactly on WalkFront.
    animator->SetFloat("walking", 1);
    harness.Step();
    EXPECT_EQ(animator->CurrentState(), "Walk");
    EXPECT_EQ(Shown(), "sprites/front0");
    harness.Step(6);
    // The event sits at 0.05 s of a 0.2 s clip. One entry shows that the six steps passed it, and
    // that it did not fire again on each later frame.
    EXPECT_EQ(_steps, (std::vector<std::string>{"left"}));
    // The figure goes through Stand and enters Walk afresh. With y at 1 the blend point is at
    // distance 0 from WalkBack and 2 from WalkFront.
    animator->SetFloat("walking", 0);
    animator->SetFloat("y", 1);
    harness.Step();
    animator->SetFloat("walking", 1);
    harness.Step();
    EXPECT_EQ(Shown(), "sprites/back0");
}

TEST_F(AnimatorTest, ATriggerIsConsumedOnceByTheTransitionItFires) {
    animator->SetTrigger("Fishing");
    harness.Step();
    EXPECT_EQ(animator->CurrentState(), "Fish");
    // A trigger can be read as a number too; 0 means that the transition has used it up.
    EXPECT_EQ(animator->GetFloat("Fishing"), 0);
    harness.Advance(400);  // the one-shot ends, back to standing; the trigger is spent
    EXPECT_EQ(animator->CurrentState(), "Stand");
    // A trigger left set would send the figure back to Fish here, since that transition starts
    // from any state.
    harness.Step(3);
    EXPECT_EQ(animator->CurrentState(), "Stand");
}

TEST_F(AnimatorTest, SpeedHundredEndsAOneShotAtOnce) {
    animator->SetTrigger("Fishing");
    harness.Step();
    // At a hundredfold speed the 0.3 s clip needs just 3 ms of frame time, so a single step
    // reaches the exit time.
    animator->SetSpeed(100);
    harness.Step();
    EXPECT_EQ(animator->CurrentState(), "Stand");
}

TEST_F(AnimatorTest, AtSpeedZeroPlayHoldsAPose) {
    animator->SetSpeed(0);
    // The second argument is a fraction of the clip, not seconds: 0.5 of three frames is 1.5,
    // which falls in the frame with index 1, fish1. The sprite is already right before any step.
    animator->Play("Fish", 0.5F);
    EXPECT_EQ(Shown(), "sprites/fish1");
    // At normal speed the clip would run out and return to Stand; with speed 0 the exit time is
    // never reached.
    harness.Step(10);
    EXPECT_EQ(animator->CurrentState(), "Fish");
    EXPECT_EQ(Shown(), "sprites/fish1");
}

TEST_F(AnimatorTest, EnablingTheObjectAgainResetsTheParameters) {
    // Both values are moved away from their defaults, true for "open" and 0 for "walking", which
    // has none in the file. Otherwise the reset could not be seen.
    animator->SetBool("open", false);
    animator->SetFloat("walking", 1);
    harness.Step();
    deck->Find("Figure")->SetActive(false);
    deck->Find("Figure")->SetActive(true);
    EXPECT_TRUE(animator->GetBool("open"));
    EXPECT_EQ(animator->GetFloat("walking"), 0);
    EXPECT_EQ(animator->CurrentState(), "Stand");
}

// An event figure is faced and set walking while its object is still hidden;
// the parameters exist then and hold when it is first shown.
TEST_F(AnimatorTest, ParametersSetWhileTheObjectIsInactiveHoldWhenItIsFirstShown) {
    // The inactive object is the parent, so the Animator's own object is hidden through the
    // hierarchy and not by its own flag.
    harness.AddScene("Stage", R"({ "objects": [ { "id": "cast", "name": "Cast", "active": false, "components": [] },
        { "name": "Sprite", "parent": "cast", "components": [ { "type": "SpriteRenderer" },
            { "type": "Animator", "fields": { "controller": "anim/Figure" } } ] } ] })");
    const auto stage = harness.Load("Stage");
    Animator* hidden = stage->Find("Cast/Sprite")->Get<Animator>();
    // Starts after the load, so the counts below cover the parameter calls and not the loading.
    vt::log::Capture capture;
    hidden->SetFloat("y", 1);
    hidden->SetFloat("walking", 1);
    EXPECT_EQ(capture.Count(vt::log::Severity::Warning, "no parameter"), 0);
    stage->Find("Cast")->SetActive(true);
    EXPECT_EQ(hidden->GetFloat("y"), 1);
    harness.Step();
    EXPECT_EQ(hidden->CurrentState(), "Walk");
    // The back sprite proves that y kept its 1; a reset to -1 on activation would have shown
    // front0.
    EXPECT_EQ(stage->Find("Cast/Sprite")->Get<vt::engine::SpriteRenderer>()->GetSprite()->name, "sprites/back0");
    hidden->SetFloat("nomask", 1);  // a parameter the controller does not have is still named
    EXPECT_EQ(capture.Count(vt::log::Severity::Warning, "no parameter 'nomask'"), 1);
}

// The three warnings come from a parameter without a type, a state without a name and a transition
// to an unknown state. Each bad entry is dropped alone, and the good state "A" stays and serves as
// default because the file names none.
TEST(AnimatorFiles, BadMembersAreWarnedAboutAndSkipped) {
    vt::log::Capture capture;
    const auto controller = vt::engine::AnimatorController::FromJson(R"({
        "parameters": [ { "name": "x" } ], "states": [ { "name": "A" }, { "speed": 2 } ],
        "transitions": [ { "from": "A", "to": "Nowhere" } ] })", "anim/Bad.controller.json");
    ASSERT_TRUE(controller);
    EXPECT_TRUE(controller->parameters.empty());
    EXPECT_EQ(controller->states.size(), 1U);
    EXPECT_TRUE(controller->transitions.empty());
    EXPECT_EQ(controller->defaultState, "A");
    EXPECT_EQ(capture.Count(vt::log::Severity::Warning, "anim/Bad.controller.json"), 3);
    // Text that is not JSON at all gives no clip, unlike a bad entry within a readable file.
    EXPECT_FALSE(vt::engine::AnimationClip::FromJson("[", "anim/Broken.clip.json"));
}

TEST_F(AnimatorTest, AClipPlayerCrossFadesBetweenNamedClips) {
    auto& player = deck->Find("Figure")->Add<vt::engine::ClipPlayer>();
    vt::engine::AnimationClip front;
    front.frames = {"sprites/front0"};
    vt::engine::AnimationClip back;
    back.frames = {"sprites/back0"};
    player.AddClip("Front", front);
    player.AddClip("Back", back);
    // The Animator and the player would both write to the same SpriteRenderer, so the Animator is
    // switched off before the player starts.
    animator->SetEnabled(false);
    ASSERT_TRUE(player.Play("Front"));
    EXPECT_EQ(Shown(), "sprites/front0");
    ASSERT_TRUE(player.CrossFade("Back", 0.4F));
    // The new clip counts as current from the start of the fade, although the old one is still on
    // show.
    EXPECT_EQ(player.Current(), "Back");
    harness.Advance(100, std::chrono::milliseconds(100));
    EXPECT_EQ(Shown(), "sprites/front0");  // the old clip until the blend's middle
    // 300 of 400 ms is 0.75, past the middle, where 100 ms gave 0.25.
    harness.Advance(200, std::chrono::milliseconds(100));
    EXPECT_EQ(Shown(), "sprites/back0");
    // 500 ms in total exceeds the fade, and the blend stays at 1 instead of growing to 1.25.
    harness.Advance(200, std::chrono::milliseconds(100));
    EXPECT_EQ(player.Blend(), 1);
    // An unknown clip name is answered with false.
    EXPECT_FALSE(player.Play("Left"));
}
