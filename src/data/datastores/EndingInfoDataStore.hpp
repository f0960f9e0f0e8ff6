#pragma once
// The parser of the endings' table ("EndingInfo"): one row per ending key.
//
// A row repeated word for word is dropped first; after that, of two rows that
// name the same ending the later one wins, so a designer corrects an ending by
// adding a row below it. A row whose key names no event is skipped with a
// warning.

#include <map>
#include <string>
#include <string_view>

#include "data/repositories/ports/IEndingInfoDataStore.hpp"

namespace vt {

class EndingInfoDataStore final : public IEndingInfoDataStore {
public:
    static constexpr std::string_view TableName = "EndingInfo";

    // Fails with the parse error for a text that is not an array of rows.
    std::map<EventKey, EndingInfo> ExecuteJson(const std::string& json) override;
};

}  // namespace vt
