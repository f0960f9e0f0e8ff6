/*
 * Turns the text of a parameter sheet into an ordered list of typed declarations. Parse finds the
 * columns from the header row, then checks each later row's name, type and default in turn,
 * logging what it rejects and going on with the next row. The list it fills is the one that Find
 * searches and Declare extends, and the parameter table takes its defaults from it.
 */
#include "scenario/ParameterSheet.hpp"

#include <unordered_map>

#include "log/Log.hpp"
#include "scenario/RowReader.hpp"
#include "scenario/Tsv.hpp"
#include "scenario/Utf8Text.hpp"

namespace vt::scenario {

// Gives nullopt when the text does not read as the type. A string takes the text as it is, even
// when empty, so it cannot fail.
std::optional<ParamValue> ParseParamValue(ParamType type, std::string_view text) {
    switch (type) {
        case ParamType::Bool:
            if (auto value = ParseBoolCell(text)) {
                return ParamValue(*value);
            }
            return std::nullopt;
        case ParamType::Int:
            if (auto value = ParseInt32Cell(text)) {
                return ParamValue(*value);
            }
            return std::nullopt;
        case ParamType::Float:
            if (auto value = ParseFloatCell(text)) {
                return ParamValue(*value);
            }
            return std::nullopt;
        case ParamType::String:
            return ParamValue(std::string(text));
    }
    return std::nullopt;
}

const ParamDeclaration* ParameterSheet::Find(std::string_view name) const {
    // A linear scan in sheet order. The returned pointer may dangle after a later Declare, since
    // the vector can move its elements when it grows.
    for (const auto& declaration : _declarations) {
        if (declaration.name == name) {
            return &declaration;
        }
    }
    return nullptr;
}

bool ParameterSheet::Declare(std::string name, ParamValue value) {
    if (Find(name) != nullptr) {
        return false;
    }
    _declarations.push_back({std::move(name), std::move(value)});
    return true;
}

ParameterSheet ParameterSheet::Parse(std::string_view text, std::string_view fileName) {
    ParameterSheet sheet;
    const Tsv tsv = Tsv::Parse(text, fileName);
    // A column stays at -1 until the header names it, and the cell lookup below answers such a
    // column with an empty text.
    int nameColumn = -1;
    int typeColumn = -1;
    int defaultColumn = -1;
    bool header = false;
    // The names accepted so far, which spares a scan of all declarations for each row.
    std::unordered_map<std::string, bool> seen;
    for (const TsvRow& row : tsv.Rows()) {
        // This comes before the header test, so empty rows and comments may stand above the
        // header.
        if (row.IsEmpty() || (!row.cells.empty() && row.cells[0].starts_with("//"))) {
            continue;
        }
        auto cell = [&row](int column) -> std::string_view {
            // A row may be shorter than the header: without its last cell, "hp, int" simply has an
            // empty default. The view points into the parsed row, so whatever outlives the row
            // must be copied.
            if (column < 0 || static_cast<std::size_t>(column) >= row.cells.size()) {
                return {};
            }
            return TrimBlanks(row.cells[static_cast<std::size_t>(column)]);
        };
        if (!header) {
            header = true;
            for (std::size_t i = 0; i < row.cells.size(); ++i) {
                const std::string_view name = TrimBlanks(row.cells[i]);
                if (name == "Name") {
                    nameColumn = static_cast<int>(i);
                } else if (name == "Type") {
                    typeColumn = static_cast<int>(i);
                } else if (name == "Default") {
                    defaultColumn = static_cast<int>(i);
                } else if (!name.empty()) {
                    log::Warning("{}:{}: unknown column \"{}\" ignored", fileName, row.line, name);
                }
            }
            // Default may be missing from the header; every parameter then starts at its zero
            // value.
            if (nameColumn < 0 || typeColumn < 0) {
                log::Warning("{}:{}: the header lacks Name or Type; the sheet declares nothing",
                             fileName, row.line);
                return sheet;
            }
            continue;
        }
        const std::string_view name = cell(nameColumn);
        // The earlier test looks at the untrimmed first cell; this one also catches a marker
        // behind leading blanks or in a Name column that is not the first.
        if (name.starts_with("//")) {
            continue;
        }
        if (!IsValidParamName(name)) {
            log::Warning("{}:{}: parameter name \"{}\" is not a valid name; row skipped", fileName,
                         row.line, name);
            continue;
        }
        const auto type = ParseParamType(cell(typeColumn));
        if (!type) {
            log::Warning("{}:{}: parameter \"{}\" has the unknown type \"{}\"; row skipped",
                         fileName, row.line, name, cell(typeColumn));
            continue;
        }
        // A string default keeps its inner blanks but not the cell's outer ones.
        const std::string_view defaultText = cell(defaultColumn);
        ParamValue value = ZeroValue(*type);
        // An empty default skips the parser and so keeps the zero value without a warning, whereas
        // "abc" for an int is logged and gives 0.
        if (!defaultText.empty()) {
            if (auto parsed = ParseParamValue(*type, defaultText)) {
                value = std::move(*parsed);
            } else {
                log::Warning(
                    "{}:{}: default \"{}\" of parameter \"{}\" is no {}; the zero value is used",
                    fileName, row.line, defaultText, name, ParamTypeName(*type));
            }
        }
        // The name is claimed only after its type was accepted. If hp first appears with an
        // unknown type and then as int 100, the second row counts and is no duplicate.
        if (!seen.emplace(std::string(name), true).second) {
            log::Warning("{}:{}: parameter \"{}\" is declared twice; the first stands", fileName,
                         row.line, name);
            continue;
        }
        sheet._declarations.push_back({std::string(name), std::move(value)});
    }
    return sheet;
}

}  // namespace vt::scenario
