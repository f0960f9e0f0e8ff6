#pragma once
// The key-value store of small settings that outlive a run and belong to no
// save slot, such as the chosen text language under "Language". Each key holds
// one value; a read names the default it wants for a key that is missing or
// cannot be read, so a damaged setting never stops the game.
//
// Typed by overload for the value types the settings use: texts and the
// `Language`. The store on the device is `SaveTuple`.

#include <string>

#include "domain/Enumerations.hpp"
#include "tasks/Task.hpp"

namespace vt {

class ISettingsStore {
public:
    virtual ~ISettingsStore() = default;
    // The stored value, or `defaultValue` when there is none or it cannot be
    // read; never fails.
    virtual tasks::Task<Language> GetAsync(std::string key, Language defaultValue) = 0;
    virtual tasks::Task<std::string> GetAsync(std::string key, std::string defaultValue) = 0;
    // Stores the value; fails when it could not be stored.
    virtual tasks::Task<> SetAsync(std::string key, Language value) = 0;
    virtual tasks::Task<> SetAsync(std::string key, std::string value) = 0;
};

}  // namespace vt
