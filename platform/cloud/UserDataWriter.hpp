#pragma once
// Carries every write of the player's user data to the cloud, one key per
// call, so that a retried old value can never land after a newer one.
//
// For each key at most one request is in flight and one value waits. A newer
// value replaces the waiting one, whose write then ends as `Superseded`, and
// every retry sends the newest value. (Slot 1 is saved every 10 s: without this
// rule a retried write could overwrite a newer save.)
//
// Calls are paced to the backend's own limit, at most 10 in any 15 s on the
// frame clock (unscaled), so the writer never trips the service's throttle by
// itself. Throttled answers wait as the cloud asks (at most 60 s); transport
// errors and 5xx back off 2, 4, 8, 16 s; after 5 such attempts the writer gives
// up with a warning that names the key, never the value or the device. A value
// over 300,000 bytes is `Skipped` with a warning and never sent. The device
// copy is always written before the cloud one, so a write given up costs
// nothing: the device copy wins at the next merge.
//
// The writer must not outlive its CloudClient. Destroying it ends the writes
// still waiting as `GaveUp`.

#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "cloud/CloudClient.hpp"
#include "tasks/Cancellation.hpp"
#include "tasks/FrameScheduler.hpp"
#include "tasks/TaskCompletionSource.hpp"

namespace vt::cloud {

enum class WriteOutcome { Stored, Superseded, GaveUp, Skipped };

struct WriterPolicy {
    int callsPerWindow = 10;
    tasks::Duration window = std::chrono::seconds(15);
    int maxAttempts = 5;  // transport errors and 5xx
    tasks::Duration firstBackoff = std::chrono::seconds(2);
    int maxThrottledWaits = 10;
    std::size_t maxValueBytes = 300'000;
};

class UserDataWriter {
public:
    UserDataWriter(CloudClient& client, tasks::FrameScheduler& scheduler, WriterPolicy policy = {});
    ~UserDataWriter();
    UserDataWriter(const UserDataWriter&) = delete;
    UserDataWriter& operator=(const UserDataWriter&) = delete;

    // Never fails.
    tasks::Task<WriteOutcome> WriteAsync(std::string key, std::string value);
    // Waits until nothing is waiting or in flight, or `limit` (unscaled) passed.
    tasks::Task<> FlushAsync(tasks::Duration limit);
    // Keys with a write in flight or waiting.
    std::size_t Busy() const;

private:
    struct Pending {
        std::string value;
        tasks::TaskCompletionSource<WriteOutcome> outcome;
    };
    struct KeyState {
        bool running = false;
        std::optional<Pending> waiting;
    };
    struct State {
        CloudClient* client;
        tasks::FrameScheduler* scheduler;
        WriterPolicy policy;
        std::map<std::string, KeyState> keys;
        std::deque<tasks::Duration> calls;  // when recent calls went, for the pacing
    };

    static tasks::Task<> RunKeyAsync(std::shared_ptr<State> state, std::string key,
                                     tasks::CancellationToken token);
    static tasks::Task<> PaceAsync(std::shared_ptr<State> state, tasks::CancellationToken token);
    // Swaps in a newer waiting value: the current one is superseded.
    static void TakeNewest(State& state, const std::string& key, Pending& current);

    std::shared_ptr<State> _state;
    tasks::CancelOnDispose _lifetime;
};

}  // namespace vt::cloud
