#pragma once
// A strict JSON parser (RFC 8259) that reports what it reads to a handler as it
// goes: the document builder behind every decode and the indented re-writer use
// the same one, so the two accept exactly the same texts. Written here, instead
// of using the JSON library's parser, for speed: a save slot is decoded in well
// under the game's budget of 60 microseconds.
//
// Accepted: one value with blanks around it (space, tab, line feed, carriage
// return), optionally after a UTF-8 byte-order mark. Rejected with a parse error:
// anything else after the value, comments, trailing commas, leading zeros, raw
// control characters or bytes that are not UTF-8 in strings, invalid escapes and
// unpaired surrogates, numbers beyond the range of a double, and arrays and
// objects nested deeper than `MaxDepth`.
//
// The handler has
//   void Null(); void Bool(bool); void Integer(std::int64_t);
//   void Unsigned(std::uint64_t); void Float(double, std::string_view text);
//   void String(std::string_view); void Key(std::string_view);
//   void StartObject(); void EndObject(); void StartArray(); void EndArray();
// Integers that fit in 64 bits arrive as integers, every other number as a
// double with its text. A string or key view is valid only during the call.

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>

#include "data/json/JsonErrors.hpp"
#include "data/json/Utf8.hpp"

namespace vt::json {

inline constexpr std::size_t MaxDepth = 99;

// The parse error for the text at `offset`.
[[noreturn]] void ThrowSyntaxError(std::size_t offset, std::string_view what);

template <typename Handler>
class JsonParser {
public:
    JsonParser(std::string_view text, Handler& handler)
        : _begin(text.data()),
          _p(text.data()),
          _end(text.data() + text.size()),
          _handler(handler) {}

    void Parse() {
        constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
        if (std::string_view(_p, static_cast<std::size_t>(_end - _p)).starts_with(byteOrderMark)) {
            _p += byteOrderMark.size();
        }
        SkipBlanks();
        ParseValue(0);
        SkipBlanks();
        if (_p != _end) {
            Fail("text after the value");
        }
    }

private:
    char Peek() const { return _p < _end ? *_p : '\0'; }

    void SkipBlanks() {
        while (_p < _end && (*_p == ' ' || *_p == '\n' || *_p == '\r' || *_p == '\t')) {
            ++_p;
        }
    }

    [[noreturn]] void Fail(std::string_view what) const {
        ThrowSyntaxError(static_cast<std::size_t>(_p - _begin), what);
    }

    void Expect(char c, std::string_view what) {
        if (Peek() != c) {
            Fail(what);
        }
        ++_p;
    }

    // `depth` counts the arrays and objects open around the value.
    void ParseValue(std::size_t depth) {
        switch (Peek()) {
            case '{':
                ParseObject(depth + 1);
                break;
            case '[':
                ParseArray(depth + 1);
                break;
            case '"':
                _handler.String(ParseString());
                break;
            case 't':
                ParseWord("true");
                _handler.Bool(true);
                break;
            case 'f':
                ParseWord("false");
                _handler.Bool(false);
                break;
            case 'n':
                ParseWord("null");
                _handler.Null();
                break;
            default:
                ParseNumber();
                break;
        }
    }

    void CheckDepth(std::size_t depth) const {
        if (depth > MaxDepth) {
            Fail("arrays and objects nested deeper than 99 levels");
        }
    }

    void ParseObject(std::size_t depth) {
        CheckDepth(depth);
        ++_p;
        _handler.StartObject();
        SkipBlanks();
        if (Peek() == '}') {
            ++_p;
            _handler.EndObject();
            return;
        }
        for (;;) {
            if (Peek() != '"') {
                Fail("expected a key");
            }
            _handler.Key(ParseString());
            SkipBlanks();
            Expect(':', "expected ':' after the key");
            SkipBlanks();
            ParseValue(depth);
            SkipBlanks();
            if (Peek() == ',') {
                ++_p;
                SkipBlanks();
                continue;
            }
            Expect('}', "expected ',' or '}'");
            _handler.EndObject();
            return;
        }
    }

    void ParseArray(std::size_t depth) {
        CheckDepth(depth);
        ++_p;
        _handler.StartArray();
        SkipBlanks();
        if (Peek() == ']') {
            ++_p;
            _handler.EndArray();
            return;
        }
        for (;;) {
            ParseValue(depth);
            SkipBlanks();
            if (Peek() == ',') {
                ++_p;
                SkipBlanks();
                continue;
            }
            Expect(']', "expected ',' or ']'");
            _handler.EndArray();
            return;
        }
    }

    void ParseWord(std::string_view word) {
        if (!std::string_view(_p, static_cast<std::size_t>(_end - _p)).starts_with(word)) {
            Fail("expected a value");
        }
        _p += word.size();
    }

    // Skips one well-formed UTF-8 sequence of two or more bytes.
    std::size_t SkipMultibyte() {
        std::size_t invalid = 0;
        const std::size_t length =
            Utf8SequenceLength(std::string_view(_p, static_cast<std::size_t>(_end - _p)), invalid);
        if (length == 0) {
            Fail("text that is not UTF-8");
        }
        _p += length;
        return length;
    }

    // The string at the opening quote, escapes decoded. Without escapes the view
    // points into the text; else into a buffer reused by the next string.
    std::string_view ParseString() {
        ++_p;
        const char* start = _p;
        while (_p < _end) {
            const auto c = static_cast<unsigned char>(*_p);
            if (c == '"') {
                const std::string_view text(start, static_cast<std::size_t>(_p - start));
                ++_p;
                return text;
            }
            if (c == '\\') {
                break;
            }
            if (c < 0x20) {
                Fail("a control character in a string");
            }
            if (c < 0x80) {
                ++_p;
            } else {
                SkipMultibyte();
            }
        }
        _buffer.assign(start, _p);
        while (_p < _end) {
            const auto c = static_cast<unsigned char>(*_p);
            if (c == '"') {
                ++_p;
                return _buffer;
            }
            if (c == '\\') {
                ++_p;
                ParseEscape();
            } else if (c < 0x20) {
                Fail("a control character in a string");
            } else if (c < 0x80) {
                _buffer += static_cast<char>(c);
                ++_p;
            } else {
                const char* sequence = _p;
                _buffer.append(sequence, SkipMultibyte());
            }
        }
        Fail("a string without its closing quote");
    }

    void ParseEscape() {
        const char c = Peek();
        ++_p;
        switch (c) {
            case '"':
            case '\\':
            case '/':
                _buffer += c;
                return;
            case 'b':
                _buffer += '\b';
                return;
            case 'f':
                _buffer += '\f';
                return;
            case 'n':
                _buffer += '\n';
                return;
            case 'r':
                _buffer += '\r';
                return;
            case 't':
                _buffer += '\t';
                return;
            case 'u':
                break;
            default:
                --_p;
                Fail("an invalid escape");
        }
        std::uint32_t code = ParseHex4();
        if (code >= 0xDC00 && code <= 0xDFFF) {
            Fail("a low surrogate without its high surrogate");
        }
        if (code >= 0xD800 && code <= 0xDBFF) {
            if (Peek() != '\\' || _p + 1 >= _end || _p[1] != 'u') {
                Fail("a high surrogate without its low surrogate");
            }
            _p += 2;
            const std::uint32_t low = ParseHex4();
            if (low < 0xDC00 || low > 0xDFFF) {
                Fail("a high surrogate without its low surrogate");
            }
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendUtf8(code);
    }

    std::uint32_t ParseHex4() {
        std::uint32_t code = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = Peek();
            std::uint32_t digit = 0;
            if (c >= '0' && c <= '9') {
                digit = static_cast<std::uint32_t>(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                digit = static_cast<std::uint32_t>(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                digit = static_cast<std::uint32_t>(c - 'A' + 10);
            } else {
                Fail("an invalid \\u escape");
            }
            code = code * 16 + digit;
            ++_p;
        }
        return code;
    }

    void AppendUtf8(std::uint32_t code) {
        if (code < 0x80) {
            _buffer += static_cast<char>(code);
        } else if (code < 0x800) {
            _buffer += static_cast<char>(0xC0 | (code >> 6));
            _buffer += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            _buffer += static_cast<char>(0xE0 | (code >> 12));
            _buffer += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            _buffer += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            _buffer += static_cast<char>(0xF0 | (code >> 18));
            _buffer += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            _buffer += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            _buffer += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    void SkipDigits() {
        if (!IsDigit(Peek())) {
            Fail("expected a digit");
        }
        while (IsDigit(Peek())) {
            ++_p;
        }
    }

    void ParseNumber() {
        const char* start = _p;
        if (Peek() == '-') {
            ++_p;
        }
        if (Peek() == '0') {
            ++_p;
        } else if (IsDigit(Peek())) {
            SkipDigits();
        } else {
            Fail("expected a value");
        }
        bool integral = true;
        if (Peek() == '.') {
            integral = false;
            ++_p;
            SkipDigits();
        }
        if (Peek() == 'e' || Peek() == 'E') {
            integral = false;
            ++_p;
            if (Peek() == '+' || Peek() == '-') {
                ++_p;
            }
            SkipDigits();
        }
        const std::string_view text(start, static_cast<std::size_t>(_p - start));
        if (integral) {
            // Integers that fit keep every digit; larger ones become doubles.
            if (*start == '-') {
                std::int64_t value = 0;
                if (std::from_chars(start, _p, value).ec == std::errc{}) {
                    _handler.Integer(value);
                    return;
                }
            } else {
                std::uint64_t value = 0;
                if (std::from_chars(start, _p, value).ec == std::errc{}) {
                    _handler.Unsigned(value);
                    return;
                }
            }
        }
        double value = 0;
        if (std::from_chars(start, _p, value).ec != std::errc{}) {
            _p = start;
            Fail("a number beyond the range of a double");
        }
        _handler.Float(value, text);
    }

    const char* _begin;
    const char* _p;
    const char* _end;
    Handler& _handler;
    std::string _buffer;
};

}  // namespace vt::json
