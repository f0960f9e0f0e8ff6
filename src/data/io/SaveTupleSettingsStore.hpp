#pragma once
// The rules' settings store on the device: each setting is one key of the
// SaveTuple store (D/SaveTuple/<key>.dat). Reads answer the caller's default
// for a key that is missing, empty, null or damaged; a write that fails is
// logged by the tuple store and fails the task, which callers that do not wait
// for it (the bug reporter's e-mail) see only in the log.
//
// The store must outlive this adapter; main thread only.

#include <string>

#include "usecases/ports/system/ISettingsStore.hpp"

namespace vt {

class SaveTuple;

class SaveTupleSettingsStore final : public ISettingsStore {
public:
    explicit SaveTupleSettingsStore(SaveTuple& saveTuple) : _saveTuple(saveTuple) {}

    tasks::Task<Language> GetAsync(std::string key, Language defaultValue) override;
    tasks::Task<std::string> GetAsync(std::string key, std::string defaultValue) override;
    tasks::Task<> SetAsync(std::string key, Language value) override;
    tasks::Task<> SetAsync(std::string key, std::string value) override;

private:
    SaveTuple& _saveTuple;
};

}  // namespace vt
