/*
 * Sends key-value writes through one coroutine loop per busy key, all sharing a single State.
 * WriteAsync puts the value in the key's waiting place, starts RunKeyAsync if none is running, and
 * awaits the outcome. The loop moves the value out, asks PaceAsync for a place in the call window
 * that all keys share, sends, and retries or settles the outcome. The loops hold State by shared
 * pointer, so the bookkeeping outlives the writer, while the client and scheduler are plain
 * pointers that must stay valid.
 */
#include "cloud/UserDataWriter.hpp"

#include "http/TransportError.hpp"
#include "log/Log.hpp"
#include "tasks/Awaiters.hpp"

namespace vt::cloud {

UserDataWriter::UserDataWriter(CloudClient& client, tasks::FrameScheduler& scheduler,
                               WriterPolicy policy)
    : _state(std::make_shared<State>(State{&client, &scheduler, policy, {}, {}})) {}

UserDataWriter::~UserDataWriter() {
    // Cancelling comes first so that the running loops stop through their token; each settles the
    // value it has already taken in its own catch. The loop below settles the values still in
    // their waiting places.
    _lifetime.Dispose();
    // What still waits will never be sent.
    for (auto& [key, state] : _state->keys) {
        if (state.waiting) {
            state.waiting->outcome.SetResult(WriteOutcome::GaveUp);
            state.waiting.reset();
        }
    }
}

std::size_t UserDataWriter::Busy() const {
    std::size_t busy = 0;
    for (const auto& [key, state] : _state->keys) {
        if (state.running || state.waiting) {
            ++busy;
        }
    }
    return busy;
}

tasks::Task<WriteOutcome> UserDataWriter::WriteAsync(std::string key, std::string value) {
    // This check precedes any change to the key's slot, so an oversized value does not displace
    // one already waiting. A value of exactly the limit is still sent.
    if (value.size() > _state->policy.maxValueBytes) {
        log::Warning("cloud: the value of key {} is {} bytes, over the limit of {}; not sent", key,
                     value.size(), _state->policy.maxValueBytes);
        co_return WriteOutcome::Skipped;
    }
    KeyState& slot = _state->keys[key];
    if (slot.waiting) {
        slot.waiting->outcome.SetResult(WriteOutcome::Superseded);
    }
    slot.waiting = Pending{std::move(value), {}};
    // The task is fetched before RunKeyAsync is started, because that loop moves the entry out of
    // the slot and leaves `waiting` empty.
    tasks::Task<WriteOutcome> outcome = slot.waiting->outcome.Task();
    if (!slot.running) {
        slot.running = true;
        RunKeyAsync(_state, key, _lifetime.Token()).Forget();
    }
    co_return co_await outcome;
}

void UserDataWriter::TakeNewest(State& state, const std::string& key, Pending& current) {
    KeyState& slot = state.keys[key];
    if (slot.waiting) {
        current.outcome.SetResult(WriteOutcome::Superseded);
        current = std::move(*slot.waiting);
        slot.waiting.reset();
    }
}

tasks::Task<> UserDataWriter::PaceAsync(std::shared_ptr<State> state,
                                        tasks::CancellationToken token) {
    const WriterPolicy& policy = state->policy;
    for (;;) {
        const tasks::Duration now = state->scheduler->UnscaledTime();
        // `calls` holds send times with the oldest in front, so expired ones are dropped from that
        // end. With a 15 s window, a call made at 3 s stops counting at 18 s.
        while (!state->calls.empty() && now - state->calls.front() >= policy.window) {
            state->calls.pop_front();
        }
        if (state->calls.size() < static_cast<std::size_t>(policy.callsPerWindow)) {
            state->calls.push_back(now);
            co_return;
        }
        // Sleeps until the oldest call expires: if it went at 3 s and it is now 10 s, the wait is
        // 3 + 15 - 10 = 8 s. The loop then checks again, since another key's loop may have taken
        // the freed place meanwhile.
        const tasks::Duration wait = state->calls.front() + policy.window - now;
        co_await tasks::Delay(*state->scheduler, wait, token, tasks::TimeKind::Unscaled);
    }
}

tasks::Task<> UserDataWriter::RunKeyAsync(std::shared_ptr<State> state, std::string key,
                                          tasks::CancellationToken token) {
    const WriterPolicy& policy = state->policy;
    std::optional<Pending> current;
    try {
        for (;;) {
            KeyState& slot = state->keys[key];
            // There is no suspension between finding nothing to do and clearing `running`. A later
            // WriteAsync therefore sees the flag down and starts a new loop, and no value is left
            // waiting without one.
            if (!slot.waiting) {
                slot.running = false;
                co_return;
            }
            current = std::move(*slot.waiting);
            slot.waiting.reset();

            int failures = 0;
            int throttled = 0;
            for (;;) {
                co_await PaceAsync(state, token);
                // Pacing may have suspended for seconds, so the slot is looked at again right
                // before sending; a value that arrived meanwhile goes out in place of the older
                // one.
                TakeNewest(*state, key, *current);
                std::optional<tasks::Duration> wait;
                bool failed = false;
                std::string reason;
                try {
                    CloudResult<std::uint32_t> result =
                        co_await state->client->UpdateUserDataAsync(key, current->value, token);
                    if (const CloudError* error = ErrorOf(result)) {
                        if (IsThrottled(*error)) {
                            wait = CloudClient::ThrottleWait(*error);
                            // Throttling has its own counter and does not use up attempts. With a
                            // limit of 10, ten waits are allowed and the eleventh throttled answer
                            // gives up; so does an answer for which ThrottleWait yields no
                            // duration.
                            if (!wait || ++throttled > policy.maxThrottledWaits) {
                                log::Warning("cloud: gave up writing key {}: still throttled", key);
                                current->outcome.SetResult(WriteOutcome::GaveUp);
                                break;
                            }
                        } else if (error->httpCode >= 500 || error->error == "InvalidResponse") {
                            // Server errors and unreadable answers may pass, so they count as
                            // failed attempts. The errors in the branch below are final at once,
                            // as the same request would be refused again.
                            failed = true;
                            reason = error->error;
                        } else {
                            log::Warning("cloud: gave up writing key {}: {} ({})", key,
                                         error->error, error->errorMessage);
                            current->outcome.SetResult(WriteOutcome::GaveUp);
                            break;
                        }
                    } else {
                        current->outcome.SetResult(WriteOutcome::Stored);
                        break;
                    }
                } catch (const http::TransportError& error) {
                    // The failure is just noted here, because C++ does not allow co_await inside a
                    // catch handler; the delay follows after it. Cancellation is not caught here
                    // and reaches the outer handler.
                    failed = true;
                    reason = std::string(http::FailureName(error.Kind()));
                }
                if (failed) {
                    // With five attempts allowed, failures 1 to 4 are followed by a delay and the
                    // fifth ends the write without one.
                    if (++failures >= policy.maxAttempts) {
                        log::Warning("cloud: gave up writing key {} after {} attempts ({})", key,
                                     failures, reason);
                        current->outcome.SetResult(WriteOutcome::GaveUp);
                        break;
                    }
                    // 2, 4, 8, 16 s.
                    wait = policy.firstBackoff * (1 << (failures - 1));
                }
                co_await tasks::Delay(*state->scheduler, *wait, token, tasks::TimeKind::Unscaled);
                // A different value picked up after the delay starts with fresh counters.
                // Rewriting the same text keeps them, so repeated saves of one value do not
                // prolong its retries.
                const std::string before = current->value;
                TakeNewest(*state, key, *current);
                if (current->value != before) {
                    failures = 0;
                    throttled = 0;
                }
            }
            current.reset();
        }
    } catch (const tasks::OperationCanceledException&) {
        // The writer went away: what this flow held is never sent.
        if (current) {
            current->outcome.SetResult(WriteOutcome::GaveUp);
        }
    }
}

tasks::Task<> UserDataWriter::FlushAsync(tasks::Duration limit) {
    const std::shared_ptr<State> state = _state;
    const tasks::Duration end = state->scheduler->UnscaledTime() + limit;
    const tasks::CancellationToken token = _lifetime.Token();
    // The predicate owns a share of State, so it can still be evaluated once the writer is gone.
    // The deadline is tested first and ends the wait even while keys are busy.
    const auto idle = [state, end] {
        if (state->scheduler->UnscaledTime() >= end) {
            return true;
        }
        for (const auto& [key, slot] : state->keys) {
            if (slot.running || slot.waiting) {
                return false;
            }
        }
        return true;
    };
    // Destroying the writer cancels this wait; swallowing the exception lets the caller's flush
    // finish normally.
    try {
        co_await tasks::WaitUntil(*state->scheduler, idle, token);
    } catch (const tasks::OperationCanceledException&) {
    }
}

}  // namespace vt::cloud
