/*
 * Keeps the live parameter values of a play beside the sheet's defaults and declared types.
 * Construction copies the sheet and fills the values from it; afterwards reads look only at the
 * live values, and every Set passes through checks into Store, which may add a name or change its
 * type. The defaults and declared types stay as built, so a reset can go back to them. What Set
 * lets through is limited so that the byte form can hold it and load it again.
 */
#include "scenario/ParameterTable.hpp"

#include <cmath>
#include <concepts>

#include "log/Log.hpp"
#include "scenario/Utf8Text.hpp"

namespace vt::scenario {

namespace {

// Maps a C++ type to its ParamType at compile time, for the warning in Get. The assertion depends
// on T, so it stops the build only when an unsupported type is really used.
template <typename T>
constexpr ParamType TypeFor() {
    if constexpr (std::same_as<T, bool>) {
        return ParamType::Bool;
    } else if constexpr (std::same_as<T, std::int32_t>) {
        return ParamType::Int;
    } else if constexpr (std::same_as<T, float>) {
        return ParamType::Float;
    } else {
        static_assert(std::same_as<T, std::string>,
                      "parameters are bool, std::int32_t, float or std::string");
        return ParamType::String;
    }
}

// The longest prefix of at most `limit` bytes that ends on a character boundary.
std::string CutAtCharacter(std::string text, std::size_t limit) {
    // The text must hold at least `limit` bytes. Bytes of the form 10xxxxxx continue a character,
    // so the cut steps back to where one starts: "abc" plus a two-byte letter, cut at 4, would
    // split the letter, so end goes to 3 and "abc" remains.
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        --end;
    }
    text.resize(end);
    return text;
}

}  // namespace

ParameterTable::ParameterTable(const ParameterSheet& sheet) : _defaults(sheet.Declarations()) {
    for (const auto& declaration : _defaults) {
        _declared.emplace(declaration.name, declaration.Type());
    }
    ResetToDefaults();
}

void ParameterTable::ResetToDefaults() {
    // Names that Set created go too, since only declared ones are put back.
    _values.clear();
    for (const auto& declaration : _defaults) {
        _values.emplace(declaration.name, declaration.value);
    }
    _loggedMisses.clear();
}

void ParameterTable::LogMissOnce(std::string_view name, std::string_view what) const {
    // Looks up by view, so the repeated misses of a polled flag build no string. The key is the
    // name alone: a name logged as undeclared is not logged again for a wrong type. As the set is
    // changed from const reads, Get counts as a write when threads share a table.
    if (_loggedMisses.find(name) != _loggedMisses.end()) {
        return;
    }
    _loggedMisses.emplace(name);
    log::Warning("Scenario parameter \"{}\" {}; the zero value is used", name, what);
}

template <typename T>
T ParameterTable::Get(std::string_view name) const {
    const auto found = _values.find(name);
    if (found == _values.end()) {
        LogMissOnce(name, "is not declared");
        return T{};
    }
    // The type must match exactly and nothing is converted: with hp as int 100, Get<float> answers
    // 0, not 100.
    if (const T* value = std::get_if<T>(&found->second)) {
        return *value;
    }
    LogMissOnce(name, fmt::format("is a {}, not a {}", ParamTypeName(TypeOfValue(found->second)),
                                  ParamTypeName(TypeFor<T>())));
    return T{};
}

template <typename T>
std::optional<T> ParameterTable::TryGet(std::string_view name) const {
    const auto found = _values.find(name);
    if (found == _values.end()) {
        // An absent name and a wrong type both give nullopt; TypeOf tells them apart.
        return std::nullopt;
    }
    if (const T* value = std::get_if<T>(&found->second)) {
        return *value;
    }
    return std::nullopt;
}

template <typename T>
void ParameterTable::Set(std::string_view name, T value) {
    if (!IsValidParamName(name)) {
        // The name is cut to 64 bytes to keep the log line short. The cut may split a character,
        // so the repair comes after it.
        log::Warning("Scenario parameter name \"{}\" is not a valid name; not set",
                     RepairUtf8(name.substr(0, 64)));
        return;
    }
    if constexpr (std::same_as<T, float>) {
        // A non-finite float could not be saved: the slot would become unreadable.
        if (!std::isfinite(value)) {
            log::Warning(
                "Scenario parameter \"{}\" cannot hold a float that is not finite; 0 is set", name);
            value = 0.0f;
        }
    } else if constexpr (std::same_as<T, std::string>) {
        // Repair comes before the length check because it can lengthen the text: U+FFFD takes
        // three bytes in UTF-8. The cut also needs valid UTF-8 to find a character boundary.
        if (!IsValidUtf8(value)) {
            log::Warning("Scenario parameter \"{}\": invalid UTF-8 replaced by U+FFFD", name);
            value = RepairUtf8(value);
        }
        if (value.size() > MaxParamStringBytes) {
            log::Warning("Scenario parameter \"{}\": a text of {} bytes is cut to {}", name,
                         value.size(), MaxParamStringBytes);
            value = CutAtCharacter(std::move(value), MaxParamStringBytes);
        }
    }
    Store(name, ParamValue(std::move(value)));
}

void ParameterTable::Store(std::string_view name, ParamValue value) {
    const auto found = _values.find(name);
    if (found == _values.end()) {
        _values.emplace(std::string(name), std::move(value));
        return;
    }
    // Compares with the type held now, not the declared one, and must run before the assignment
    // replaces the old type.
    if (found->second.index() != value.index()) {
        log::Warning("Scenario parameter \"{}\" changes from {} to {}", name,
                     ParamTypeName(TypeOfValue(found->second)), ParamTypeName(TypeOfValue(value)));
    }
    found->second = std::move(value);
}

std::optional<ParamType> ParameterTable::TypeOf(std::string_view name) const {
    const auto found = _values.find(name);
    if (found == _values.end()) {
        return std::nullopt;
    }
    return TypeOfValue(found->second);
}

const ParamValue* ParameterTable::Find(std::string_view name) const {
    const auto found = _values.find(name);
    // The pointer survives the adding of other names, as unordered_map keeps its elements in
    // place, but not ResetToDefaults or Load. A Set of the same name changes the value behind it,
    // perhaps to another type.
    return found == _values.end() ? nullptr : &found->second;
}

std::optional<ParamType> ParameterTable::DeclaredType(std::string_view name) const {
    // Unaffected by Set: if hp is declared int and then set to a text, this still says Int while
    // TypeOf says String.
    const auto found = _declared.find(name);
    if (found == _declared.end()) {
        return std::nullopt;
    }
    return found->second;
}

// The template bodies are visible only here, so other sources link against these instantiations. A
// further type would need its lines here and a branch in TypeFor.
template bool ParameterTable::Get<bool>(std::string_view) const;
template std::int32_t ParameterTable::Get<std::int32_t>(std::string_view) const;
template float ParameterTable::Get<float>(std::string_view) const;
template std::string ParameterTable::Get<std::string>(std::string_view) const;
template std::optional<bool> ParameterTable::TryGet<bool>(std::string_view) const;
template std::optional<std::int32_t> ParameterTable::TryGet<std::int32_t>(std::string_view) const;
template std::optional<float> ParameterTable::TryGet<float>(std::string_view) const;
template std::optional<std::string> ParameterTable::TryGet<std::string>(std::string_view) const;
template void ParameterTable::Set<bool>(std::string_view, bool);
template void ParameterTable::Set<std::int32_t>(std::string_view, std::int32_t);
template void ParameterTable::Set<float>(std::string_view, float);
template void ParameterTable::Set<std::string>(std::string_view, std::string);

}  // namespace vt::scenario
