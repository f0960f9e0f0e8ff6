// The character animation presenter against recording figure views: the
// figure is animated at once and the request completes after its duration.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "adapters/presenters/event/EventCharacterAnimationPresenter.hpp"
#include "adapters/presenters/event/IAnimationFigureView.hpp"
#include "domain/EnumTraits.hpp"

namespace vt::testing {
namespace {

using namespace std::chrono_literals;

// Turns each call into one line of text, so a single comparison covers the method, the animation,
// the duration and the on or off flag.
class FakeAnimationFigureView final : public IAnimationFigureView {
public:
    explicit FakeAnimationFigureView(CharacterEnum type) : _type(type) {}
    std::vector<std::string> calls;

    CharacterEnum Type() const override { return _type; }
    void ShotAnimation(AnimationType animationType, float duration) override {
        // A whole float is written without a decimal part, so 2.0f gives "shot Fishing 2".
        calls.push_back(fmt::format("shot {} {}", EnumName(animationType), duration));
    }
    void ChangeAnimation(AnimationType animation, float duration, bool isOn) override {
        calls.push_back(
            fmt::format("change {} {} {}", EnumName(animation), duration, isOn ? "on" : "off"));
    }

private:
    CharacterEnum _type;
};

class AnimationPresenter : public ::testing::Test {
protected:
    // Members are built from top to bottom and destroyed in reverse. The scheduler and both
    // figures must stand above the presenter, which is built from them and has to go first.
    tasks::ManualFrameScheduler scheduler;
    std::shared_ptr<FakeAnimationFigureView> player =
        std::make_shared<FakeAnimationFigureView>(CharacterEnum::Player);
    std::shared_ptr<FakeAnimationFigureView> daikoku =
        std::make_shared<FakeAnimationFigureView>(CharacterEnum::Daikoku);
    // Held by pointer so that a test can destroy the presenter while one of its waits is still
    // open.
    std::unique_ptr<EventCharacterAnimationPresenter> presenter =
        std::make_unique<EventCharacterAnimationPresenter>(
            std::vector<std::shared_ptr<IAnimationFigureView>>{player, daikoku}, scheduler);
};

TEST_F(AnimationPresenter, AnimatesAtOnceAndCompletesAfterTheDuration) {
    auto shot = presenter->TrigAnimationAsync(CharacterEnum::Player, AnimationType::Fishing, 2.0f);
    // Checked before the clock moves: the figure gets its call inside TrigAnimationAsync, not on a
    // later frame.
    EXPECT_EQ(player->calls, std::vector<std::string>{"shot Fishing 2"});

    // The two steps stand on either side of the 2 seconds: 1.9 s is still too early and 2.1 s is
    // past the end.
    scheduler.Advance(1900ms);
    EXPECT_FALSE(shot.IsCompleted());
    scheduler.Advance(200ms);
    ASSERT_TRUE(shot.IsCompleted());
    shot.Result();
}

TEST_F(AnimationPresenter, ALastingAnimationIsSwitchedOnTheCharactersFigure) {
    auto change =
        presenter->ChangeAnimationAsync(CharacterEnum::Daikoku, AnimationType::Changed, 0.0f, true);
    // One frame is stepped before the result is checked, so the test does not ask for completion
    // inside the call itself.
    scheduler.StepFrame();

    EXPECT_EQ(daikoku->calls, std::vector<std::string>{"change Changed 0 on"});
    EXPECT_TRUE(player->calls.empty());
    EXPECT_TRUE(change.IsCompleted()) << "a duration of 0 waits no time";
}

TEST_F(AnimationPresenter, AFigureTheStageLacksIsAnErrorToTheCaller) {
    // The fixture has figures for Player and Daikoku only. The failed lookup does not throw from
    // this call; the returned task is already complete and hands the error over in Result().
    auto shot = presenter->TrigAnimationAsync(CharacterEnum::Hotei, AnimationType::Waiting, 1.0f);

    ASSERT_TRUE(shot.IsCompleted());
    EXPECT_THROW(shot.Result(), std::out_of_range);
}

TEST_F(AnimationPresenter, TwoFiguresOfOneCharacterAreRefused) {
    // A request names only a character, so a second Player figure would make the target unclear.
    // The constructor refuses the list before any animation is asked for.
    EXPECT_THROW(EventCharacterAnimationPresenter(
                     std::vector<std::shared_ptr<IAnimationFigureView>>{
                         player, std::make_shared<FakeAnimationFigureView>(CharacterEnum::Player)},
                     scheduler),
                 std::invalid_argument);
}

TEST_F(AnimationPresenter, AWaitEndsWhenTheStageGoes) {
    auto shot = presenter->TrigAnimationAsync(CharacterEnum::Player, AnimationType::Sleeping, 5.0f);

    // Only the presenter goes; the task is still held here and the clock has not moved. The open 5
    // second wait must be cancelled, not left pending.
    presenter.reset();

    ASSERT_TRUE(shot.IsCompleted());
    EXPECT_TRUE(shot.IsCanceled());
}

}  // namespace
}  // namespace vt::testing
