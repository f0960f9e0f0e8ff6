#pragma once
// The book the engine plays: the chapters in book order, flattened into one
// list of rows with every label's block, every command row resolved (a game
// command from the hook, else a built-in, else a logged no-op) and every
// condition parsed, so that playing a row looks nothing up by text.
//
// A duplicate label keeps the first in book order; `Jump`, `Call` and `Choice`
// targets the book lacks are reported once the whole book is built. The
// structural rows `If`, `ElseIf`, `Else` and `EndIf` are never offered to the
// hook: the branch links depend on them.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "scenario/Chapter.hpp"
#include "scenario/Expression.hpp"
#include "scenario/ICommand.hpp"
#include "scenario/ParamValue.hpp"

namespace vt::scenario {

class ParameterSheet;

enum class RowOp : std::uint8_t {
    Noop,
    Text,
    Custom,
    WaitTap,
    Wait,
    WaitCustom,
    Jump,
    Call,
    Return,
    If,
    ElseIf,
    Else,
    EndIf,
    Param,
    Choice,
    Bg,
    BgOff,
    Chara,
    CharaOff,
    Bgm,
    BgmStop,
    Se,
    SeStop,
    Ambience,
    AmbienceStop,
    ScreenFade,
    Window,
    EndScenario,
};

// The built-in for an id, if it is one.
std::optional<RowOp> BuiltinOp(std::string_view id);

struct BookRow {
    const Row* row = nullptr;
    RowOp op = RowOp::Noop;
    std::int32_t block = 0;  // the block the row belongs to
    // Branch links (If, ElseIf, Else) as book indexes.
    std::int32_t next = -1;
    std::int32_t end = -1;
    std::unique_ptr<ICommand> command;  // Custom rows
    Expression expression;       // If, ElseIf and Choice conditions; int and bool Param values
    bool hasExpression = false;  // a Choice without a condition has none
    ParamType paramType = ParamType::Int;  // Param: the type a new name takes
};

struct BookBlock {
    std::string label;
    std::int32_t begin = 0;
    std::int32_t end = 0;
    std::vector<std::string> files;  // every picture and sound its rows name, for preloading
};

class ScenarioBook {
public:
    ScenarioBook() = default;
    ScenarioBook(const ScenarioBook&) = delete;
    ScenarioBook& operator=(const ScenarioBook&) = delete;
    ScenarioBook(ScenarioBook&&) = default;
    ScenarioBook& operator=(ScenarioBook&&) = default;

    // Builds from the chapters in book order. Returns the number of load errors
    // found while building (unknown ids, missing targets, bad conditions).
    int Build(const ParameterSheet& sheet, std::vector<std::shared_ptr<const Chapter>> chapters,
              const CommandHook& hook);

    bool HasLabel(std::string_view label) const { return FindBlock(label) >= 0; }
    // The block's index, or -1.
    std::int32_t FindBlock(std::string_view label) const;
    const std::vector<BookBlock>& Blocks() const { return _blocks; }
    const BookBlock& Block(std::int32_t index) const {
        return _blocks[static_cast<std::size_t>(index)];
    }
    const std::vector<BookRow>& Rows() const { return _rows; }
    const BookRow& RowAt(std::int32_t index) const {
        return _rows[static_cast<std::size_t>(index)];
    }
    std::int32_t RowCount() const { return static_cast<std::int32_t>(_rows.size()); }
    const std::vector<std::shared_ptr<const Chapter>>& Chapters() const { return _chapters; }

private:
    std::vector<std::shared_ptr<const Chapter>> _chapters;
    std::vector<BookRow> _rows;
    std::vector<BookBlock> _blocks;  // reachable blocks first-come, and unreachable duplicates
    std::unordered_map<std::string, std::int32_t> _labels;
};

}  // namespace vt::scenario
