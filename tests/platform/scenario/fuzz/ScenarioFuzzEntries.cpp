/*
 * Feeds raw fuzzer bytes to the scenario's parsers and loaders and aborts when a result breaks a
 * rule. The chapter and expression entries read the bytes as text; the other two load them as
 * binary records, take the loader's own error type as a normal rejection, and require accepted
 * bytes to be written back unchanged. Calls share nothing but one constant parameter table.
 */
#include "ScenarioFuzzEntries.hpp"

#include <cstdlib>
#include <memory>
#include <span>
#include <string_view>

#include "scenario/Chapter.hpp"
#include "scenario/Expression.hpp"
#include "scenario/ParameterSheet.hpp"
#include "scenario/ParameterTable.hpp"
#include "scenario/PlaySnapshot.hpp"
#include "scenario/ScenarioBook.hpp"

namespace vt::scenario::fuzz {

namespace {

// The view points into the caller's buffer and has no terminating null, so it must not outlive the
// entry call.
std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

class NoCommand final : public ICommand {
public:
    void Execute(ICommandHost&) override {}
};

// Gives generated expressions a few names that resolve, so that evaluation can get past the name
// lookup.
ParameterTable FuzzTable() {
    ParameterTable table;
    table.Set("hp", std::int32_t{100});
    table.Set("flag", true);
    table.Set("weather", "Sunny");
    table.Set("speed", 0.5f);
    return table;
}

}  // namespace

void FuzzChapter(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = Text(data, size);
    // The same text serves as sheet and as chapter, so one input exercises both parsers and then
    // the book built from them.
    const ParameterSheet sheet = ParameterSheet::Parse(text, "fuzz.tsv");
    auto chapter = std::make_shared<const Chapter>(Chapter::Parse(text, "fuzz.tsv"));
    ScenarioBook book;
    // Ids that start with "_" get a command and all others get null, so the input itself decides
    // which rows Build finds a command for.
    book.Build(sheet, {chapter}, [](std::string_view id, const Row&) -> std::unique_ptr<ICommand> {
        return id.starts_with("_") ? std::make_unique<NoCommand>() : nullptr;
    });
    // Every link must stay inside the book.
    for (const BookRow& row : book.Rows()) {
        // A link equal to the row count is allowed, as one past the last row: with 3 rows, 3
        // passes and 4 aborts.
        if (row.next > book.RowCount() || row.end > book.RowCount()) {
            std::abort();
        }
    }
}

void FuzzExpression(const std::uint8_t* data, std::size_t size) {
    static const ParameterTable table = FuzzTable();
    const Expression expression = Expression::Parse(Text(data, size));
    (void)expression.TryInt(table);
    (void)expression.TryBool(table);
}

void FuzzParamBytes(const std::uint8_t* data, std::size_t size) {
    ParameterTable table;
    try {
        // Only ParamBytesError counts as a rejection; another exception leaves the function and
        // ends the run as a failure.
        table.Load(std::span(data, size));
    } catch (const ParamBytesError&) {
        return;
    }
    // Accepted bytes, with an empty sheet, must write back to exactly the input.
    const auto bytes = table.ToBytes();
    // The sizes are compared first because std::equal reads as many bytes from data as the written
    // copy holds.
    if (bytes.size() != size || !std::equal(bytes.begin(), bytes.end(), data)) {
        std::abort();
    }
}

void FuzzSaveRecord(const std::uint8_t* data, std::size_t size) {
    std::pair<std::chrono::local_seconds, PlaySnapshot> record;
    try {
        record = RecordFromBytes(std::span(data, size));
    } catch (const SaveRecordError&) {
        return;
    }
    // An accepted record writes back to exactly the input.
    const auto bytes = RecordToBytes(record.first, record.second);
    if (bytes.size() != size || !std::equal(bytes.begin(), bytes.end(), data)) {
        std::abort();
    }
}

}  // namespace vt::scenario::fuzz
