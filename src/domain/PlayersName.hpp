#pragma once
// The player's name: 1 to 7 UTF-16 code units (the length the name field and
// the scenario texts were laid out for; a character outside the Basic
// Multilingual Plane counts twice). Any other text, text that is not valid
// UTF-8 included, falls back to the default name.
//
// The default name is the text table's `DefaultPlayerName` in the language
// current when it is first asked for; it does not follow later language
// changes. Should the table have no usable text, the default is "_______".
//
// JSON: the records store the name as a plain string; the value's own form is
// {"Name": text}.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace vt {

class PlayersName {
public:
    static constexpr std::size_t MaxCharacters = 7;
    // Used when the text table has no usable default name.
    static constexpr std::string_view FallbackName = "_______";

    // The name when it is valid, else `DefaultName()`.
    explicit PlayersName(std::string name);

    const std::string& Name() const { return _name; }

    // Not empty, valid UTF-8 and at most 7 UTF-16 code units.
    static bool IsValid(std::string_view name);

    static std::string DefaultName();

    friend bool operator==(const PlayersName&, const PlayersName&) = default;

private:
    std::string _name;
};

}  // namespace vt

template <>
struct std::hash<vt::PlayersName> {
    std::size_t operator()(const vt::PlayersName& name) const noexcept {
        return std::hash<std::string>{}(name.Name());
    }
};
