#pragma once
// What the five designer-table parsers share: decoding a table's text row by
// row, and reading a row's event-key text.
//
// A table is a JSON array of row objects. A text that is no such array fails
// the whole table, because nothing of it can be trusted. A single row that
// cannot be read (a room or a character named wrongly, a number where a text
// belongs) is skipped with a warning that names the table and the row, so one
// slip of a designer costs that row and never the rest of the game's content.
// The same goes for a row whose event-key text names no event.

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/json/DesignerTableForms.hpp"
#include "data/json/Json.hpp"
#include "domain/EventKey.hpp"

namespace vt {

// A table that cannot be used as a whole: two different rows for one
// character, where the table may hold only one.
class DesignerTableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One decoded row and its position in the table (from 0), for messages.
template <typename Row>
struct TableRow {
    std::size_t index = 0;
    Row row;
};

namespace detail {

// A parse error unless the table's root is an array.
void CheckTableArray(const json::JsonValue& rows);

// A row that could not be read: its position, the text of its `keyMember` when
// it has one, and why.
struct SkippedRow {
    std::size_t index = 0;
    std::optional<std::string> key;
    std::string reason;
};

SkippedRow Skipped(std::size_t index, const json::JsonValue& row, std::string_view keyMember,
                   std::string_view reason);

// Logs one warning per skipped row, naming the table, the row and why.
void WarnSkippedRows(std::string_view table, std::string_view keyMember,
                     const std::vector<SkippedRow>& rows);

// Parses the table's text and hands its root to `read`; a parse error of the
// text or of its root names the table.
template <typename Reader>
auto ReadTable(std::string_view table, std::string_view text, Reader&& read) {
    try {
        return json::JsonDocument::Read(text, read);
    } catch (const json::JsonParseError& error) {
        throw json::JsonParseError("Designer table " + std::string(table) + ": " + error.what());
    }
}

}  // namespace detail

// Every row of the table that reads, in table order. `keyMember` is the member
// that identifies a row for the warnings ("eventKey", "type" ...). Fails with
// the parse error when the text is not a JSON array.
template <json::HasJsonForm Row>
std::vector<TableRow<Row>> DecodeTableRows(std::string_view table, std::string_view text,
                                           std::string_view keyMember) {
    std::vector<detail::SkippedRow> skipped;
    auto decoded = detail::ReadTable(table, text, [&](const json::JsonValue& rows) {
        skipped.clear();  // the document may be read a second time
        detail::CheckTableArray(rows);
        const auto elements = rows.ArrayElements();
        std::vector<TableRow<Row>> read;
        read.reserve(elements.size());
        std::size_t index = 0;
        for (const json::JsonValue row : elements) {
            if (!row.IsObject()) {
                skipped.push_back(
                    detail::Skipped(index, row, keyMember,
                                    "a row must be an object, found " + json::DescribeJson(row)));
            } else {
                try {
                    read.push_back({index, json::ReadValue<Row>(row)});
                } catch (const json::JsonError& error) {
                    skipped.push_back(detail::Skipped(index, row, keyMember, error.what()));
                } catch (const json::JsonUndefinedNameError& error) {
                    skipped.push_back(detail::Skipped(index, row, keyMember, error.what()));
                }
            }
            ++index;
        }
        return read;
    });
    detail::WarnSkippedRows(table, keyMember, skipped);
    return decoded;
}

// The event a row's key text names (a member name or the value of a member);
// nothing, with a warning naming the table and the row, when it names none.
std::optional<EventKey> ParseRowKey(std::string_view table, std::size_t index,
                                    std::string_view text);

// The rows of an event table by event key. Of rows with the same `eventKey`
// text only the first counts (a later copy is dropped, even when it differs);
// then of rows whose different texts name the same event ("D_CHUSAN" and its
// number) the later one wins. A row whose text names no event is skipped with
// a warning.
template <typename Row>
std::map<EventKey, Row> MapByEventKey(std::string_view table, std::vector<TableRow<Row>> rows) {
    std::set<std::string, std::less<>> seen;
    std::map<EventKey, Row> byKey;
    for (auto& [index, row] : rows) {
        if (!seen.insert(row.eventKey).second) {
            continue;
        }
        if (const auto key = ParseRowKey(table, index, row.eventKey)) {
            byKey.insert_or_assign(*key, std::move(row));
        }
    }
    return byKey;
}

}  // namespace vt
