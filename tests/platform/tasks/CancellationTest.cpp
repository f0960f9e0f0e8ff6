/*
 * Checks the cancellation types by themselves, without a scheduler: callbacks run synchronously
 * inside Cancel, in registration order and at most once. A source hands out tokens, and a token
 * takes callbacks and returns a registration that unhooks its callback when disposed or destroyed,
 * so the tests keep registrations in named variables. On this rest the later tests: replacing a
 * source's token, a handle that cancels when its scope ends, and sources linked to parents.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "log/Log.hpp"
#include "tasks/Cancellation.hpp"
#include "tasks/TaskExceptions.hpp"

using vt::tasks::CancellationRegistration;
using vt::tasks::CancellationToken;
using vt::tasks::CancellationTokenSource;
using vt::tasks::CancelOnDispose;
using vt::tasks::OperationCanceledException;

TEST(CancellationToken, ATokenWithoutASourceNeverCancels) {
    const CancellationToken token;
    bool called = false;
    // With no source there is nothing to hook into, so the registration comes back empty and the
    // callback is dropped.
    const auto registration = token.Register([&] { called = true; });
    EXPECT_FALSE(token.CanBeCanceled());
    EXPECT_FALSE(token.IsCancellationRequested());
    EXPECT_NO_THROW(token.ThrowIfCancellationRequested());
    EXPECT_FALSE(registration.IsRegistered());
    EXPECT_FALSE(called);
}

TEST(CancellationToken, CancelRunsEachLiveCallbackOnceInRegistrationOrder) {
    CancellationTokenSource source;
    const CancellationToken token = source.Token();
    std::vector<std::string> calls;
    auto first = token.Register([&] { calls.push_back("first"); });
    auto disposed = token.Register([&] { calls.push_back("disposed"); });
    auto moved = token.Register([&] { calls.push_back("moved"); });
    // Wrapped in an optional so that it can be destroyed before the cancel, while the others stay
    // in scope.
    std::optional<CancellationRegistration> destroyed =
        token.Register([&] { calls.push_back("destroyed"); });
    auto last = token.Register([&] { calls.push_back("last"); });
    disposed.Dispose();
    // The hook moves along with the registration: "moved" is still called, and the emptied
    // original no longer controls it.
    CancellationRegistration target = std::move(moved);
    destroyed.reset();

    EXPECT_THROW(
        {
            source.Cancel();
            token.ThrowIfCancellationRequested();
        },
        OperationCanceledException);
    // A second Cancel does nothing; the list below would otherwise hold the three names twice.
    source.Cancel();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "moved", "last"}));
    EXPECT_FALSE(first.IsRegistered());

    // Registering on a cancelled token calls back at once.
    auto late = token.Register([&] { calls.push_back("late"); });
    EXPECT_EQ(calls.back(), "late");
    EXPECT_FALSE(late.IsRegistered());
}

TEST(CancellationToken, CallbacksMayDisposeOthersOrRegisterMoreWhileCancelRuns) {
    CancellationTokenSource source;
    const CancellationToken token = source.Token();
    std::vector<std::string> calls;
    // Declared ahead of the callback that uses them and filled in later; by the time Cancel runs,
    // `second` holds a live registration.
    CancellationRegistration second;
    CancellationRegistration added;
    auto first = token.Register([&] {
        calls.push_back("first");
        // Disposed while Cancel is already going through the callbacks and before its turn, so
        // "second" must not appear in the list.
        second.Dispose();
        added = token.Register([&] { calls.push_back("added"); });  // runs at once
    });
    second = token.Register([&] { calls.push_back("second"); });
    // An exception from one callback is logged as an error and does not keep "third" from running.
    auto throwing = token.Register([&] { throw std::runtime_error("bad callback"); });
    auto third = token.Register([&] { calls.push_back("third"); });

    vt::log::Capture capture;
    source.Cancel();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added", "third"}));
    EXPECT_EQ(capture.Count(vt::log::Severity::Error, "bad callback"), 1);
}

TEST(CancellationToken, ARegistrationMayOutliveEveryTokenAndTheSource) {
    bool called = false;
    CancellationRegistration registration;
    {
        CancellationTokenSource source;
        // The token is a temporary and goes at the end of this statement; the source goes at the
        // end of the block, without having cancelled.
        registration = source.Token().Register([&] { called = true; });
        EXPECT_TRUE(registration.IsRegistered());
    }
    EXPECT_FALSE(registration.IsRegistered());
    // Disposing after the source has gone must do nothing, so a registration may not rely on the
    // source still being there.
    registration.Dispose();
    EXPECT_FALSE(called);
}

TEST(CancellationTokenSource, CancelAndReplaceCancelsTheOldTokenAndHandsOutAFreshOne) {
    CancellationTokenSource source;
    const CancellationToken old = source.Token();
    std::optional<CancellationToken> seenByCallback;
    // Reads the source's token while CancelAndReplace is running. The fresh token has to be in
    // place before the callbacks are called, or work restarted from one would get a token that is
    // already cancelled.
    auto registration = old.Register([&] { seenByCallback = source.Token(); });

    const CancellationToken fresh = source.CancelAndReplace();
    EXPECT_TRUE(old.IsCancellationRequested());
    EXPECT_FALSE(fresh.IsCancellationRequested());
    EXPECT_FALSE(source.IsCancellationRequested());
    // An ASSERT, because the next line dereferences the optional.
    ASSERT_TRUE(seenByCallback.has_value());
    EXPECT_FALSE(seenByCallback->IsCancellationRequested());  // already the fresh one
    // Cancelling the source reaches both copies, so the token seen by the callback is the same
    // fresh one and not a third.
    source.Cancel();
    EXPECT_TRUE(fresh.IsCancellationRequested());
    EXPECT_TRUE(seenByCallback->IsCancellationRequested());
}

TEST(CancelOnDispose, DisposingOrDestroyingTheHandleCancelsItsToken) {
    struct Case {
        const char* name;
        bool ownSource;
        bool disposeExplicitly;
    };
    for (const Case c :
         {Case{"own source, destroyed", true, false}, Case{"own source, disposed", true, true},
          Case{"given source, destroyed", false, false},
          Case{"given source, disposed", false, true}}) {
        // Made for every case but handed to the handle only when it has no source of its own; the
        // last check shows that it is left alone otherwise.
        CancellationTokenSource source;
        // Token, counter and registration are declared outside the handle's block, so they can
        // still be examined after the handle is destroyed.
        CancellationToken token;
        int calls = 0;
        CancellationRegistration registration;
        {
            CancelOnDispose handle = c.ownSource ? CancelOnDispose() : CancelOnDispose(source);
            token = handle.Token();
            registration = token.Register([&] { ++calls; });
            EXPECT_FALSE(token.IsCancellationRequested()) << c.name;
            if (c.disposeExplicitly) {
                handle.Dispose();
                // Disposed twice and then destroyed, the handle must still call back once, as the
                // count of 1 shows.
                handle.Dispose();
                EXPECT_TRUE(handle.Token().IsCancellationRequested()) << c.name;
            }
        }
        EXPECT_TRUE(token.IsCancellationRequested()) << c.name;
        EXPECT_EQ(calls, 1) << c.name;
        EXPECT_EQ(source.IsCancellationRequested(), !c.ownSource) << c.name;
    }
}

TEST(CancelOnDispose, AMovedHandleCancelsOnlyOnceWhenItsLastHolderGoes) {
    CancellationToken token;
    {
        CancelOnDispose outer;
        token = outer.Token();
        { CancelOnDispose inner = std::move(outer); }
        // `outer` is still alive here, so it was the end of `inner` that cancelled. The emptied
        // handle has nothing left to cancel when it goes.
        EXPECT_TRUE(token.IsCancellationRequested());
    }
    CancelOnDispose assigned;
    const CancellationToken replaced = assigned.Token();
    // Assigning over a handle ends what it held, so the old token is cancelled. The temporary on
    // the right gives up its source and does not cancel the new token when destroyed.
    assigned = CancelOnDispose();
    EXPECT_TRUE(replaced.IsCancellationRequested());
    EXPECT_FALSE(assigned.Token().IsCancellationRequested());
}

TEST(CancellationTokenSource, ALinkedSourceCancelsWithAnyParentOrByItself) {
    struct Case {
        const char* name;
        // Gets all three sources so that each case can choose which one to cancel.
        std::function<void(CancellationTokenSource& scene, CancellationTokenSource& walk,
                           CancellationTokenSource& linked)>
            act;
        bool cancelled;
    };
    const std::vector<Case> cases = {
        {"nothing", [](auto&, auto&, auto&) {}, false},
        {"the first parent", [](auto& scene, auto&, auto&) { scene.Cancel(); }, true},
        {"the second parent", [](auto&, auto& walk, auto&) { walk.Cancel(); }, true},
        {"itself", [](auto&, auto&, auto& linked) { linked.Cancel(); }, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        CancellationTokenSource scene;
        CancellationTokenSource walk;
        // The empty token among the parents is accepted and has no effect, so an optional parent
        // needs no special case.
        auto linked = CancellationTokenSource::CreateLinkedTokenSource(
            {scene.Token(), walk.Token(), CancellationToken::None()});
        int calls = 0;
        auto registration = linked.Token().Register([&] { ++calls; });
        test.act(scene, walk, linked);
        EXPECT_EQ(linked.Token().IsCancellationRequested(), test.cancelled);
        EXPECT_EQ(calls, test.cancelled ? 1 : 0);
        // Cancelling the linked source leaves its parents alone.
        if (std::string(test.name) == "itself") {
            EXPECT_FALSE(scene.IsCancellationRequested());
        }
    }
}

TEST(CancellationTokenSource, ALinkedSourceOfACancelledParentStartsCancelled) {
    CancellationTokenSource scene;
    scene.Cancel();
    // The parent's cancel is over before the link is made, so linking must also take in a cancel
    // that has already happened.
    auto linked = CancellationTokenSource::CreateLinkedTokenSource({scene.Token()});
    EXPECT_TRUE(linked.IsCancellationRequested());
}

TEST(CancellationTokenSource, ALinkedSourceUnhooksFromItsParentWhenItGoes) {
    CancellationTokenSource scene;
    CancellationToken kept;
    {
        auto linked = CancellationTokenSource::CreateLinkedTokenSource({scene.Token()});
        auto moved = std::move(linked);  // the links follow the source
        // The token outlives the linked source and shows whether the parent can still reach it
        // once the source has gone.
        kept = moved.Token();
    }
    scene.Cancel();
    EXPECT_FALSE(kept.IsCancellationRequested());
}

TEST(CancellationTokenSource, ALinkedSourceStaysLinkedAcrossCancelAndReplace) {
    CancellationTokenSource scene;
    auto walk = CancellationTokenSource::CreateLinkedTokenSource({scene.Token()});
    const CancellationToken first = walk.Token();
    // The link has to lead to the source's current token. If it stayed with the first one, the
    // scene's cancel below would miss `second`.
    const CancellationToken second = walk.CancelAndReplace();
    EXPECT_TRUE(first.IsCancellationRequested());
    EXPECT_FALSE(second.IsCancellationRequested());
    scene.Cancel();
    EXPECT_TRUE(second.IsCancellationRequested());
    // The scene is gone: a restart gets a token that is already cancelled.
    EXPECT_TRUE(walk.CancelAndReplace().IsCancellationRequested());
}
