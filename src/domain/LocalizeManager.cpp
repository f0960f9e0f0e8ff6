/*
 * Turns one comma-separated text resource into a map of key to language to text and answers
 * lookups from it. The first lookup goes through `EnsureLoaded`, which reads the resource and
 * hands it to `Build`; later lookups use only the maps. A lookup that finds nothing gives an empty
 * string, so callers need no error path. The table in use process-wide is a plain pointer that
 * `Installation` objects swap and put back, and `Current` reads it.
 */
#include "domain/LocalizeManager.hpp"

#include <exception>
#include <optional>
#include <utility>

#include "log/Log.hpp"

namespace vt {
namespace {

// The yen sign stands in for a comma inside a cell, since commas split cells.
constexpr std::string_view YenSign = "\xC2\xA5";

// Not owned. Null means no installation is live, and `Current` then answers with its own empty
// table.
LocalizeManager* currentTable = nullptr;

// The views point into `text`, which must outlive them. The result has at least one row, even for
// an empty text: "a\r\nb" gives "a", "" and "b", and a final line feed leaves an empty last row.
std::vector<std::string_view> SplitRows(std::string_view text) {
    std::vector<std::string_view> rows;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            rows.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    rows.push_back(text.substr(start));
    return rows;
}

// Like `SplitRows`, this gives at least one cell, so callers may use `front()` unchecked. "k,,x"
// gives "k", "" and "x": empty cells keep their place, which keeps later cells under their own
// column.
std::vector<std::string_view> SplitCells(std::string_view row) {
    std::vector<std::string_view> cells;
    std::size_t start = 0;
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (row[i] == ',') {
            cells.push_back(row.substr(start, i - start));
            start = i + 1;
        }
    }
    cells.push_back(row.substr(start));
    return cells;
}

std::string RestoreCommas(std::string_view cell) {
    std::string text;
    text.reserve(cell.size());
    std::size_t start = 0;
    for (auto found = cell.find(YenSign); found != std::string_view::npos;
         found = cell.find(YenSign, start)) {
        text.append(cell.substr(start, found - start));
        text.push_back(',');
        // Skips both bytes of the sign. For "a¥b" it is found at 1, so the copy resumes at 3; a
        // sign at the very end leaves an empty tail, which `substr` allows.
        start = found + YenSign.size();
    }
    text.append(cell.substr(start));
    return text;
}

}  // namespace

LocalizeManager::LocalizeManager(std::shared_ptr<const ITextResourceReader> resources)
    : _resources(std::move(resources)) {}

std::string LocalizeManager::GetText(LocalizeKey key) {
    EnsureLoaded();
    if (const auto row = _data.find(key); row != _data.end()) {
        // A row shorter than the header has no entry for its missing columns and falls through to
        // the warning. A cell that is present but empty is found here and returned without one.
        if (const auto text = row->second.find(_language); text != row->second.end()) {
            return text->second;
        }
    }
    // `insert` reports true only for a new key, so the warning comes once per key, whatever
    // languages are tried later.
    if (_warnedKeys.insert(key).second) {
        log::Warning("Text table: no {} text for key {}; showing an empty text",
                     EnumName(_language), EnumName(key));
    }
    return {};
}

std::string LocalizeManager::GetText(LocalizeKey key, const std::vector<std::string>& values) {
    return FillPlaceholders(GetText(key), values);
}

const std::string& LocalizeManager::GetTextOnce(LocalizeKey key) {
    if (const auto fixed = _fixedTexts.find(key); fixed != _fixedTexts.end()) {
        return fixed->second;
    }
    // `std::map` nodes do not move, so the returned reference stays good while other keys are
    // added. An empty answer for a missing text is kept for good too.
    return _fixedTexts.emplace(key, GetText(key)).first->second;
}

void LocalizeManager::ChangeLanguage(Language language) {
    // Set before publishing, so a subscriber that fetches its texts again inside the notification
    // already gets the new language.
    _language = language;
    _change.OnNext(language);
}

const std::map<LocalizeKey, LocalizeManager::LanguageTexts>& LocalizeManager::LocalizeData() {
    EnsureLoaded();
    return _data;
}

std::string LocalizeManager::FillPlaceholders(std::string_view text,
                                              const std::vector<std::string>& values) {
    // One pass over the text, so an inserted value is never scanned for
    // placeholders itself (a player's name could otherwise fill in others).
    constexpr std::string_view Opening = "${value";
    std::string filled;
    filled.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        // `compare` shortens its range at the end of the text, so a cut-off opening there simply
        // does not match.
        if (text.compare(pos, Opening.size(), Opening) == 0) {
            std::size_t end = pos + Opening.size();
            while (end < text.size() && text[end] >= '0' && text[end] <= '9') {
                ++end;
            }
            if (end < text.size() && text[end] == '}') {
                const std::string_view digits =
                    text.substr(pos + Opening.size(), end - pos - Opening.size());
                const std::string* value = nullptr;
                if (digits.empty()) {
                    if (values.size() == 1) {
                        value = &values.front();
                    }
                } else if (digits.size() <= 9) {
                    // Only the plain decimal form of an index is a placeholder.
                    const std::size_t index = std::stoul(std::string(digits));
                    // Converting back rejects leading zeros: "01" parses as 1, but "1" differs
                    // from "01", so "${value01}" stays in the text as written.
                    if (index < values.size() && std::to_string(index) == digits) {
                        value = &values[index];
                    }
                }
                if (value != nullptr) {
                    filled.append(*value);
                    pos = end + 1;
                    continue;
                }
            }
        }
        // Reached for ordinary characters and for openings that turned out to be no placeholder.
        // Only one character is copied, so a real placeholder starting inside a rejected one is
        // still found.
        filled.push_back(text[pos]);
        ++pos;
    }
    return filled;
}

LocalizeManager& LocalizeManager::Current() {
    // Built on first call. With a null reader it loads nothing, and it logs that once, at its
    // first lookup.
    static LocalizeManager emptyTable{nullptr};
    return currentTable != nullptr ? *currentTable : emptyTable;
}

// `_previous` must take the old pointer before the body overwrites it.
LocalizeManager::Installation::Installation(LocalizeManager& table)
    : _table(&table), _previous(currentTable) {
    currentTable = _table;
}

LocalizeManager::Installation::~Installation() {
    // A wrong order is only reported; the pointer is set to `_previous` either way.
    if (currentTable != _table) {
        log::Error("Text table installations ended out of order");
    }
    currentTable = _previous;
}

void LocalizeManager::EnsureLoaded() {
    if (_loaded) {
        return;
    }
    // Set before the read, so a missing or failing resource is tried and logged once instead of at
    // every lookup.
    _loaded = true;
    if (!_resources) {
        log::Warning("Text table: no text resources; every text is empty");
        return;
    }
    std::optional<std::string> text;
    try {
        text = _resources->ReadText(ResourceName);
    } catch (const std::exception& error) {
        log::Warning("Text table: reading the resource {} failed: {}", ResourceName, error.what());
        return;
    }
    if (!text) {
        log::Warning("Text table: the resource {} is missing; every text is empty", ResourceName);
        return;
    }
    // The views made in `Build` point into this local string; the texts kept in the table are
    // copies.
    Build(*text);
}

void LocalizeManager::Build(std::string_view text) {
    const auto rows = SplitRows(text);
    const auto header = SplitCells(rows.front());

    // The language of each column. A header cell that names no language counts
    // as Japanese: its texts are stored as Japanese, so such a column after the
    // Japanese one overwrites its texts, cell by cell in column order. A
    // designer's memo column belongs before the language columns, or nowhere.
    std::vector<Language> columns(header.size(), Language::Japanese);
    for (std::size_t j = 1; j < header.size(); ++j) {
        if (const auto named = ParseEnum<Language>(header[j])) {
            columns[j] = *named;
        } else {
            log::Warning("Text table: column {} names no language (\"{}\"); read as Japanese", j,
                         header[j]);
        }
    }

    for (std::size_t i = 1; i < rows.size(); ++i) {
        const auto cells = SplitCells(rows[i]);
        const auto parsed = ParseEnum<LocalizeKey>(cells.front());
        if (!parsed && !rows[i].empty()) {
            log::Warning("Text table: row {} names no key (\"{}\"); filed under None", i,
                         cells.front());
        }
        // Rows without a key share the `None` entry, and each one clears it, so only the last such
        // row's cells remain there.
        LanguageTexts& entry = _data[parsed.value_or(LocalizeKey::None)];
        entry.clear();
        // Starts at 1 because cell 0 is the key. The second bound keeps `columns[j]` in range when
        // a row has more cells than the header.
        for (std::size_t j = 1; j < cells.size() && j < header.size(); ++j) {
            entry[columns[j]] = RestoreCommas(cells[j]);
        }
        if (cells.size() > header.size()) {
            log::Warning("Text table: row {} ({}) has {} cells beyond the header's; ignored", i,
                         cells.front(), cells.size() - header.size());
        }
    }
}

}  // namespace vt
