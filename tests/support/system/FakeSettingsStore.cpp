/*
 * Both pairs of overloads feed one Read and one Write, which record the call, wait at Gate and
 * only then touch Values.
 */
#include "support/system/FakeSettingsStore.hpp"

#include <stdexcept>
#include <utility>

namespace vt::fakes {

tasks::Task<Language> FakeSettingsStore::GetAsync(std::string key, Language defaultValue) {
    return Read(std::move(key), defaultValue);
}

tasks::Task<std::string> FakeSettingsStore::GetAsync(std::string key, std::string defaultValue) {
    return Read(std::move(key), std::move(defaultValue));
}

tasks::Task<> FakeSettingsStore::SetAsync(std::string key, Language value) {
    return Write(std::move(key), value);
}

tasks::Task<> FakeSettingsStore::SetAsync(std::string key, std::string value) {
    return Write(std::move(key), std::move(value));
}

void FakeSettingsStore::Release() {
    // Only the calls held now: a resumed flow that calls again waits anew.
    for (std::size_t held = _held.size(); held > 0; --held) {
        // Taken off the queue before it completes, because the resumed flow may call again and add
        // to the same queue.
        tasks::TaskCompletionSource<> call = std::move(_held.front());
        _held.pop_front();
        call.SetResult();
    }
}

template <typename T>
tasks::Task<T> FakeSettingsStore::Read(std::string key, T defaultValue) {
    GetAsyncCalls.Record(key);
    co_await Gate();
    // Looked up after the gate, so a held read sees what was stored while it waited.
    const auto found = Values.find(key);
    if (found != Values.end()) {
        // get_if gives null when the variant holds the other type, which leads to the default.
        if (const T* stored = std::get_if<T>(&found->second)) {
            co_return *stored;
        }
    }
    co_return std::move(defaultValue);
}

tasks::Task<> FakeSettingsStore::Write(std::string key, Value value) {
    SetAsyncCalls.Record(key, value);
    co_await Gate();
    // Checked after the gate too: setting it while a write is held still fails that write.
    if (FailWrites) {
        throw std::runtime_error("Could not store value");
    }
    Values.insert_or_assign(std::move(key), std::move(value));
}

tasks::Task<> FakeSettingsStore::Gate() {
    if (!Hold) {
        return tasks::CompletedTask();
    }
    tasks::TaskCompletionSource<> call;
    // Completing this queued copy finishes the task returned below.
    _held.push_back(call);
    return call.Task();
}

}  // namespace vt::fakes
