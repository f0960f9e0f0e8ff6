/*
 * Cuts tab-separated text into rows of cells in one pass, repairing bad UTF-8 a line at a time so
 * that the warning can name the line.
 */
#include "scenario/Tsv.hpp"

#include "log/Log.hpp"
#include "scenario/Utf8Text.hpp"

namespace vt::scenario {

// Also true for a row without cells; a cell holding just a space counts as filled.
bool TsvRow::IsEmpty() const {
    for (const auto& cell : cells) {
        if (!cell.empty()) {
            return false;
        }
    }
    return true;
}

Tsv Tsv::Parse(std::string_view text, std::string_view fileName) {
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    if (text.starts_with(bom)) {
        text.remove_prefix(bom.size());
    }
    Tsv tsv;
    int line = 0;
    std::size_t start = 0;
    // Blank lines keep their row, but a final newline adds none: "a\n\nb\n" gives three rows,
    // numbered 1 to 3.
    while (start < text.size()) {
        ++line;
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view content = text.substr(start, end - start);
        start = end + 1;
        if (!content.empty() && content.back() == '\r') {
            content.remove_suffix(1);
        }
        // Declared outside the branch because content may view it until the cells are cut.
        std::string repaired;
        if (!IsValidUtf8(content)) {
            log::Warning("{}:{}: invalid UTF-8 replaced by U+FFFD", fileName, line);
            repaired = RepairUtf8(content);
            content = repaired;
        }
        TsvRow row{line, {}};
        std::size_t cellStart = 0;
        // Runs at least once, so a blank line yields one empty cell and "a\t" yields "a" and "".
        while (true) {
            const std::size_t tab = content.find('\t', cellStart);
            if (tab == std::string_view::npos) {
                row.cells.emplace_back(content.substr(cellStart));
                break;
            }
            row.cells.emplace_back(content.substr(cellStart, tab - cellStart));
            cellStart = tab + 1;
        }
        tsv._rows.push_back(std::move(row));
    }
    return tsv;
}

}  // namespace vt::scenario
