// The engine's own commands: pages, waits, flow, parameters, choices, pictures
// and sounds. Picture and sound rows do not wait; a writer adds `Wait` where a
// scene needs it. In skip mode waits and fades take no time, but choices and
// `WaitCustom` still wait.
#include <algorithm>
#include <cmath>
#include <limits>

#include "log/Log.hpp"
#include "scenario/Expression.hpp"
#include "scenario/RowReader.hpp"
#include "scenario/ScenarioEngine.hpp"
#include "scenario/Utf8Text.hpp"

namespace vt::scenario {

namespace {

// A negative time becomes 0 instead of being refused, so "-2" reads as no time at all. Text that
// ParseFloatCell cannot read stays an empty answer.
std::optional<float> ParseSeconds(std::string_view text) {
    auto value = ParseFloatCell(text);
    if (value && *value < 0) {
        return 0.0f;
    }
    return value;
}

// `left`, `center`, `right` or a number from 0 to 1.
std::optional<float> ParsePosition(std::string_view text) {
    if (text == "left") {
        return 0.25f;
    }
    if (text == "center") {
        return 0.5f;
    }
    if (text == "right") {
        return 0.75f;
    }
    auto value = ParseFloatCell(text);
    // A number outside the range is refused, not clamped as ParseSeconds does: "1.5" gives no
    // value, while "0" and "1" themselves are accepted.
    if (value && (*value < 0 || *value > 1)) {
        return std::nullopt;
    }
    return value;
}

// `#RRGGBB` or `#RRGGBBAA`.
std::optional<std::string> ParseColour(std::string_view text) {
    // Seven or nine characters are the "#" with six or eight digits. The size is tested first, so
    // front() is not reached with an empty text.
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#') {
        return std::nullopt;
    }
    for (const char c : text.substr(1)) {
        const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (!hex) {
            return std::nullopt;
        }
    }
    return std::string(text);
}

std::optional<bool> ParseOnOff(std::string_view text) {
    if (text == "on") {
        return true;
    }
    if (text == "off") {
        return false;
    }
    return std::nullopt;
}

// True stands for "out", the direction that leaves the screen covered; ScreenFade uses it to
// decide whether the stage keeps a cover colour.
std::optional<bool> ParseOutIn(std::string_view text) {
    if (text == "out") {
        return true;
    }
    if (text == "in") {
        return false;
    }
    return std::nullopt;
}

// Int expressions are worked out in 64 bits but stored in 32. A result of 3000000000 is stored as
// 2147483647 with a warning, where a plain cast would wrap to a negative number.
std::int32_t ClampTo32(std::int64_t value, const Row& row) {
    constexpr auto low = std::numeric_limits<std::int32_t>::min();
    constexpr auto high = std::numeric_limits<std::int32_t>::max();
    if (value < low || value > high) {
        log::Warning("{}: Param value {} is beyond 32 bits and was clamped", row.Place(), value);
        return static_cast<std::int32_t>(value < low ? low : high);
    }
    return static_cast<std::int32_t>(value);
}

}  // namespace

// Skip mode answers 0 before the cell is read, whatever the cell or the fallback says. Rows that
// take their time from here therefore become instant without testing for skip mode themselves.
float ScenarioEngine::Seconds(const Row& row, Arg arg, float fallback) const {
    if (_skip) {
        return 0.0f;
    }
    return RowReader(row).Optional(arg, ParseSeconds, fallback);
}

// Zero leaves _wait as it was, so the play is not held at all. Otherwise the time is rounded, not
// cut: 0.7f is slightly below 0.7, and cutting 699999.99 would lose a count that rounding keeps as
// 700000.
void ScenarioEngine::WaitFor(float seconds) {
    if (seconds <= 0) {
        return;
    }
    _wait = Wait::Timer;
    _waitUntil = _clock + tasks::Duration(static_cast<std::int64_t>(std::llround(seconds * 1e6)));
}

// Moves the play to the first row of a block. _block and _pc have to change together, because the
// flow rows take the limits of their search from _block while _pc is an index into the whole book.
// A missing label ends the play and answers false, so that Call can drop its return places.
bool ScenarioEngine::JumpTo(const std::string& label, const Row& from) {
    const std::int32_t block = _book.FindBlock(label);
    if (block < 0) {
        log::Warning("{}: {} to the missing label \"{}\"", from.Place(), from.command, label);
        EndPlay("a jump to a missing label");
        return false;
    }
    _block = block;
    _pc = _book.Block(block).begin;
    return true;
}

// Plays one row. _pc already points at the next row when a case starts, so a case that returns
// without touching it simply goes on. Flow rows overwrite _pc, waiting rows set _wait, and picture
// and sound rows pass their change to _presentation, with lasting changes also noted in _stage.
void ScenarioEngine::RunRow(const BookRow& bookRow) {
    const Row& row = *bookRow.row;
    const RowReader cells(row);
    const std::int32_t here = _pc;
    ++_pc;  // the usual next row; flow rows overwrite it
    switch (bookRow.op) {
        case RowOp::Noop:
        case RowOp::EndIf:
            return;

        case RowOp::Text: {
            // A "nowait" text takes no snapshot and sets no wait, so the play goes straight on to
            // the row after it.
            const bool waits = row.page != "nowait";
            if (waits) {
                _pc = here;
                // The snapshot is taken with _pc back on this row. A text that joins an open page
                // is saved from the start of that page: if the page began at row 40 and this is
                // row 42, the snapshot gets 40, so the earlier lines are not lost.
                TakeSnapshot(_page.start >= 0 && _page.joinNext ? _page.start : here);
                _pc = here + 1;
            }
            // ShowText also runs with _pc on the row being shown, for waiting and "nowait" texts
            // alike; only afterwards does _pc move on.
            _pc = here;
            ShowText(row, true);
            _pc = here + 1;
            if (waits) {
                _wait = Wait::Tap;
                _waitStartedAt = _updates;
                // Counts the text of the language in use, falling back to the main text when the
                // English cell is empty. The time is one second plus 80 ms a character, so 25
                // characters give 3 seconds.
                const auto characters = CountCharacters(
                    _language == TextLanguage::English && !row.english.empty() ? row.english
                                                                               : row.text);
                _waitUntil = _clock + std::chrono::seconds(1) +
                             std::chrono::milliseconds(80 * static_cast<std::int64_t>(characters));
            }
            return;
        }
        case RowOp::WaitTap:
            _wait = Wait::Tap;
            _waitStartedAt = _updates;
            // There is no text to read here, so the time is the fixed second without the part for
            // characters.
            _waitUntil = _clock + std::chrono::seconds(1);
            return;
        case RowOp::Wait:
            WaitFor(Seconds(row, Arg::Arg1, 0.0f));
            return;
        case RowOp::WaitCustom: {
            // A trigger that came before this row answers it at once. All three flags are cleared
            // together, so that the same trigger cannot also answer a later WaitCustom.
            if (_trigger) {
                _trigger = _triggerCarried = _triggerForNextUpdate = false;
                return;
            }
            _wait = Wait::Custom;
            // The limit is read directly and not through Seconds, which would turn it into 0 in
            // skip mode. Without a limit _waitUntil keeps its old value, so it means something for
            // this wait only while _waitHasLimit is true.
            const auto limit = cells.OptionalAbsent(Arg::Arg1, ParseSeconds);
            _waitHasLimit = limit.has_value();
            if (limit) {
                _waitUntil =
                    _clock + tasks::Duration(static_cast<std::int64_t>(std::llround(*limit * 1e6)));
            }
            return;
        }
        case RowOp::Jump:
            JumpTo(row.Cell(Arg::Arg1), row);
            return;
        case RowOp::Call:
            // The depth is tested before the push, so _calls never grows past MaxCallDepth here,
            // and a label that calls itself ends the play instead of filling memory.
            if (_calls.size() >= static_cast<std::size_t>(MaxCallDepth)) {
                log::Warning("{}: Call deeper than {}; the play ends", row.Place(), MaxCallDepth);
                EndPlay("calls too deep");
                return;
            }
            // _pc already points at the row after the Call, which is where Return has to resume.
            // The push must come before JumpTo, which overwrites both values.
            _calls.push_back({_block, _pc});
            if (!JumpTo(row.Cell(Arg::Arg1), row)) {
                // The failed jump has already ended the play, so the return places, including the
                // one just pushed, are dropped.
                _calls.clear();
            }
            return;
        case RowOp::Return:
            // A Return outside any Call ends the play, just as EndScenario does.
            if (_calls.empty()) {
                EndPlay({});
                return;
            }
            _block = _calls.back().block;
            _pc = _calls.back().pc;
            _calls.pop_back();
            return;

        case RowOp::If: {
            // When the condition holds, _pc is already on the first row of the If's body.
            if (EvaluateBool(bookRow.expression, _params, row.Place())) {
                return;
            }
            // Test the following branches until one holds.
            const std::int32_t blockEnd = _book.Block(_block).end;
            // Follows the links from branch to branch. With If at 10, ElseIf at 13, Else at 16 and
            // EndIf at 19, a false If tests row 13; if that is false too, row 16 is an Else and
            // the play goes on at 17. A negative link or one at the block's end stops the search,
            // and the play moves to the block's end.
            std::int32_t branch = bookRow.next;
            while (branch >= 0 && branch < blockEnd) {
                const BookRow& next = _book.RowAt(branch);
                if (next.op == RowOp::ElseIf) {
                    if (EvaluateBool(next.expression, _params, next.row->Place())) {
                        _pc = branch + 1;
                        return;
                    }
                    branch = next.next;
                    continue;
                }
                _pc = branch + 1;  // Else or EndIf
                return;
            }
            _pc = blockEnd;
            return;
        }
        case RowOp::ElseIf:
        case RowOp::Else:
            // Reached in sequence: the branch before it was taken.
            _pc = bookRow.end >= 0 ? bookRow.end : _book.Block(_block).end;
            return;

        case RowOp::Param: {
            const std::string& name = row.Cell(Arg::Arg1);
            const std::string& value = row.Cell(Arg::Arg2);
            // A parameter that already has a type keeps it; the type noted in the row counts only
            // for a name that has none yet.
            const ParamType type = _params.TypeOf(name).value_or(bookRow.paramType);
            switch (type) {
                case ParamType::Int: {
                    // The prepared expression is used only if it was made for the type the
                    // parameter really has. When the row was prepared as Bool but the parameter is
                    // Int, the cell text is evaluated afresh as an Int.
                    const std::int64_t result =
                        bookRow.hasExpression && bookRow.paramType == ParamType::Int
                            ? scenario::EvaluateInt(bookRow.expression, _params, row.Place())
                            : scenario::EvaluateInt(value, _params, row.Place());
                    _params.Set(name, ClampTo32(result, row));
                    break;
                }
                case ParamType::Bool:
                    _params.Set(name, bookRow.hasExpression && bookRow.paramType == ParamType::Bool
                                          ? EvaluateBool(bookRow.expression, _params, row.Place())
                                          : EvaluateBool(value, _params, row.Place()));
                    break;
                case ParamType::Float:
                    // A Float takes a plain number from the cell; unlike Int and Bool it is not
                    // evaluated as an expression.
                    _params.Set(name, cells.Required<float>(Arg::Arg2));
                    break;
                case ParamType::String:
                    _params.Set<std::string>(name, InsertParams(value, row));
                    break;
            }
            return;
        }

        case RowOp::Choice: {
            // Neighbouring Choice rows form one choice, which ends at the first other row or at
            // the block's end. The old options go first, since the list is a member that outlives
            // the row.
            _options.clear();
            std::int32_t end = here;
            while (end < _book.Block(_block).end && _book.RowAt(end).op == RowOp::Choice) {
                const BookRow& option = _book.RowAt(end);
                const Row& r = *option.row;
                // An option without a condition is always offered. One whose condition fails is
                // left out, but the loop still steps over its row, so the play does not meet it
                // again after the choice.
                if (!option.hasExpression || EvaluateBool(option.expression, _params, r.Place())) {
                    _options.push_back({{InsertParams(r.text, r),
                                         InsertParams(r.english.empty() ? r.text : r.english, r)},
                                        r.Cell(Arg::Arg1)});
                }
                ++end;
            }
            _choiceEnd = end;
            if (_options.empty()) {
                log::Warning("{}: no caption of the choice holds; the play goes on after it",
                             row.Place());
                _pc = end;
                return;
            }
            // The page the choice asks about stays up, and a restore shows it again.
            _pc = here;
            // With a page begun at row 12 and the choice at row 14, the snapshot gets 12. _pc
            // moves past the choice only after the snapshot is taken.
            TakeSnapshot(_page.start >= 0 ? _page.start : here);
            _pc = end;
            _wait = Wait::Choice;
            ShowCurrentChoices();
            return;
        }

        case RowOp::Bg: {
            const std::string file = cells.Required<std::string>(Arg::Arg1);
            _stage.background = file;
            _presentation.ShowBackground(file, Seconds(row, Arg::Arg2, 0.5f));
            return;
        }
        case RowOp::BgOff:
            _stage.background.clear();
            _presentation.ShowBackground("", Seconds(row, Arg::Arg1, 0.5f));
            return;
        case RowOp::Chara: {
            const std::string slot = cells.Required<std::string>(Arg::Arg1);
            // An empty slot means every character to CharaOff, so nothing is stored or shown under
            // that name.
            if (slot.empty()) {
                return;  // logged by the reader
            }
            const std::string file = cells.Required<std::string>(Arg::Arg2);
            const float x = cells.Optional(Arg::Arg3, ParsePosition, 0.5f);
            auto& slots = _stage.characters;
            // Each slot holds one character. Using a slot again replaces its entry in place and
            // keeps its position in the list; a new slot goes to the end.
            const auto found =
                std::find_if(slots.begin(), slots.end(),
                             [&slot](const CharacterSlot& s) { return s.slot == slot; });
            if (found == slots.end()) {
                slots.push_back({slot, file, x});
            } else {
                *found = {slot, file, x};
            }
            _presentation.ShowCharacter(slot, file, x, Seconds(row, Arg::Arg4, 0.3f));
            return;
        }
        case RowOp::CharaOff: {
            const std::string& slot = row.Cell(Arg::Arg1);
            auto& slots = _stage.characters;
            // Without a slot name all characters leave. The name is a reference into the row, not
            // into the list, so it is still good for HideCharacter after the entry is erased.
            if (slot.empty()) {
                slots.clear();
            } else {
                std::erase_if(slots, [&slot](const CharacterSlot& s) { return s.slot == slot; });
            }
            _presentation.HideCharacter(slot, Seconds(row, Arg::Arg2, 0.3f));
            return;
        }
        case RowOp::Bgm: {
            const std::string file = cells.Required<std::string>(Arg::Arg1);
            const bool loop = cells.Optional(Arg::Arg3, true);
            // A music that ends by itself is not there to restore.
            _stage.music = loop ? file : std::string();
            _presentation.PlayMusic(file, loop, Seconds(row, Arg::Arg2, 0.0f));
            return;
        }
        case RowOp::BgmStop:
            _stage.music.clear();
            _presentation.StopMusic(Seconds(row, Arg::Arg1, 0.5f));
            return;
        case RowOp::Se:
            // A sound is not noted in _stage, unlike looping music and ambience.
            _presentation.PlaySound(cells.Required<std::string>(Arg::Arg1),
                                    cells.Optional(Arg::Arg2, false));
            return;
        case RowOp::SeStop:
            _presentation.StopSound(row.Cell(Arg::Arg1));
            return;
        case RowOp::Ambience: {
            const std::string file = cells.Required<std::string>(Arg::Arg1);
            _stage.ambience = file;
            _presentation.PlayAmbience(file);
            return;
        }
        case RowOp::AmbienceStop:
            _stage.ambience.clear();
            _presentation.StopAmbience(Seconds(row, Arg::Arg1, 0.5f));
            return;
        case RowOp::ScreenFade: {
            const bool out = cells.Optional(Arg::Arg1, ParseOutIn, true);
            const float seconds = Seconds(row, Arg::Arg2, 1.0f);
            const std::string colour =
                cells.Optional(Arg::Arg3, ParseColour, std::string("#000000"));
            // The stage gets the state at the end of the fade, before the fade has run: the colour
            // after "out", nothing after "in".
            _stage.cover = out ? colour : std::string();
            _presentation.ScreenFade(out, colour, seconds);
            // Unlike the other fades, this one holds the play until it is over. In skip mode the
            // time is 0 and WaitFor returns at once.
            WaitFor(seconds);
            return;
        }
        case RowOp::Window: {
            const bool visible = cells.Optional(Arg::Arg1, ParseOnOff, true);
            _stage.window = visible;
            _presentation.SetWindowVisible(visible);
            return;
        }
        case RowOp::EndScenario:
            EndPlay({});
            return;

        case RowOp::Custom:
            // A failing command is logged and does not stop the play. _pc has already moved on, so
            // the command is not run a second time.
            try {
                bookRow.command->Execute(*this);
            } catch (const std::exception& error) {
                log::Error("{}: command \"{}\" failed: {}", row.Place(), row.command, error.what());
            } catch (...) {
                log::Error("{}: command \"{}\" failed with an unknown error", row.Place(),
                           row.command);
            }
            return;
    }
}

}  // namespace vt::scenario
