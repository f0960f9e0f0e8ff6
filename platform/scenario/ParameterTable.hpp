#pragma once
// The per-play parameter table: the typed values the scripts read, test and
// set, and the flag store the game shares with them. It starts at the sheet's
// defaults and is saved whole, as bytes, with every save slot.
//
// Reads never throw. `Get` of an undeclared name or of another type logs one
// warning per name (the game polls flags every frame) and answers the zero
// value; `TryGet` never logs. `Set` of a new name creates it, and `Set` of
// another type replaces value and type with a warning: the writer is the truth.
//
// The byte form (ParamBytes.cpp), integers little-endian:
//
//   "VTPT" magic, u16 version = 1, u32 entry count, then per entry in strictly
//   ascending byte order of name: u32 n + n bytes name (UTF-8, 1..1024 bytes),
//   u8 type (1 bool, 2 int, 3 float, 4 string), the value (bool u8 0|1, int
//   i32, float u32 bits of a finite binary32, string u32 n (at most 1 MiB) +
//   n bytes UTF-8). Nothing follows the last entry.
//
// `Load` reads the whole input into a new table and replaces nothing unless all
// of it is sound; the new table is the sheet's defaults overlaid with the
// entries, so a flag added to the sheet since the save has its default.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "scenario/Bytes.hpp"
#include "scenario/ParamValue.hpp"
#include "scenario/ParameterSheet.hpp"

namespace vt::scenario {

// Parameter bytes that cannot be loaded: where and why.
class ParamBytesError : public ByteFormatError {
public:
    using ByteFormatError::ByteFormatError;
};

inline constexpr std::size_t MaxParamStringBytes = std::size_t{1} << 20;

class ParameterTable {
public:
    ParameterTable() = default;
    explicit ParameterTable(const ParameterSheet& sheet);

    // Back to the sheet's defaults; also forgets which misses were logged.
    void ResetToDefaults();

    // Bool, std::int32_t, float or std::string.
    template <typename T>
    T Get(std::string_view name) const;
    template <typename T>
    std::optional<T> TryGet(std::string_view name) const;
    template <typename T>
    void Set(std::string_view name, T value);
    void Set(std::string_view name, const char* value) {
        Set<std::string>(name, std::string(value));
    }
    void Set(std::string_view name, std::string_view value) {
        Set<std::string>(name, std::string(value));
    }

    std::optional<ParamType> TypeOf(std::string_view name) const;
    // The stored value, or null; never logs (expressions and page texts).
    const ParamValue* Find(std::string_view name) const;
    // The sheet's declared type of a name, if declared.
    std::optional<ParamType> DeclaredType(std::string_view name) const;
    std::size_t Size() const { return _values.size(); }
    // Every name and value in ascending byte order of name (the debug console, tests).
    std::vector<std::pair<std::string, ParamValue>> Entries() const;

    std::vector<std::uint8_t> ToBytes() const;
    // Throws ParamBytesError; the table is then unchanged.
    void Load(std::span<const std::uint8_t> bytes);

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const noexcept {
            return std::hash<std::string_view>{}(name);
        }
    };
    template <typename V>
    using NameMap = std::unordered_map<std::string, V, NameHash, std::equal_to<>>;

    void LogMissOnce(std::string_view name, std::string_view what) const;
    void Store(std::string_view name, ParamValue value);

    std::vector<ParamDeclaration> _defaults;
    NameMap<ParamType> _declared;
    NameMap<ParamValue> _values;
    mutable std::unordered_set<std::string, NameHash, std::equal_to<>> _loggedMisses;
};

}  // namespace vt::scenario
