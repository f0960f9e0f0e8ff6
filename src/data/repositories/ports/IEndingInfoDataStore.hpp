#pragma once
// Turns the endings' designer table (a JSON array of `EndingInfo` rows) into
// one record per ending key. A text that is not such an array fails with the
// parse error and leaves nothing behind.

#include <map>
#include <string>

#include "domain/EndingInfo.hpp"
#include "domain/EventKey.hpp"

namespace vt {

class IEndingInfoDataStore {
public:
    virtual ~IEndingInfoDataStore() = default;
    virtual std::map<EventKey, EndingInfo> ExecuteJson(const std::string& json) = 0;
};

}  // namespace vt
