/*
 * Checks the awaitable show and hide operations on views and popups. An operation first sends the
 * request to the view, then tests its visibility at once, and after that once per frame until the
 * wanted state is reached. FakeView stands in for the real view and ManualFrameScheduler for the
 * frame loop, so a test decides when the state changes and when a frame passes. Errors and
 * cancellation arrive through the task.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "domain/IUiView.hpp"
#include "domain/UiViewExtensions.hpp"
#include "tasks/Cancellation.hpp"
#include "tasks/FrameScheduler.hpp"
#include "tasks/TaskExceptions.hpp"

namespace vt {
namespace {

using tasks::ManualFrameScheduler;

// A view whose state the test moves by hand; it records what it was asked.
template <typename Interface>
class FakeView final : public Interface {
public:
    // The call is recorded before the throw, so a refused request still shows up in calls.
    void Show(bool instantAction) override {
        calls.push_back(instantAction ? "Show(instant)" : "Show(animated)");
        if (throwOnChange) {
            throw std::runtime_error("broken view");
        }
        // Left in Showing by default, so that the test has to finish the animation by setting the
        // state itself.
        state = showsAtOnce ? VisibilityState::Visible : VisibilityState::Showing;
    }
    void Hide(bool instantAction) override {
        calls.push_back(instantAction ? "Hide(instant)" : "Hide(animated)");
        if (throwOnChange) {
            throw std::runtime_error("broken view");
        }
        state = hidesAtOnce ? VisibilityState::NotVisible : VisibilityState::Hiding;
    }
    // Can be made to fail apart from Show and Hide, which lets a view break while an operation is
    // already waiting on it.
    VisibilityState Visibility() const override {
        if (throwOnRead) {
            throw std::runtime_error("view gone");
        }
        return state;
    }

    VisibilityState state = VisibilityState::NotVisible;
    bool showsAtOnce = false;
    bool hidesAtOnce = false;
    bool throwOnChange = false;
    bool throwOnRead = false;
    std::vector<std::string> calls;
};

using View = FakeView<IUiView>;
using Popup = FakeView<IUiPopup>;

TEST(UiViewExtensions, ShowAsksForTheAnimationAndEndsOnTheFirstVisibleFrame) {
    ManualFrameScheduler scheduler;
    auto view = std::make_shared<View>();
    auto task = UiViewExtensions::ShowAsync(scheduler, view);
    // The request goes out during the call itself, before a frame has passed.
    EXPECT_EQ(view->calls, std::vector<std::string>{"Show(animated)"});

    scheduler.StepFrame();
    scheduler.StepFrame();
    EXPECT_FALSE(task.IsCompleted());  // still Showing

    view->state = VisibilityState::Visible;
    EXPECT_FALSE(task.IsCompleted());  // tested by the frame loop, not on change
    scheduler.StepFrame();
    ASSERT_TRUE(task.IsCompleted());
    // Result would rethrow an error held by the task, so this also proves that it ended well.
    task.Result();
}

TEST(UiViewExtensions, ShowOfAViewVisibleAtOnceDoesNotWaitAFrame) {
    ManualFrameScheduler scheduler;
    auto view = std::make_shared<View>();
    view->state = VisibilityState::Visible;
    // Needed although the state is Visible already: Show is still called and would otherwise set
    // the state back to Showing.
    view->showsAtOnce = true;
    auto task = UiViewExtensions::ShowAsync(scheduler, view);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(view->calls, std::vector<std::string>{"Show(animated)"});
    // The first test of the state happens without the scheduler.
    EXPECT_EQ(scheduler.FrameCount(), 0);
}

TEST(UiViewExtensions, HideOfAViewOrAPopupTestsAtOnceThenOncePerFrame) {
    ManualFrameScheduler scheduler;
    for (const bool atOnce : {true, false}) {
        SCOPED_TRACE(atOnce ? "hidden at once" : "hidden by animation");
        auto view = std::make_shared<View>();
        auto popup = std::make_shared<Popup>();
        // Both start out visible; in the default state of NotVisible the outcome would not depend
        // on the animation.
        view->state = popup->state = VisibilityState::Visible;
        view->hidesAtOnce = popup->hidesAtOnce = atOnce;

        auto hideView = UiViewExtensions::HideAsync(scheduler, view);
        auto hidePopup = UiViewExtensions::HideAsync(scheduler, popup);
        EXPECT_EQ(view->calls, std::vector<std::string>{"Hide(animated)"});
        EXPECT_EQ(popup->calls, std::vector<std::string>{"Hide(animated)"});
        // With hidesAtOnce the first test already succeeds; otherwise the task waits for a frame
        // that finds NotVisible.
        EXPECT_EQ(hideView.IsCompleted(), atOnce);
        EXPECT_EQ(hidePopup.IsCompleted(), atOnce);

        scheduler.StepFrame();
        // One frame with the state still at Hiding must not end the wait.
        EXPECT_EQ(hideView.IsCompleted(), atOnce);
        view->state = popup->state = VisibilityState::NotVisible;
        scheduler.StepFrame();
        EXPECT_TRUE(hideView.IsCompleted());
        EXPECT_TRUE(hidePopup.IsCompleted());
    }
}

TEST(UiViewExtensions, AnErrorOfTheViewEndsTheOperationWithIt) {
    ManualFrameScheduler scheduler;
    auto broken = std::make_shared<View>();
    broken->throwOnChange = true;
    // The throw does not reach the caller here; it is stored in the task and comes out of Result.
    auto refused = UiViewExtensions::ShowAsync(scheduler, broken);
    ASSERT_TRUE(refused.IsFaulted());
    EXPECT_THROW(refused.Result(), std::runtime_error);

    auto vanishing = std::make_shared<Popup>();
    vanishing->state = VisibilityState::Visible;
    auto waiting = UiViewExtensions::HideAsync(scheduler, vanishing);
    ASSERT_FALSE(waiting.IsCompleted());
    // The request has succeeded by now, so the error comes from the test of the state in the next
    // frame. It ends the task and does not escape from StepFrame.
    vanishing->throwOnRead = true;
    scheduler.StepFrame();
    ASSERT_TRUE(waiting.IsFaulted());
    EXPECT_THROW(waiting.Result(), std::runtime_error);

    // The null is typed as IUiView to pick the overload for views. It too is reported through the
    // task and not thrown by the call.
    auto none = UiViewExtensions::ShowAsync(scheduler, std::shared_ptr<IUiView>());
    EXPECT_THROW(none.Result(), std::invalid_argument);
}

TEST(UiViewExtensions, ACancelledWaitEndsWithoutTheView) {
    ManualFrameScheduler scheduler;
    tasks::CancellationTokenSource source;
    auto view = std::make_shared<View>();
    auto task = UiViewExtensions::ShowAsync(scheduler, view, source.Token());
    source.Cancel();
    // No frame was stepped and the view is still Showing: cancelling alone ends the wait.
    ASSERT_TRUE(task.IsCanceled());
    EXPECT_THROW(task.Result(), tasks::OperationCanceledException);
}

}  // namespace
}  // namespace vt
