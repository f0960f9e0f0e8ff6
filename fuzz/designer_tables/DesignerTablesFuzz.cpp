// The five designer tables as the cloud or the device cache hands them over,
// each input read as each table. A table that is no array of rows fails with
// the parse error (a character table with two rows for one character with the
// table error); a row that cannot be read is skipped. Every row that reads
// writes back to the same row.

#include <cstddef>
#include <cstdint>
#include <string>

#include "data/datastores/CharacterInfoDataStore.hpp"
#include "data/datastores/CharactersPositionDataStore.hpp"
#include "data/datastores/DesignerTableRows.hpp"
#include "data/datastores/EndingInfoDataStore.hpp"
#include "data/datastores/EventConditionDataStore.hpp"
#include "data/datastores/EventContentDataStore.hpp"
#include "data/json/DesignerTableForms.hpp"
#include "fuzz/Fuzz.hpp"

namespace {

template <typename Row>
void CheckRowRoundTrip(const Row& row, std::string_view what) {
    vt::fuzz::Check(vt::json::DecodeText<Row>(vt::json::EncodeText(row)) == row, what);
}

template <typename Table>
void ReadTable(Table& table, const std::string& text) {
    try {
        for (const auto& [key, row] : table.ExecuteJson(text)) {
            (void)key;
            if constexpr (std::is_same_v<std::decay_t<decltype(row)>,
                                         std::vector<vt::CharactersPosition>>) {
                for (const auto& position : row) {
                    CheckRowRoundTrip(position, "a character position writes back as itself");
                }
            } else {
                CheckRowRoundTrip(row, "a designer row writes back as itself");
            }
        }
    } catch (const vt::json::JsonParseError&) {
    } catch (const vt::DesignerTableError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vt::fuzz::Start();
    const std::string text(vt::fuzz::AsText(data, size));
    vt::CharacterInfoDataStore characters;
    vt::CharactersPositionDataStore positions;
    vt::EndingInfoDataStore endings;
    vt::EventConditionDataStore conditions;
    vt::EventContentDataStore contents;
    ReadTable(characters, text);
    ReadTable(positions, text);
    ReadTable(endings, text);
    ReadTable(conditions, text);
    ReadTable(contents, text);
    return 0;
}
