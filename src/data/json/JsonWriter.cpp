#include "data/json/JsonWriter.hpp"

#include <charconv>
#include <cmath>
#include <cstddef>

#include "data/json/JsonErrors.hpp"
#include "data/json/Utf8.hpp"

namespace vt::json {
namespace {

constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";
constexpr char HexDigits[] = "0123456789abcdef";

}  // namespace

void JsonWriter::Int32(std::int32_t value) {
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    _text.append(buffer, result.ptr);
}

void JsonWriter::Float(float value) {
    AppendFloat(_text, value);
}

void JsonWriter::AppendString(std::string& out, std::string_view text) {
    out += '"';
    std::size_t run = 0;  // start of the bytes not yet copied
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != '"' && c != '\\' && c < 0x80) {
            ++i;
            continue;
        }
        if (c >= 0x80) {
            std::size_t invalid = 0;
            if (const std::size_t length = Utf8SequenceLength(text.substr(i), invalid)) {
                i += length;
                continue;
            }
            out.append(text, run, i - run);
            out += ReplacementCharacter;
            i += invalid;
            run = i;
            continue;
        }
        out.append(text, run, i - run);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                out += "\\u00";
                out += HexDigits[c >> 4];
                out += HexDigits[c & 0xF];
                break;
        }
        ++i;
        run = i;
    }
    out.append(text, run, text.size() - run);
    out += '"';
}

void JsonWriter::AppendFloat(std::string& out, float value) {
    if (!std::isfinite(value)) {
        throw JsonEncodeError("A float that is not finite cannot be written as JSON.");
    }
    // Fixed notation keeps integral floats integral (1e10 as 10000000000); the
    // shortest form of any other float may use an exponent (1e-10).
    char buffer[64];
    const auto result =
        std::trunc(value) == value
            ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed)
            : std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void JsonWriter::AppendDouble(std::string& out, double value) {
    if (!std::isfinite(value)) {
        throw JsonEncodeError("A number that is not finite cannot be written as JSON.");
    }
    constexpr double exactIntegers = 9007199254740992.0;  // 2^53
    char buffer[64];
    const auto result =
        std::trunc(value) == value && std::fabs(value) < exactIntegers
            ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed)
            : std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

}  // namespace vt::json
