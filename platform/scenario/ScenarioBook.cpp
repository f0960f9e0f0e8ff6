/*
 * Flattens chapters into one row list and settles, ahead of play, what each row does. Build makes
 * two passes: the first copies every block, shifts its links to book indexes, picks the operation
 * of each row and parses its condition; the second checks the targets of jumps, calls and choices,
 * once all labels are known. Problems are logged and counted but do not stop the build, so the
 * result can be played with the affected rows doing less. The finished rows point into the
 * chapters, which the book therefore keeps alive.
 */
#include "scenario/ScenarioBook.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "log/Log.hpp"
#include "scenario/ParameterSheet.hpp"
#include "scenario/RowReader.hpp"

namespace vt::scenario {

std::optional<RowOp> BuiltinOp(std::string_view id) {
    // Ids match by exact letter case. The array size must equal the number of entries: a spare
    // element would have an empty name and make an empty id resolve to Noop. Noop, Text and Custom
    // have no id, as Build assigns them itself.
    static constexpr std::array<std::pair<std::string_view, RowOp>, 25> builtins{{
        {"WaitTap", RowOp::WaitTap},
        {"Wait", RowOp::Wait},
        {"WaitCustom", RowOp::WaitCustom},
        {"Jump", RowOp::Jump},
        {"Call", RowOp::Call},
        {"Return", RowOp::Return},
        {"If", RowOp::If},
        {"ElseIf", RowOp::ElseIf},
        {"Else", RowOp::Else},
        {"EndIf", RowOp::EndIf},
        {"Param", RowOp::Param},
        {"Choice", RowOp::Choice},
        {"Bg", RowOp::Bg},
        {"BgOff", RowOp::BgOff},
        {"Chara", RowOp::Chara},
        {"CharaOff", RowOp::CharaOff},
        {"Bgm", RowOp::Bgm},
        {"BgmStop", RowOp::BgmStop},
        {"Se", RowOp::Se},
        {"SeStop", RowOp::SeStop},
        {"Ambience", RowOp::Ambience},
        {"AmbienceStop", RowOp::AmbienceStop},
        {"ScreenFade", RowOp::ScreenFade},
        {"Window", RowOp::Window},
        {"EndScenario", RowOp::EndScenario},
    }};
    for (const auto& [name, op] : builtins) {
        if (name == id) {
            return op;
        }
    }
    return std::nullopt;
}

namespace {

bool IsStructural(RowOp op) {
    return op == RowOp::If || op == RowOp::ElseIf || op == RowOp::Else || op == RowOp::EndIf;
}

// The type a `Param` row gives a name the table does not hold yet.
ParamType NewParamType(const ParameterSheet& sheet, const Row& row) {
    // The sheet's declaration wins over a type typed in the row, so a script cannot give a
    // declared name another type here.
    if (const ParamDeclaration* declared = sheet.Find(row.Cell(Arg::Arg1))) {
        return declared->Type();
    }
    if (!row.Cell(Arg::Arg3).empty()) {
        if (auto type = ParseParamType(row.Cell(Arg::Arg3))) {
            return *type;
        }
        log::Warning(
            "{}: Param type \"{}\" is not bool, int, float or string; the type follows the value",
            row.Place(), row.Cell(Arg::Arg3));
    }
    // This tests whether the cell reads as a bool, not its value, so "false" gives Bool as well as
    // "true". Anything else, such as "3", gives Int; a float or string has to be declared or named
    // in Arg3.
    return ParseBoolCell(row.Cell(Arg::Arg2)) ? ParamType::Bool : ParamType::Int;
}

}  // namespace

std::int32_t ScenarioBook::FindBlock(std::string_view label) const {
    // The map is keyed by std::string, so the view is copied for the lookup.
    const auto found = _labels.find(std::string(label));
    return found == _labels.end() ? -1 : found->second;
}

int ScenarioBook::Build(const ParameterSheet& sheet,
                        std::vector<std::shared_ptr<const Chapter>> chapters,
                        const CommandHook& hook) {
    // Rows will hold plain pointers into these chapters, so the shared ownership has to last as
    // long as the rows do.
    _chapters = std::move(chapters);
    _rows.clear();
    _blocks.clear();
    _labels.clear();
    int errors = 0;
    std::size_t total = 0;
    for (const auto& chapter : _chapters) {
        total += chapter->Rows().size();
    }
    _rows.reserve(total);

    for (const auto& chapter : _chapters) {
        for (const ChapterBlock& source : chapter->Blocks()) {
            const auto blockIndex = static_cast<std::int32_t>(_blocks.size());
            const auto flatBegin = static_cast<std::int32_t>(_rows.size());
            auto flat = [&](std::int32_t chapterIndex) {
                // With a block that starts at chapter row 10 and book row 25, chapter row 12
                // becomes 27. The block's end, one past its last row, is shifted the same way.
                return flatBegin + (chapterIndex - source.begin);
            };
            BookBlock block{source.label, flatBegin, flat(source.end), {}};
            // emplace leaves an existing entry alone, which keeps the first label. The duplicate
            // block is still added below, so that block indexes stay equal to positions in
            // _blocks; it just cannot be found by label.
            if (!_labels.emplace(source.label, blockIndex).second) {
                log::Warning("{}: label \"{}\" appears again; the first in book order is kept",
                             chapter->Name(), source.label);
                ++errors;
            }
            for (std::int32_t i = source.begin; i < source.end; ++i) {
                const ChapterRow& entry = chapter->Rows()[static_cast<std::size_t>(i)];
                BookRow row;
                row.row = &entry.row;
                row.block = blockIndex;
                // A negative link means there is none. It must stay -1, since shifting it could
                // yield the index of an unrelated row.
                if (entry.next >= 0) {
                    row.next = flat(entry.next);
                }
                if (entry.end >= 0) {
                    row.end = flat(entry.end);
                }
                const Row& r = entry.row;
                if (entry.kind == RowKind::Text) {
                    row.op = RowOp::Text;
                } else if (entry.kind == RowKind::Command) {
                    const auto builtin = BuiltinOp(r.command);
                    // The hook is asked before the built-in is used, so a game can replace any
                    // built-in but the structural ones. If it returns null or throws, the built-in
                    // of that id plays, if there is one.
                    if (!(builtin && IsStructural(*builtin)) && hook) {
                        try {
                            row.command = hook(r.command, r);
                        } catch (const std::exception& error) {
                            log::Error("{}: making command \"{}\" failed: {}", r.Place(), r.command,
                                       error.what());
                        }
                    }
                    if (row.command) {
                        row.op = RowOp::Custom;
                    } else if (builtin) {
                        row.op = *builtin;
                    } else {
                        log::Warning("{}: unknown command \"{}\" plays as nothing", r.Place(),
                                     r.command);
                        ++errors;
                    }
                }
                auto parse = [&row, &r, &errors](const std::string& text) {
                    row.expression = Expression::Parse(text);
                    row.hasExpression = true;
                    // A bad expression is counted but stays on the row, which keeps its operation.
                    if (const auto& error = row.expression.SyntaxError()) {
                        log::Warning("{}: {}", r.Place(), row.expression.Describe(*error));
                        ++errors;
                    }
                };
                switch (row.op) {
                    case RowOp::If:
                    case RowOp::ElseIf:
                        parse(r.Cell(Arg::Arg1));
                        break;
                    case RowOp::Choice:
                        // Without a condition hasExpression stays false, which tells the choice
                        // apart from one whose condition failed to parse.
                        if (!r.Cell(Arg::Arg2).empty()) {
                            parse(r.Cell(Arg::Arg2));
                        }
                        break;
                    case RowOp::Param:
                        row.paramType = NewParamType(sheet, r);
                        if (r.Cell(Arg::Arg1).empty()) {
                            log::Warning("{}: Param without a name plays as nothing", r.Place());
                            // The row becomes a Noop and is not dropped, because the links count
                            // on its place.
                            row.op = RowOp::Noop;
                            ++errors;
                        } else if (row.paramType == ParamType::Int ||
                                   row.paramType == ParamType::Bool) {
                            // Int and bool values are expressions; a float or string value is not
                            // parsed here.
                            parse(r.Cell(Arg::Arg2));
                        }
                        break;
                    case RowOp::Bg:
                    case RowOp::Bgm:
                    case RowOp::Se:
                    case RowOp::Ambience:
                        if (!r.Cell(Arg::Arg1).empty()) {
                            block.files.push_back(r.Cell(Arg::Arg1));
                        }
                        break;
                    case RowOp::Chara:
                        // A character row names its file in the second cell, where the others use
                        // the first.
                        if (!r.Cell(Arg::Arg2).empty()) {
                            block.files.push_back(r.Cell(Arg::Arg2));
                        }
                        break;
                    default:
                        break;
                }
                // Exactly one book row is added per chapter row, Noops included; skipping one
                // would put the links and the block end off by one.
                _rows.push_back(std::move(row));
            }
            // std::unique drops just neighbouring repeats, so the names are sorted first.
            std::sort(block.files.begin(), block.files.end());
            block.files.erase(std::unique(block.files.begin(), block.files.end()),
                              block.files.end());
            _blocks.push_back(std::move(block));
        }
    }

    // This waits until the whole book is built because a target may lie in a later chapter.
    for (const BookRow& row : _rows) {
        const bool jumps = row.op == RowOp::Jump || row.op == RowOp::Call;
        // A choice without a target is valid, as the play then goes on after the choices, so it is
        // not checked.
        const bool chooses = row.op == RowOp::Choice && !row.row->Cell(Arg::Arg1).empty();
        if (!jumps && !chooses) {
            continue;
        }
        const std::string& target = row.row->Cell(Arg::Arg1);
        if (target.empty()) {
            log::Warning("{}: {} names no label", row.row->Place(), row.row->command);
            ++errors;
        } else if (!HasLabel(target)) {
            log::Warning("{}: {} to the missing label \"{}\"", row.row->Place(), row.row->command,
                         target);
            ++errors;
        }
    }
    return errors;
}

}  // namespace vt::scenario
