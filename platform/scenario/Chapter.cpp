/*
 * Turns the tab-separated text of a chapter into rows and labelled blocks. Parse maps the header's
 * cells to known columns, fills a Row from each later line and sorts it into label, text or
 * command. When the next label or the end of the text closes a block, LinkBranches connects its
 * If, ElseIf, Else and EndIf rows by their index in _rows. Mistakes in the chapter are logged and
 * passed over, so the rest can still be used.
 */
#include "scenario/Chapter.hpp"

#include <algorithm>
#include <array>
#include <optional>

#include "log/Log.hpp"
#include "scenario/Tsv.hpp"
#include "scenario/Utf8Text.hpp"

namespace vt::scenario {

namespace {

// The order must match ColumnNames, because a column is found by its index there. Arg1 to Arg6
// must stay next to each other, because CellOf counts from Arg1.
enum class Column : std::uint8_t {
    Command,
    Arg1,
    Arg2,
    Arg3,
    Arg4,
    Arg5,
    Arg6,
    Name,
    EnglishName,
    Text,
    English,
    Page,
    Count
};
constexpr std::array<std::string_view, static_cast<std::size_t>(Column::Count)> ColumnNames{
    "Command", "Arg1", "Arg2",        "Arg3", "Arg4",    "Arg5",
    "Arg6",    "Name", "EnglishName", "Text", "English", "Page"};

std::optional<Column> ColumnNamed(std::string_view name) {
    for (std::size_t i = 0; i < ColumnNames.size(); ++i) {
        if (ColumnNames[i] == name) {
            return static_cast<Column>(i);
        }
    }
    return std::nullopt;
}

// The default case is the argument columns: Arg3 gives args[2]. Null comes back only for Count,
// which ColumnNamed does not answer, so Parse uses the pointer without a test.
std::string* CellOf(Row& row, Column column) {
    switch (column) {
        case Column::Command:
            return &row.command;
        case Column::Name:
            return &row.name;
        case Column::EnglishName:
            return &row.englishName;
        case Column::Text:
            return &row.text;
        case Column::English:
            return &row.english;
        case Column::Page:
            return &row.page;
        case Column::Count:
            return nullptr;
        default:
            return &row.args[static_cast<std::size_t>(column) -
                             static_cast<std::size_t>(Column::Arg1)];
    }
}

// Argument, command and page cells are trimmed; page texts keep their blanks.
bool Trimmed(Column column) {
    return column != Column::Name && column != Column::EnglishName && column != Column::Text &&
           column != Column::English;
}

}  // namespace

Chapter Chapter::Parse(std::string_view text, std::string name) {
    Chapter chapter;
    chapter._name = std::move(name);
    const std::string& file = chapter._name;
    const Tsv tsv = Tsv::Parse(text, file);

    // Holds one entry for each header cell, empty where the column is ignored, so that cell i of a
    // later row belongs to entry i.
    std::vector<std::optional<Column>> columns;
    bool haveHeader = false;
    bool warnedBeforeLabel = false;
    bool warnedExtraCells = false;
    std::int32_t blockStart = -1;

    // Takes the block's end from the present size of _rows, so it must run after the block's last
    // row is added and before the next label row is. Before the first label it does nothing.
    auto closeBlock = [&chapter, &blockStart] {
        if (blockStart >= 0) {
            const auto end = static_cast<std::int32_t>(chapter._rows.size());
            chapter._blocks.back().end = end;
            chapter.LinkBranches(blockStart, end);
        }
    };

    for (const TsvRow& tsvRow : tsv.Rows()) {
        if (tsvRow.IsEmpty()) {
            continue;
        }
        if (!haveHeader) {
            // Until the header is known there is no Command column to look in, so a comment line
            // is recognised by its first cell.
            if (TrimBlanks(tsvRow.cells[0]).starts_with("//")) {
                continue;
            }
            haveHeader = true;
            bool hasCommand = false;
            std::string unknown;
            for (const std::string& cell : tsvRow.cells) {
                const std::string_view columnName = TrimBlanks(cell);
                auto column = ColumnNamed(columnName);
                // The first of two equal columns wins. The second loses its column but still gets
                // an entry, which keeps the later cells in step.
                if (column && std::find(columns.begin(), columns.end(), column) != columns.end()) {
                    log::Warning("{}:{}: column \"{}\" appears twice; the first is read", file,
                                 tsvRow.line, columnName);
                    column.reset();
                }
                if (!column && !columnName.empty()) {
                    unknown += unknown.empty() ? "" : ", ";
                    unknown += columnName;
                }
                hasCommand = hasCommand || column == Column::Command;
                columns.push_back(column);
            }
            if (!unknown.empty()) {
                log::Warning("{}:{}: unknown columns ignored: {}", file, tsvRow.line, unknown);
            }
            if (!hasCommand) {
                log::Warning("{}:{}: the header has no Command column; the chapter holds nothing",
                             file, tsvRow.line);
                return chapter;
            }
            continue;
        }

        Row row;
        row.file = file;
        row.line = tsvRow.line;
        for (std::size_t i = 0; i < tsvRow.cells.size(); ++i) {
            if (i >= columns.size()) {
                bool extra = false;
                // Only cells with content count as extra, so empty cells left at the end of a line
                // cause no warning. The warning comes once for the chapter.
                for (std::size_t j = i; j < tsvRow.cells.size(); ++j) {
                    extra = extra || !tsvRow.cells[j].empty();
                }
                if (extra && !warnedExtraCells) {
                    warnedExtraCells = true;
                    log::Warning("{}:{}: cells beyond the header are ignored", file, tsvRow.line);
                }
                break;
            }
            if (!columns[i]) {
                continue;
            }
            std::string* cell = CellOf(row, *columns[i]);
            *cell =
                Trimmed(*columns[i]) ? std::string(TrimBlanks(tsvRow.cells[i])) : tsvRow.cells[i];
        }

        if (row.command.starts_with("//")) {
            continue;
        }
        // The two -1 values are the links next and end, which stay unset unless LinkBranches fills
        // them in.
        ChapterRow entry{std::move(row), RowKind::Command, -1, -1};
        Row& r = entry.row;
        if (r.command.starts_with("*")) {
            // Blanks after the star are dropped, so "* intro" names the block "intro".
            std::string label(TrimBlanks(std::string_view(r.command).substr(1)));
            if (label.empty()) {
                log::Warning("{}:{}: a label without a name is ignored", file, r.line);
                continue;
            }
            // The order matters here. If the label row lands at index 5, the block before it ends
            // at 5 and the new one begins at 6, so the label row belongs to neither.
            closeBlock();
            entry.kind = RowKind::Label;
            chapter._rows.push_back(std::move(entry));
            blockStart = static_cast<std::int32_t>(chapter._rows.size());
            chapter._blocks.push_back({std::move(label), blockStart, blockStart});
            continue;
        }
        if (r.command.empty()) {
            if (r.text.empty() && r.english.empty()) {
                // A row of speaker or argument cells only: nothing a writer meant to play.
                log::Warning("{}:{}: a row with neither command nor text is skipped", file, r.line);
                continue;
            }
            entry.kind = RowKind::Text;
            if (!r.page.empty() && r.page != "keep" && r.page != "nowait") {
                log::Warning(
                    "{}:{}: page \"{}\" is not keep or nowait; the page waits for a tap as usual",
                    file, r.line, r.page);
                // After this a text row's page is empty, "keep" or "nowait", so code that plays it
                // need not handle other words.
                r.page.clear();
            }
        }
        // Such a row belongs to no block and is dropped, with one warning for the whole chapter.
        if (blockStart < 0) {
            if (!warnedBeforeLabel) {
                warnedBeforeLabel = true;
                log::Warning("{}:{}: rows before the first label are never played", file, r.line);
            }
            continue;
        }
        chapter._rows.push_back(std::move(entry));
    }
    if (!haveHeader) {
        log::Warning("{}: the chapter has no header row", file);
    }
    // The last block has no label after it to close it.
    closeBlock();
    return chapter;
}

// Keeps a stack of open Ifs, the innermost last, so nested ones are linked separately. With If at
// 3, ElseIf at 5, Else at 7 and EndIf at 9, the next links are 5, 7 and 9, the place to try when a
// branch fails, and all three get end 9, the place to go when a taken branch is over.
void Chapter::LinkBranches(std::int32_t begin, std::int32_t end) {
    struct Open {
        std::vector<std::int32_t> branches;  // the If, then each ElseIf and Else
        bool sawElse = false;
    };
    std::vector<Open> open;
    // The row is marked and not removed, because removing it would shift the indexes already
    // stored in links and blocks.
    auto stray = [this](std::int32_t i, std::string_view why) {
        ChapterRow& entry = _rows[static_cast<std::size_t>(i)];
        log::Warning("{}: {} \"{}\" is ignored", entry.row.Place(), why, entry.row.command);
        entry.kind = RowKind::Ignored;
    };
    auto closeAt = [this](Open& branch, std::int32_t endIndex) {
        // Only the last branch still lacks its next link; the earlier ones got theirs when the
        // branch after them was found. The list is never empty, since it starts with the If.
        _rows[static_cast<std::size_t>(branch.branches.back())].next = endIndex;
        for (const std::int32_t index : branch.branches) {
            _rows[static_cast<std::size_t>(index)].end = endIndex;
        }
    };
    for (std::int32_t i = begin; i < end; ++i) {
        ChapterRow& entry = _rows[static_cast<std::size_t>(i)];
        if (entry.kind != RowKind::Command) {
            continue;
        }
        const std::string& id = entry.row.command;
        if (id == "If") {
            open.push_back({{i}, false});
        } else if (id == "ElseIf" || id == "Else") {
            if (open.empty()) {
                stray(i, "a stray");
            } else if (open.back().sawElse) {
                // Else must be the last branch. The rows under a later ElseIf or Else stay part of
                // the Else before it.
                stray(i, "after Else,");
            } else {
                _rows[static_cast<std::size_t>(open.back().branches.back())].next = i;
                open.back().branches.push_back(i);
                open.back().sawElse = id == "Else";
            }
        } else if (id == "EndIf") {
            if (open.empty()) {
                stray(i, "a stray");
            } else {
                closeAt(open.back(), i);
                open.pop_back();
            }
        }
    }
    // Ifs still open are closed from the innermost outwards. Their links point at end, one past
    // the block's last row, so a failed condition leads out of the block.
    while (!open.empty()) {
        const ChapterRow& first = _rows[static_cast<std::size_t>(open.back().branches.front())];
        log::Warning("{}: If is not closed; it closes at the end of its block", first.row.Place());
        closeAt(open.back(), end);
        open.pop_back();
    }
}

}  // namespace vt::scenario
