#include "data/json/JsonPretty.hpp"

#include <cstddef>

#include "data/json/Json.hpp"
#include "data/json/JsonDocument.hpp"
#include "data/json/JsonWriter.hpp"

namespace vt::json {
namespace {

void Indent(std::string& out, std::size_t depth) {
    out.append(depth * 2, ' ');
}

// Writes the value at `depth` in the indented form. The document keeps the
// order of the text and every key given twice, so the form shows the text as it
// was; its nesting is bounded by the parser's depth limit.
void WritePretty(std::string& out, const JsonValue& value, std::size_t depth) {
    switch (value.Kind()) {
        case JsonKind::Null:
            out += "null";
            return;
        case JsonKind::Bool:
            out += value.Bool() ? "true" : "false";
            return;
        case JsonKind::Integer:
        case JsonKind::Unsigned:
        case JsonKind::Double:
            JsonWriter::AppendDouble(out, value.NumberAsDouble());
            return;
        case JsonKind::String:
            JsonWriter::AppendString(out, value.String());
            return;
        case JsonKind::Array: {
            out += '[';
            bool first = true;
            for (const JsonValue element : value.ArrayElements()) {
                out += first ? "\n" : ",\n";
                first = false;
                Indent(out, depth + 1);
                WritePretty(out, element, depth + 1);
            }
            out += first ? "\n\n" : "\n";
            Indent(out, depth);
            out += ']';
            return;
        }
        case JsonKind::Object: {
            out += '{';
            bool first = true;
            for (const auto& [key, member] : value.ObjectMembers()) {
                out += first ? "\n" : ",\n";
                first = false;
                Indent(out, depth + 1);
                JsonWriter::AppendString(out, key);
                out += ": ";
                WritePretty(out, member, depth + 1);
            }
            out += first ? "\n\n" : "\n";
            Indent(out, depth);
            out += '}';
            return;
        }
    }
}

}  // namespace

std::string PrettyText(std::string_view json) {
    const JsonDocument document(json);
    std::string out;
    out.reserve(json.size() * 2);
    WritePretty(out, document.Root(), 0);
    return out;
}

std::string PrettyText(std::span<const std::uint8_t> json) {
    return PrettyText(AsText(json));
}

std::vector<std::uint8_t> PrettyBytes(std::string_view json) {
    const std::string text = PrettyText(json);
    return {text.begin(), text.end()};
}

}  // namespace vt::json
