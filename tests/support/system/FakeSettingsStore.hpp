#pragma once
// A recording fake of the settings store, in memory. A read answers the stored
// value, or the caller's default when the key holds nothing or a value of
// another type (as unreadable as a damaged file); a write stores, or fails
// when `FailWrites` is set. Calls finish at once, or, while `Hold` is set,
// wait until the test calls `Release`.

#include <cstddef>
#include <deque>
#include <map>
#include <string>
#include <variant>

#include "support/FakeCalls.hpp"
#include "tasks/TaskCompletionSource.hpp"
#include "usecases/ports/system/ISettingsStore.hpp"

namespace vt::fakes {

class FakeSettingsStore final : public ISettingsStore {
public:
    using Value = std::variant<Language, std::string>;

    std::map<std::string, Value> Values;
    bool FailWrites = false;
    bool Hold = false;
    CallLog<std::string> GetAsyncCalls;
    CallLog<std::string, Value> SetAsyncCalls;

    tasks::Task<Language> GetAsync(std::string key, Language defaultValue) override;
    tasks::Task<std::string> GetAsync(std::string key, std::string defaultValue) override;
    tasks::Task<> SetAsync(std::string key, Language value) override;
    tasks::Task<> SetAsync(std::string key, std::string value) override;

    // How many calls wait; `Release` lets those finish, in the order made.
    std::size_t HeldCount() const noexcept { return _held.size(); }
    void Release();

private:
    template <typename T>
    tasks::Task<T> Read(std::string key, T defaultValue);
    tasks::Task<> Write(std::string key, Value value);
    tasks::Task<> Gate();

    std::deque<tasks::TaskCompletionSource<>> _held;
};

}  // namespace vt::fakes
