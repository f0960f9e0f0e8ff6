#pragma once
// The cell parser a game command reads its row with. Each way of reading says
// what an empty or bad cell means, and every failure is logged with the row's
// place, the cell and its text, so a writer's typo shows in the log and the
// script still plays on:
//
//   RowReader r(row);
//   auto type  = r.Required(Arg::Arg2, ParseAnimationType);  // empty or bad: logged, zero value
//   float time = r.Optional(Arg::Arg3, 1.0f);                 // empty or bad: the default
//   std::optional<bool> on = r.OptionalAbsent<bool>(Arg::Arg4);
//   auto who   = r.List(Arg::Arg1, ParseCharacter, everyone); // comma list, items trimmed
//   std::optional<std::string> ad = r.TryText(Arg::Arg1);
//
// Cell types: std::int32_t (sign and digits, read in 64 bits and clamped to 32
// with a warning), float (invariant decimal, finite only), bool (`true` or
// `false` in any letter case), std::string, and enumerations through a parse
// function `std::optional<E>(std::string_view)` that the caller passes.
//
// Lists: an empty cell gives the default; blanks around items are trimmed; an
// empty or bad item is logged and left out (text items are kept as they are,
// empty ones too); a list of which nothing could be read gives the default.

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "scenario/Row.hpp"

namespace vt::scenario {

template <typename T>
concept CellValue = std::same_as<T, std::int32_t> || std::same_as<T, float> ||
    std::same_as<T, bool> || std::same_as<T, std::string>;

template <typename F>
concept CellParser = requires(F f, std::string_view text) {
    { f(text).has_value() } -> std::convertible_to<bool>;
    *f(text);
};

template <typename F>
using ParsedType = std::remove_cvref_t<decltype(*std::declval<F&>()(std::string_view{}))>;

// The plain readers, for callers that hold a text rather than a row.
std::optional<std::int32_t> ParseInt32Cell(std::string_view text, bool* clamped = nullptr);
std::optional<float> ParseFloatCell(std::string_view text);
std::optional<bool> ParseBoolCell(std::string_view text);

class RowReader {
public:
    explicit RowReader(const Row& row) : _row(row) {}

    template <CellValue T>
    T Required(Arg arg) const {
        return Required(arg, [this, arg](std::string_view text) { return Read<T>(arg, text); });
    }
    template <CellParser Parse>
    ParsedType<Parse> Required(Arg arg, Parse parse) const {
        const std::string& text = _row.Cell(arg);
        if (text.empty()) {
            ReportEmpty(arg);
            return ParsedType<Parse>{};
        }
        if (auto value = parse(std::string_view(text))) {
            return *value;
        }
        ReportBad(arg, "is not readable; the zero value is used");
        return ParsedType<Parse>{};
    }

    template <CellValue T>
    T Optional(Arg arg, T fallback) const {
        return Optional(
            arg, [this, arg](std::string_view text) { return Read<T>(arg, text); },
            std::move(fallback));
    }
    std::string Optional(Arg arg, const char* fallback) const {
        return Optional<std::string>(arg, fallback);
    }
    template <CellParser Parse>
    ParsedType<Parse> Optional(Arg arg, Parse parse, ParsedType<Parse> fallback) const {
        const std::string& text = _row.Cell(arg);
        if (text.empty()) {
            return fallback;
        }
        if (auto value = parse(std::string_view(text))) {
            return *value;
        }
        ReportBad(arg, "is not readable; the default is used");
        return fallback;
    }

    template <CellValue T>
    std::optional<T> OptionalAbsent(Arg arg) const {
        return OptionalAbsent(arg,
                              [this, arg](std::string_view text) { return Read<T>(arg, text); });
    }
    template <CellParser Parse>
    std::optional<ParsedType<Parse>> OptionalAbsent(Arg arg, Parse parse) const {
        const std::string& text = _row.Cell(arg);
        if (text.empty()) {
            return std::nullopt;
        }
        if (auto value = parse(std::string_view(text))) {
            return *value;
        }
        ReportBad(arg, "is not readable; it counts as absent");
        return std::nullopt;
    }

    template <CellValue T>
    std::vector<T> List(Arg arg, std::vector<T> fallback) const {
        return List(
            arg, [this, arg](std::string_view text) { return Read<T>(arg, text); },
            std::move(fallback));
    }
    template <CellParser Parse>
    std::vector<ParsedType<Parse>> List(Arg arg, Parse parse,
                                        std::vector<ParsedType<Parse>> fallback) const {
        using Item = ParsedType<Parse>;
        const std::string& text = _row.Cell(arg);
        if (text.empty()) {
            return fallback;
        }
        std::vector<Item> items;
        std::string_view rest = text;
        while (true) {
            const auto comma = rest.find(',');
            const std::string_view item = Trim(rest.substr(0, comma));
            if (item.empty() && !std::same_as<Item, std::string>) {
                ReportItem(arg, item, "is empty");
            } else if (auto value = parse(item)) {
                items.push_back(std::move(*value));
            } else {
                ReportItem(arg, item, "is not readable");
            }
            if (comma == std::string_view::npos) {
                break;
            }
            rest.remove_prefix(comma + 1);
        }
        if (items.empty()) {
            ReportBad(arg, "holds no readable item; the default is used");
            return fallback;
        }
        return items;
    }

    // The cell's text when it holds one.
    std::optional<std::string> TryText(Arg arg) const;

    const Row& SourceRow() const { return _row; }

private:
    template <CellValue T>
    std::optional<T> Read(Arg arg, std::string_view text) const {
        if constexpr (std::same_as<T, std::int32_t>) {
            bool clamped = false;
            auto value = ParseInt32Cell(text, &clamped);
            if (clamped) {
                ReportItem(arg, text, "is beyond 32 bits and was clamped");
            }
            return value;
        } else if constexpr (std::same_as<T, float>) {
            return ParseFloatCell(text);
        } else if constexpr (std::same_as<T, bool>) {
            return ParseBoolCell(text);
        } else {
            return std::string(text);
        }
    }
    static std::string_view Trim(std::string_view text);
    void ReportEmpty(Arg arg) const;
    void ReportBad(Arg arg, std::string_view what) const;
    void ReportItem(Arg arg, std::string_view item, std::string_view what) const;

    const Row& _row;
};

}  // namespace vt::scenario
