#pragma once
// The part every designer-table repository shares: the table's name in the
// master data, the rows by key, and whether a table has been loaded.
//
// `SetData` parses first and only then replaces the rows, in one assignment, so
// a reader sees the old table or the new one, never a mixture, and a table that
// fails to parse leaves the last good one (and the ready flag) in place. Once
// ready, a table stays ready for the run.

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "domain/EnumTraits.hpp"
#include "usecases/ports/PortTypes.hpp"

namespace vt {

template <typename Map>
class DesignerTable {
public:
    using Key = typename Map::key_type;
    using Row = typename Map::mapped_type;

    explicit DesignerTable(std::string_view name) : _name(name) {}

    std::string_view Name() const { return _name; }
    bool IsReady() const { return _isReady; }

    // Takes this table's text out of the master data and replaces the rows with
    // what `parse` makes of it. Fails (out of range) when the master data holds
    // no such table, and with the parser's error when the text does not parse;
    // either way nothing changes.
    template <typename Parse>
    void SetData(const MasterData& data, Parse&& parse) {
        const auto found = data.find(std::string(_name));
        if (found == data.end()) {
            throw std::out_of_range(fmt::format("The designer tables hold no table {}", _name));
        }
        Map rows = std::forward<Parse>(parse)(found->second);
        _rows = std::move(rows);
        _isReady = true;
    }

    // Every row, by key.
    const Map& Rows() const { return _rows; }

    // The key's row, or null when the table has none.
    const Row* Find(const Key& key) const {
        const auto found = _rows.find(key);
        return found == _rows.end() ? nullptr : &found->second;
    }

    // The key's row; fails (out of range) naming the table and the key when the
    // table has none.
    const Row& At(const Key& key) const {
        if (const Row* row = Find(key)) {
            return *row;
        }
        throw std::out_of_range(
            fmt::format("The designer table {} has no row for {}", _name, EnumName(key)));
    }

private:
    std::string_view _name;
    Map _rows;
    bool _isReady = false;
};

}  // namespace vt
