#pragma once
// A synchronous slot store that the game declares and does not use; nothing
// implements it.

#include <cstdint>
#include <map>
#include <string>

#include "domain/SaveData.hpp"

namespace vt {

class ISaveDataStore {
public:
    virtual ~ISaveDataStore() = default;
    virtual void Save(std::int32_t slot, const SaveData& saveData) = 0;
    virtual std::map<std::string, std::string> GetDataMap(std::int32_t slot) = 0;
};

}  // namespace vt
