#pragma once
// The game's text table: every interface text that does not come from the
// designer tables or the scenario scripts (buttons, prompts, tutorials,
// achievements, credits, room and weather names, the default player name), by
// `LocalizeKey` and `Language`, and the current text language.
//
// The rows come from the text resource "Localize", read once, the first time a
// text is asked for. Its format: rows split at every carriage return and every
// line feed (CRLF leaves an empty row between them), cells split at every comma,
// no quoting; a text that needs a comma holds the yen sign U+00A5 instead. Row 0
// names the language of each text column (cell 0 unused); every further row is a
// key name and one text per column. A later row for the same key replaces the
// earlier one; a row naming no key (an empty row too) is filed under `None`.
//
// Damaged content never stops the game: a cell beyond the header's columns is
// ignored, a column whose header names no language is read as Japanese (and,
// standing after the Japanese column, overwrites its texts), and a key or
// language without a text answers an empty text. Each problem is logged once.
//
// Placeholders are filled in one pass over the text, so a value that itself
// holds "${value1}" (a player's name, say) is never filled in again.
//
// One process-wide access point: the value types (`GameDate`, `Weather`,
// `GameField`, `PlayersName`) have no way to be handed a table, so they read the
// table that is installed (`Current()`). The shell owns the game's table and
// installs it for the whole run; a test installs its own for its own scope. With
// none installed, `Current()` is an empty table and every text is empty.
// Main thread only.

#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "domain/Enumerations.hpp"
#include "domain/ITextResourceReader.hpp"
#include "domain/LocalizeKey.hpp"
#include "rx/Subject.hpp"

namespace vt {

class LocalizeManager {
public:
    static constexpr std::string_view ResourceName = "Localize";

    using LanguageTexts = std::map<Language, std::string>;

    // The table reads the resource "Localize" from `resources` on first use. A
    // null reader gives an empty table.
    explicit LocalizeManager(std::shared_ptr<const ITextResourceReader> resources);

    LocalizeManager(const LocalizeManager&) = delete;
    LocalizeManager& operator=(const LocalizeManager&) = delete;

    // The text of the key in the current language; empty (with one warning per
    // key) when the table has none.
    std::string GetText(LocalizeKey key);

    // The same with placeholders filled: value i replaces every "${value<i>}"
    // (i in decimal, from 0); with exactly one value it also replaces "${value}".
    // Values are inserted as they are: a value that looks like a placeholder is
    // not filled in turn.
    std::string GetText(LocalizeKey key, const std::vector<std::string>& values);

    // The key's text in the language current the first time it is asked for
    // here; later language changes do not change it. The player's default name
    // is read this way.
    const std::string& GetTextOnce(LocalizeKey key);

    // Makes the language current and publishes it on `Change`, also when it was
    // already current. Texts handed out earlier keep their language; callers
    // fetch them again.
    void ChangeLanguage(Language language);

    // The language made current by each `ChangeLanguage`, as it happens; nothing
    // is replayed to a new subscriber (read `CurrentLanguage()` for that).
    rx::Observable<Language> Change() const { return _change.AsObservable(); }

    Language CurrentLanguage() const { return _language; }
    bool IsJapanese() const { return _language == Language::Japanese; }
    bool IsEnglish() const { return _language == Language::English; }

    // Every entry of the table, read from the resource if not yet read.
    const std::map<LocalizeKey, LanguageTexts>& LocalizeData();

    // Fills the placeholders of `text` as `GetText(key, values)` does.
    static std::string FillPlaceholders(std::string_view text,
                                        const std::vector<std::string>& values);

    // The table the value types read their texts from: the innermost live
    // `Installation`, else an empty table.
    static LocalizeManager& Current();

    // Makes a table the process-wide one while it lives and brings back the one
    // before when it ends. Installations nest and must end in reverse order;
    // the table must outlive its installation.
    class [[nodiscard]] Installation {
    public:
        explicit Installation(LocalizeManager& table);
        ~Installation();
        Installation(const Installation&) = delete;
        Installation& operator=(const Installation&) = delete;

    private:
        LocalizeManager* _table;
        LocalizeManager* _previous;
    };

private:
    void EnsureLoaded();
    void Build(std::string_view text);

    std::shared_ptr<const ITextResourceReader> _resources;
    bool _loaded = false;
    Language _language = Language::Japanese;
    std::map<LocalizeKey, LanguageTexts> _data;
    std::map<LocalizeKey, std::string> _fixedTexts;
    std::set<LocalizeKey> _warnedKeys;
    rx::Subject<Language> _change;
};

}  // namespace vt
