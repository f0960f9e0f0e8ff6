/*
 * Forwards each call to the SaveTuple template for its value type, which lets callers use the
 * settings through an interface without templates.
 */
#include "data/io/SaveTupleSettingsStore.hpp"

#include <utility>

#include "data/io/SaveTuple.hpp"

namespace vt {

tasks::Task<Language> SaveTupleSettingsStore::GetAsync(std::string key, Language defaultValue) {
    // Passing the default picks the overload that catches SaveTupleException; the one without a
    // default throws for a missing key.
    Language value = co_await _saveTuple.GetAsync<Language>(std::move(key), defaultValue);
    co_return value;
}

tasks::Task<std::string> SaveTupleSettingsStore::GetAsync(std::string key, std::string defaultValue) {
    std::string value = co_await _saveTuple.GetAsync<std::string>(std::move(key), std::move(defaultValue));
    co_return value;
}

tasks::Task<> SaveTupleSettingsStore::SetAsync(std::string key, Language value) {
    co_await _saveTuple.SetAsync<Language>(std::move(key), value);
}

tasks::Task<> SaveTupleSettingsStore::SetAsync(std::string key, std::string value) {
    co_await _saveTuple.SetAsync<std::string>(std::move(key), std::move(value));
}

}  // namespace vt
