#include "data/json/JsonPretty.hpp"

#include <cmath>
#include <cstddef>

#include "data/json/Json.hpp"

namespace vt::json {
namespace {

// Writes the indented form while the parser walks the text, so members given
// twice and the order of the text stay exactly as they were.
class PrettyPrinter {
public:
    using String = JsonValue::string_t;

    bool null() {
        BeforeValue();
        _out += "null";
        return true;
    }
    bool boolean(bool value) {
        BeforeValue();
        _out += value ? "true" : "false";
        return true;
    }
    bool number_integer(JsonValue::number_integer_t value) {
        return Number(static_cast<double>(value));
    }
    bool number_unsigned(JsonValue::number_unsigned_t value) {
        return Number(static_cast<double>(value));
    }
    bool number_float(JsonValue::number_float_t value, const String& /*text*/) {
        return Number(value);
    }
    bool string(String& value) {
        BeforeValue();
        JsonWriter::AppendString(_out, value);
        return true;
    }
    bool binary(JsonValue::binary_t& /*value*/) {
        throw JsonParseError("Binary values have no JSON text.");
    }
    bool start_object(std::size_t /*size*/) { return Open('{'); }
    bool key(String& key) {
        Separate();
        JsonWriter::AppendString(_out, key);
        _out += ": ";
        return true;
    }
    bool end_object() { return Close('}'); }
    bool start_array(std::size_t /*size*/) { return Open('['); }
    bool end_array() { return Close(']'); }
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                     const JsonValue::exception& error) {
        throw JsonParseError(error.what());
    }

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

    bool Number(double value) {
        if (!std::isfinite(value)) {
            throw JsonParseError("A number beyond the range of a double.");
        }
        BeforeValue();
        JsonWriter::AppendDouble(_out, value);
        return true;
    }

    bool Open(char bracket) {
        BeforeValue();
        if (_levels.size() >= MaxDepth) {
            throw JsonParseError("JSON nested deeper than " + std::to_string(MaxDepth) +
                                 " levels.");
        }
        _out += bracket;
        _levels.push_back({bracket == '[', true});
        return true;
    }

    bool Close(char bracket) {
        const bool empty = _levels.back().empty;
        _levels.pop_back();
        _out += empty ? "\n\n" : "\n";
        _out.append(_levels.size() * 2, ' ');
        _out += bracket;
        return true;
    }

    std::string _out;
    std::vector<Level> _levels;
};

}  // namespace

std::string PrettyText(std::string_view json) {
    PrettyPrinter printer;
    try {
        JsonValue::sax_parse(json.begin(), json.end(), &printer);
    } catch (const JsonValue::exception& error) {
        throw JsonParseError(error.what());
    }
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
