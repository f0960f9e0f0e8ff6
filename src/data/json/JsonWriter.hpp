#pragma once
// The compact JSON writer behind every form: no blank or line break between
// tokens, UTF-8 text. Strings keep every character as its UTF-8 bytes except the
// quotation mark, the backslash and the control characters, which are escaped
// (the short escapes where JSON has one, else \u00XX), so a player's name can
// never break a save file; bytes that are not valid UTF-8 become U+FFFD. A single
// float is written as the shortest text that reads back to the same float (0.1,
// never 0.100000001490116), an integral one as an integer (-2147483648).
//
// The writer only appends tokens; the forms decide the structure and put the
// commas (see `JsonObjectWriter`).

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace vt::json {

class JsonWriter {
public:
    JsonWriter() = default;

    void Null() { _text += "null"; }
    void Bool(bool value) { _text += value ? "true" : "false"; }
    void Int32(std::int32_t value);
    // A non-finite float has no JSON text: JsonEncodeError.
    void Float(float value);
    void String(std::string_view text) { AppendString(_text, text); }

    void BeginObject() { _text += '{'; }
    void EndObject() { _text += '}'; }
    void BeginArray() { _text += '['; }
    void EndArray() { _text += ']'; }
    void Comma() { _text += ','; }
    // The key of an object member as a JSON string, then the colon.
    void Key(std::string_view key) {
        AppendString(_text, key);
        _text += ':';
    }

    const std::string& Text() const { return _text; }
    std::string TakeText() { return std::move(_text); }
    void Reserve(std::size_t size) { _text.reserve(size); }

    // The text pieces, for writers of other layouts (the pretty form).
    static void AppendString(std::string& out, std::string_view text);
    static void AppendFloat(std::string& out, float value);
    // The shortest text of a double; integral values below 2^53 as integers.
    static void AppendDouble(std::string& out, double value);

private:
    std::string _text;
};

}  // namespace vt::json
