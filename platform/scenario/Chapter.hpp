#pragma once
// One chapter file: a header row naming the columns, then labels, text rows and
// command rows. Loading never stops at an error: each is logged as
// `chapter07.tsv:41: <what>` and the row is skipped or repaired.
//
// A label `*Name` opens a block that runs to the next label or the end of the
// chapter; play never falls through into the next block. The links from an
// `If` to its `ElseIf`, `Else` and `EndIf` are computed here, block by block,
// so a play resumed inside a branch needs no branch stack: an unclosed `If`
// closes at its block's end, a stray `ElseIf`, `Else` or `EndIf` is ignored.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "scenario/Row.hpp"

namespace vt::scenario {

enum class RowKind : std::uint8_t {
    Label,    // `*Name`; the block's rows follow it
    Text,     // a page
    Command,  // any other row; its id is resolved when the book is built
    Ignored,  // a stray branch row: plays as nothing
};

struct ChapterRow {
    Row row;
    RowKind kind = RowKind::Command;
    // For `If`, `ElseIf` and `Else`: the row of the next branch (or of the
    // `EndIf`), and the row of the `EndIf`. A link to the block's end is the
    // block's end index. Indexes are the chapter's.
    std::int32_t next = -1;
    std::int32_t end = -1;
};

struct ChapterBlock {
    std::string label;
    std::int32_t begin = 0;  // the first row after the label row
    std::int32_t end = 0;    // one past the block's last row
};

class Chapter {
public:
    static Chapter Parse(std::string_view text, std::string name);

    const std::string& Name() const { return _name; }
    const std::vector<ChapterRow>& Rows() const { return _rows; }
    // Every label's block in file order, duplicates included (the book keeps the first).
    const std::vector<ChapterBlock>& Blocks() const { return _blocks; }

private:
    void LinkBranches(std::int32_t begin, std::int32_t end);

    std::string _name;
    std::vector<ChapterRow> _rows;
    std::vector<ChapterBlock> _blocks;
};

}  // namespace vt::scenario
