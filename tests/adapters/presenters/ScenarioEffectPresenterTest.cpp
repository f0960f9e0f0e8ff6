// The scenario effect presenter against a recording effect view: which fades
// each request starts, and when the request completes.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adapters/presenters/scenario/IScenarioEffectView.hpp"
#include "adapters/presenters/scenario/ScenarioEffectPresenter.hpp"
#include "domain/EnumTraits.hpp"
#include "tasks/TaskCompletionSource.hpp"

namespace vt::testing {
namespace {

// Records each fade as a line; each fade lasts until the test completes it.
class FakeScenarioEffectView final : public IScenarioEffectView {
public:
    std::vector<std::string> calls;
    // Holds one source per started fade, at the same index as its line in calls, so a test can end
    // a chosen fade by its position.
    std::vector<tasks::TaskCompletionSource<void>> fades;

    tasks::Task<> DeactivateAllAsync(float duration) override {
        return Start(fmt::format("off {}", duration));
    }
    tasks::Task<> BloomAsync(float intensity, float duration, Fade fade) override {
        return Start(fmt::format("bloom {} {} {}", intensity, duration, EnumName(fade)));
    }
    tasks::Task<> BlurAsync(float intensity, float duration, Fade fade) override {
        return Start(fmt::format("blur {} {} {}", intensity, duration, EnumName(fade)));
    }
    tasks::Task<> ColorGradeAsync(float intensity, std::string option, float duration,
                                  Fade fade) override {
        return Start(fmt::format("color {} {} {} {}", intensity, option, duration, EnumName(fade)));
    }
    // Ends the recorded fades in the order they were started, which releases a request that waits
    // for several of them.
    void CompleteAll() {
        for (auto& fade : fades) {
            fade.SetResult();
        }
    }

private:
    // Adds the line and the source together, which keeps the two lists in step. The returned task
    // stays pending until the test sets a result on that source.
    tasks::Task<> Start(std::string line) {
        calls.push_back(std::move(line));
        fades.emplace_back();
        return fades.back().Task();
    }
};

// One request and the view calls it should lead to. Effects, intensities and options are matched
// by position, while the duration is shared by the whole request.
struct EffectCase {
    const char* name;
    std::vector<ImageEffect> effects;
    std::vector<float> intensities;
    std::vector<std::string> options;
    float duration;
    std::vector<std::string> calls;
};

class ScenarioEffects : public ::testing::TestWithParam<EffectCase> {};

// The fades must be started before ActivateAsync returns, as the calls are compared before any
// fade has ended. A request that started nothing is complete at once; any other stays pending
// until CompleteAll.
TEST_P(ScenarioEffects, StartTheFadesOfTheRequestAndCompleteWhenTheyHaveEnded) {
    const EffectCase& c = GetParam();
    auto view = std::make_shared<FakeScenarioEffectView>();
    ScenarioEffectPresenter presenter(view);

    auto request = presenter.ActivateAsync(c.effects, c.intensities, c.options, c.duration);

    EXPECT_EQ(view->calls, c.calls);
    EXPECT_EQ(request.IsCompleted(), c.calls.empty()) << "waits for its fades";
    view->CompleteAll();
    ASSERT_TRUE(request.IsCompleted());
    request.Result();
}

// Options hold an entry even for effects that do not use one, because the shortest list sets how
// many effects run: an empty options list would start none. The switch-off line carries the
// duration but no intensity, so "off 0.5" in AllOff is the duration. Numbers print in their
// shortest form, 1.0f as "1".
INSTANTIATE_TEST_SUITE_P(
    Requests, ScenarioEffects,
    ::testing::Values(
        EffectCase{"BloomOn", {ImageEffect::Bloom}, {0.5f}, {""}, 1.0f, {"bloom 0.5 1 In"}},
        EffectCase{"BlurOn", {ImageEffect::Blur}, {0.25f}, {""}, 0.1f, {"blur 0.25 0.1 In"}},
        EffectCase{
            "ColorOn", {ImageEffect::Color}, {0.8f}, {"#FF8800"}, 2.0f, {"color 0.8 #FF8800 2 In"}},
        EffectCase{"AllOff", {ImageEffect::None}, {0.5f}, {""}, 0.5f, {"off 0.5"}},
        EffectCase{"Together",
                   {ImageEffect::Bloom, ImageEffect::Blur},
                   {0.5f, 0.5f},
                   {"", ""},
                   0.1f,
                   {"bloom 0.5 0.1 In", "blur 0.5 0.1 In"}},
        // The pairing ends with the shortest list: one option, one effect.
        EffectCase{"ShortestListWins",
                   {ImageEffect::Bloom, ImageEffect::Color},
                   {1.0f, 0.5f},
                   {"#FFFFFF"},
                   1.0f,
                   {"bloom 1 1 In"}},
        // `None` ends the request: what follows it is never started.
        EffectCase{"NoneEndsTheRequest",
                   {ImageEffect::Bloom, ImageEffect::None, ImageEffect::Blur},
                   {1.0f, 1.0f, 1.0f},
                   {"", "", ""},
                   1.0f,
                   {"bloom 1 1 In", "off 1"}},
        EffectCase{"NothingAsked", {}, {}, {}, 1.0f, {}}),
    [](const ::testing::TestParamInfo<EffectCase>& info) { return std::string(info.param.name); });

TEST(ScenarioEffectPresenter, NoneCompletesWithoutWaitingForTheEffectsItFollows) {
    auto view = std::make_shared<FakeScenarioEffectView>();
    ScenarioEffectPresenter presenter(view);

    auto request = presenter.ActivateAsync({ImageEffect::Bloom, ImageEffect::None}, {1.0f, 0.0f},
                                           {"", ""}, 1.0f);
    // Fade 0 is the bloom and fade 1 the switch-off. Ending only the second must complete the
    // request, so None drops the wait for the fades begun before it. Waiting for both would leave
    // the request pending here.
    view->fades[1].SetResult();  // the switch-off has ended, the bloom has not

    EXPECT_TRUE(request.IsCompleted());
    view->fades[0].SetResult();
}

TEST(ScenarioEffectPresenter, DisabledSwitchesEverythingOffAtOnceWithoutWaiting) {
    auto view = std::make_shared<FakeScenarioEffectView>();
    ScenarioEffectPresenter presenter(view);

    presenter.Disabled();  // returns although the switch-off has not ended

    // A duration of 0 asks for the switch-off without a fade. Disabled has no task to hand back,
    // so the call is recorded although its fade is still open.
    EXPECT_EQ(view->calls, std::vector<std::string>{"off 0"});
    view->CompleteAll();
}

TEST(ScenarioEffectPresenter, AFailingViewEndsTheRequestWithItsError) {
    class Failing final : public IScenarioEffectView {
    public:
        tasks::Task<> DeactivateAllAsync(float) override { co_return; }
        tasks::Task<> BloomAsync(float, float, Fade) override {
            // The co_return after the throw is not reached, but it makes this function a
            // coroutine. Without it the exception would leave the call directly instead of going
            // through the returned task.
            throw std::runtime_error("no bloom");
            co_return;
        }
        tasks::Task<> BlurAsync(float, float, Fade) override { co_return; }
        tasks::Task<> ColorGradeAsync(float, std::string, float, Fade) override { co_return; }
    };
    ScenarioEffectPresenter presenter(std::make_shared<Failing>());

    auto request = presenter.ActivateAsync({ImageEffect::Bloom}, {1.0f}, {""}, 1.0f);

    // A failed fade still completes the request. The error waits in the task and is thrown when
    // Result is read, so a caller that only tests IsCompleted would not notice it.
    ASSERT_TRUE(request.IsCompleted());
    EXPECT_THROW(request.Result(), std::runtime_error);
}

}  // namespace
}  // namespace vt::testing
