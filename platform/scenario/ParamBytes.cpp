// The stored form of the parameter table (described in ParameterTable.hpp).
#include <algorithm>

#include "log/Log.hpp"
#include "scenario/ParameterTable.hpp"

namespace vt::scenario {

namespace {

// ToBytes and Load pass the same magic and version to their Header calls, so what one writes the
// other accepts.
constexpr std::string_view Magic = "VTPT";
constexpr std::uint16_t Version = 1;
// The smallest entry: u32 length, one name byte, the type, a one-byte bool.
constexpr std::size_t SmallestEntry = 4 + 1 + 1 + 1;

}  // namespace

std::vector<std::pair<std::string, ParamValue>> ParameterTable::Entries() const {
    // Copies every entry, so the result stays valid when the table changes later. The pairs are
    // built with a non-const name because sort has to move them.
    std::vector<std::pair<std::string, ParamValue>> entries(_values.begin(), _values.end());
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    return entries;
}

std::vector<std::uint8_t> ParameterTable::ToBytes() const {
    // Sorts pointers rather than entries, so texts of up to 1 MiB are not copied. They stay valid
    // because nothing here changes _values.
    std::vector<const std::pair<const std::string, ParamValue>*> entries;
    entries.reserve(_values.size());
    for (const auto& entry : _values) {
        entries.push_back(&entry);
    }
    // The hash map has no fixed order. Sorting by bytes gives equal tables equal bytes and meets
    // the strictly ascending order that Load demands.
    std::sort(entries.begin(), entries.end(),
              [](const auto* a, const auto* b) { return a->first < b->first; });
    ByteWriter out;
    out.Header(Magic, Version);
    out.U32(static_cast<std::uint32_t>(entries.size()));
    for (const auto* entry : entries) {
        out.String(entry->first);
        const ParamValue& value = entry->second;
        out.U8(static_cast<std::uint8_t>(TypeOfValue(value)));
        // The cases are variant indexes, one less than the type byte just written: an int has
        // index 1 and is stored as type 2.
        switch (value.index()) {
            case 0:
                out.U8(std::get<bool>(value) ? 1 : 0);
                break;
            case 1:
                out.I32(std::get<std::int32_t>(value));
                break;
            case 2:
                out.F32(std::get<float>(value));
                break;
            default:
                out.String(std::get<std::string>(value));
                break;
        }
    }
    return out.Take();
}

void ParameterTable::Load(std::span<const std::uint8_t> bytes) {
    NameMap<ParamValue> values;
    try {
        ByteReader in(bytes);
        in.Header(Magic, Version);
        const std::size_t countAt = in.Offset();
        const std::uint32_t count = in.U32();
        // Checked before the loop, so an absurd count fails at once. With 20 bytes left, 20 / 7
        // allows at most 2 entries, and a count of 3 is refused at the offset of the count itself.
        if (count > in.Remaining() / SmallestEntry) {
            in.FailAt(countAt,
                      fmt::format("{} entries cannot fit in {} bytes", count, in.Remaining()));
        }
        // The defaults go in first so that saved entries overwrite them, and a declared name
        // absent from the bytes keeps its default.
        for (const auto& declaration : _defaults) {
            values.emplace(declaration.name, declaration.value);
        }
        std::string previous;
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::size_t nameAt = in.Offset();
            std::string name = in.String(MaxParamNameBytes, "a name");
            if (name.empty()) {
                in.FailAt(nameAt, "an empty name");
            }
            // The strict comparison refuses duplicates as well as wrong order: "hp" after "hp"
            // fails just as "a" after "b" does.
            if (i > 0 && !(previous < name)) {
                in.FailAt(nameAt, "names not in strictly ascending order");
            }
            const std::size_t typeAt = in.Offset();
            const std::uint8_t type = in.U8();
            ParamValue value;
            switch (type) {
                case 1: {
                    const std::uint8_t flag = in.U8();
                    if (flag > 1) {
                        // The flag has already been read, so its own offset is one back.
                        in.FailAt(in.Offset() - 1, fmt::format("a bool of {}", flag));
                    }
                    value = flag == 1;
                    break;
                }
                case 2:
                    value = in.I32();
                    break;
                case 3:
                    value = in.F32();
                    break;
                case 4:
                    value = in.String(MaxParamStringBytes, "a text");
                    break;
                default:
                    in.FailAt(typeAt, fmt::format("unknown type {}", type));
            }
            const auto declared = _declared.find(name);
            // A dropped value leaves the default in place: with hp declared as int 100, a saved
            // string leaves 100. Undeclared names are kept with whatever type they carry, so names
            // created by Set survive a save.
            if (declared != _declared.end() && declared->second != TypeOfValue(value)) {
                log::Warning(
                    "Scenario parameter \"{}\" was saved as {} but is declared {}; the saved value "
                    "is dropped",
                    name, ParamTypeName(TypeOfValue(value)), ParamTypeName(declared->second));
            } else {
                values.insert_or_assign(name, std::move(value));
            }
            // Moved only now, because the lookup, the warning and the insertion above still need
            // the name.
            previous = std::move(name);
        }
        if (!in.AtEnd()) {
            in.Fail(fmt::format("{} bytes after the last entry", in.Remaining()));
        }
    } catch (const ParamBytesError&) {
        throw;
    } catch (const ByteFormatError& error) {
        throw ParamBytesError(error.Offset(), error.Reason());
    }
    // Reached only when the whole input was read without an error; until here the work was done on
    // a local map, which is why a throw leaves the table as it was.
    _values = std::move(values);
}

}  // namespace vt::scenario
