#pragma once
// How the fakes of the designer-table repositories behave like the real ones:
// not ready until a `SetData` succeeds, `SetData` can be made to fail, and a
// reader fails for a key the test gave no row.

#include <exception>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "domain/EnumTraits.hpp"
#include "support/FakeCalls.hpp"
#include "usecases/ports/PortTypes.hpp"

namespace vt::fakes {

class FakeDesignerTable {
public:
    // Whether the table counts as loaded; a successful `SetData` sets it.
    bool Ready = false;
    // When set, `SetData` fails with it and changes nothing.
    std::exception_ptr SetDataError;
    CallLog<MasterData> SetDataCalls;

protected:
    void LoadTable(const MasterData& data) {
        SetDataCalls.Record(data);
        if (SetDataError) {
            std::rethrow_exception(SetDataError);
        }
        Ready = true;
    }
};

// The row of `key`; an out-of-range error naming the key and the table when
// the test gave none.
template <typename Key, typename Row>
const Row& RowOf(const std::map<Key, Row>& rows, const Key& key, std::string_view table) {
    const auto found = rows.find(key);
    if (found == rows.end()) {
        throw std::out_of_range("no row for " + EnumName(key) + " in " + std::string(table));
    }
    return found->second;
}

}  // namespace vt::fakes
