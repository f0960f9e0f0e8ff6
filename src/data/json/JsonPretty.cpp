#include "data/json/JsonPretty.hpp"

#include <cstddef>

#include "data/json/Json.hpp"
#include "data/json/JsonParser.hpp"
#include "data/json/JsonWriter.hpp"

namespace vt::json {
namespace {

// Writes the indented form while the parser walks the text, so members given
// twice and the order of the text stay exactly as they were. Every number the
// parser hands on is finite.
class PrettyPrinter {
public:
    void Null() {
        BeforeValue();
        _out += "null";
    }
    void Bool(bool value) {
        BeforeValue();
        _out += value ? "true" : "false";
    }
    void Integer(std::int64_t value) { Number(static_cast<double>(value)); }
    void Unsigned(std::uint64_t value) { Number(static_cast<double>(value)); }
    void Float(double value, std::string_view /*text*/) { Number(value); }
    void String(std::string_view value) {
        BeforeValue();
        JsonWriter::AppendString(_out, value);
    }
    void Key(std::string_view key) {
        Separate();
        JsonWriter::AppendString(_out, key);
        _out += ": ";
    }
    void StartObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void StartArray() { Open('['); }
    void EndArray() { Close(']'); }

    std::string TakeText() { return std::move(_out); }

private:
    struct Level {
        bool isArray = false;
        bool empty = true;
    };

    // A new line at the level's indentation, after a comma unless it is the first.
    void Separate() {
        Level& level = _levels.back();
        _out += level.empty ? "\n" : ",\n";
        level.empty = false;
        _out.append(_levels.size() * 2, ' ');
    }

    // Array elements start their own line; object members did so at their key.
    void BeforeValue() {
        if (!_levels.empty() && _levels.back().isArray) {
            Separate();
        }
    }

    void Number(double value) {
        BeforeValue();
        JsonWriter::AppendDouble(_out, value);
    }

    void Open(char bracket) {
        BeforeValue();
        _out += bracket;
        _levels.push_back({bracket == '[', true});
    }

    void Close(char bracket) {
        const bool empty = _levels.back().empty;
        _levels.pop_back();
        _out += empty ? "\n\n" : "\n";
        _out.append(_levels.size() * 2, ' ');
        _out += bracket;
    }

    std::string _out;
    std::vector<Level> _levels;
};

}  // namespace

std::string PrettyText(std::string_view json) {
    PrettyPrinter printer;
    JsonParser(json, printer).Parse();
    return printer.TakeText();
}

std::string PrettyText(std::span<const std::uint8_t> json) {
    return PrettyText(AsText(json));
}

std::vector<std::uint8_t> PrettyBytes(std::string_view json) {
    const std::string text = PrettyText(json);
    return {text.begin(), text.end()};
}

}  // namespace vt::json
