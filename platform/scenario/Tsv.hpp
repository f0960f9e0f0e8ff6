#pragma once
// A tab-separated text as the scenario's writers save it from their sheet
// program: rows of cells, each with the line it came from so every load error
// can name its place. There is no quoting; a cell never holds a tab or a line
// break. A leading BOM is dropped, lines end in LF or CRLF, and invalid UTF-8 is
// replaced by U+FFFD with a warning naming the line, so one damaged byte costs a
// character, never the chapter.

#include <string>
#include <string_view>
#include <vector>

namespace vt::scenario {

struct TsvRow {
    int line = 0;  // 1-based
    std::vector<std::string> cells;

    // Every cell empty (also a blank line).
    bool IsEmpty() const;
};

class Tsv {
public:
    // `fileName` only names the place in warnings.
    static Tsv Parse(std::string_view text, std::string_view fileName);

    const std::vector<TsvRow>& Rows() const { return _rows; }

private:
    std::vector<TsvRow> _rows;
};

}  // namespace vt::scenario
