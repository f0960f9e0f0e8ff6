/*
 * Turns cell text into numbers and truth values, and words the warnings for cells that cannot be
 * read. The free parsers trim blanks, return nothing for text they cannot read in full, and log
 * nothing themselves. RowReader's templates call them through Read and report failures with the
 * Report methods, which take the place and the command from the row. The reader holds a reference,
 * so the row must outlive it.
 */
#include "scenario/RowReader.hpp"

#include <charconv>
#include <cmath>
#include <limits>

#include "log/Log.hpp"
#include "scenario/Utf8Text.hpp"

namespace vt::scenario {

// `clamped` is set on a clamp but not reset otherwise, so the caller starts it at false; null is
// allowed.
std::optional<std::int32_t> ParseInt32Cell(std::string_view text, bool* clamped) {
    text = TrimBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    // Digits are gathered in 64 bits, saturating, then clamped to 32.
    std::int64_t value = 0;
    // One more digit added below the limit stays near 1.1e13, well inside 64 bits. Beyond it
    // digits are still checked but no longer added, so a long number with a stray letter is still
    // refused.
    constexpr std::int64_t limit = std::int64_t{1} << 40;  // far beyond 32 bits
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        if (value < limit) {
            value = value * 10 + (c - '0');
        }
    }
    if (negative) {
        value = -value;
    }
    constexpr auto low = std::numeric_limits<std::int32_t>::min();
    constexpr auto high = std::numeric_limits<std::int32_t>::max();
    if (value < low || value > high) {
        if (clamped) {
            *clamped = true;
        }
        // 3000000000 becomes 2147483647 and -3000000000 becomes -2147483648.
        value = value < low ? low : high;
    }
    return static_cast<std::int32_t>(value);
}

std::optional<float> ParseFloatCell(std::string_view text) {
    text = TrimBlanks(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    if (text.empty() || text.front() == '+') {
        return std::nullopt;
    }
    // Only the invariant decimal forms: digits, a point, an exponent.
    for (const char c : text) {
        // This keeps out the words from_chars would accept, such as inf and nan.
        const bool allowed = (c >= '0' && c <= '9') || c == '.' || c == '-' || c == 'e' || c == 'E';
        if (!allowed) {
            return std::nullopt;
        }
    }
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Text with leftovers, as in 1.5.2, stops before the end and is refused; so is 1e99, which a
    // float cannot hold.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<bool> ParseBoolCell(std::string_view text) {
    text = TrimBlanks(text);
    // Just the cell is folded to lower case, so `word` must be given in lower case.
    auto equalsIgnoringCase = [text](std::string_view word) {
        if (text.size() != word.size()) {
            return false;
        }
        for (std::size_t i = 0; i < word.size(); ++i) {
            char c = text[i];
            if (c >= 'A' && c <= 'Z') {
                c = static_cast<char>(c - 'A' + 'a');
            }
            if (c != word[i]) {
                return false;
            }
        }
        return true;
    };
    if (equalsIgnoringCase("true")) {
        return true;
    }
    if (equalsIgnoringCase("false")) {
        return false;
    }
    return std::nullopt;
}

std::optional<std::string> RowReader::TryText(Arg arg) const {
    const std::string& text = _row.Cell(arg);
    if (text.empty()) {
        return std::nullopt;
    }
    return text;
}

std::string_view RowReader::Trim(std::string_view text) {
    return TrimBlanks(text);
}

void RowReader::ReportEmpty(Arg arg) const {
    log::Warning("{}: {} of \"{}\" is empty but required; the zero value is used", _row.Place(),
                 ArgName(arg), _row.command);
}

void RowReader::ReportBad(Arg arg, std::string_view what) const {
    log::Warning("{}: {} \"{}\" of \"{}\" {}", _row.Place(), ArgName(arg), _row.Cell(arg),
                 _row.command, what);
}

// Read also reports a clamped number through this, even when the cell is no list.
void RowReader::ReportItem(Arg arg, std::string_view item, std::string_view what) const {
    log::Warning("{}: {} of \"{}\": item \"{}\" {}", _row.Place(), ArgName(arg), _row.command, item,
                 what);
}

}  // namespace vt::scenario
