#include "data/json/JsonDocument.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <new>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "data/json/JsonErrors.hpp"
#include "data/json/JsonWriter.hpp"

namespace vt::json {
namespace {

// A parser that grew beyond this for a large text is let go instead of kept.
constexpr std::size_t KeptParserCapacity = std::size_t{1} << 20;
constexpr std::size_t FirstParserCapacity = 4096;

std::vector<std::unique_ptr<simdjson::dom::parser>>& FreeParsers() {
    thread_local std::vector<std::unique_ptr<simdjson::dom::parser>> parsers;
    return parsers;
}

// A parser that takes texts nesting at most `maxDepth` levels of arrays and
// objects that hold something (simdjson does not count an empty innermost one).
std::unique_ptr<simdjson::dom::parser> NewParser(std::size_t maxDepth) {
    auto parser = std::make_unique<simdjson::dom::parser>();
    // The depth is fixed when the parser first allocates; later growth keeps it.
    if (parser->allocate(FirstParserCapacity, maxDepth) != simdjson::SUCCESS) {
        throw std::bad_alloc();
    }
    return parser;
}

std::unique_ptr<simdjson::dom::parser> TakeParser() {
    auto& parsers = FreeParsers();
    if (!parsers.empty()) {
        auto parser = std::move(parsers.back());
        parsers.pop_back();
        return parser;
    }
    return NewParser(MaxDepth);
}

void GiveBack(std::unique_ptr<simdjson::dom::parser> parser) {
    if (parser->max_depth() == MaxDepth && parser->capacity() <= KeptParserCapacity) {
        FreeParsers().push_back(std::move(parser));
    }
}

// The levels of arrays and objects the value nests, an empty one included.
std::size_t NestingOf(const JsonValue& value) {
    std::size_t deepest = 0;
    if (value.IsArray()) {
        for (const JsonValue element : value.ArrayElements()) {
            deepest = std::max(deepest, NestingOf(element));
        }
    } else if (value.IsObject()) {
        for (const auto& [key, member] : value.ObjectMembers()) {
            deepest = std::max(deepest, NestingOf(member));
        }
    } else {
        return 0;
    }
    return deepest + 1;
}

std::string_view Describe(simdjson::error_code error) {
    switch (error) {
        case simdjson::DEPTH_ERROR:
            return "arrays and objects nested deeper than 99 levels";
        case simdjson::TAPE_ERROR:
            return "a comma, colon, bracket, brace or key missing or out of place";
        case simdjson::UTF8_ERROR:
            return "text that is not UTF-8";
        case simdjson::UNESCAPED_CHARS:
            return "a control character in a string";
        case simdjson::UNCLOSED_STRING:
            return "a string without its closing quote";
        case simdjson::STRING_ERROR:
            return "an invalid escape in a string";
        case simdjson::NUMBER_ERROR:
            return "a number that is no JSON number or beyond the range of a double";
        case simdjson::T_ATOM_ERROR:
        case simdjson::F_ATOM_ERROR:
        case simdjson::N_ATOM_ERROR:
            return "expected a value";
        case simdjson::EMPTY:
            return "no value";
        default:
            return simdjson::error_message(error);
    }
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsNumberCharacter(char c) {
    return IsDigit(c) || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

// Appends one number token, rewritten as `RewriteNumbers` says.
void AppendNumber(std::string& out, std::string_view token, JsonNumbers numbers) {
    const char* first = token.data();
    const char* last = token.data() + token.size();
    const bool integral = token.find_first_of(".eE") == std::string_view::npos;
    if (integral) {
        std::int64_t signedValue = 0;
        std::uint64_t unsignedValue = 0;
        const auto asSigned = std::from_chars(first, last, signedValue);
        const auto asUnsigned = std::from_chars(first, last, unsignedValue);
        if ((asSigned.ec == std::errc{} && asSigned.ptr == last) ||
            (asUnsigned.ec == std::errc{} && asUnsigned.ptr == last)) {
            out += token;  // simdjson reads it as the integer it is
            return;
        }
    }
    double value = 0;
    const auto asDouble = std::from_chars(first, last, value);
    if (asDouble.ec != std::errc{} || asDouble.ptr != last) {
        out += token;  // no number: simdjson rejects it as it stands
        return;
    }
    if (numbers == JsonNumbers::ForFloats && IsHalfwayBetweenFloats(value)) {
        float exact = 0;
        const auto asFloat = std::from_chars(first, last, exact);
        if (asFloat.ec == std::errc{} && asFloat.ptr == last) {
            const std::size_t start = out.size();
            JsonWriter::AppendDouble(out, static_cast<double>(exact));
            if (out.find_first_of(".eE", start) == std::string::npos) {
                out += ".0";  // still no integer, as the text was none
            }
            return;
        }
    }
    out += token;
    if (integral) {
        out += ".0";  // beyond 64 bits: with a fraction, simdjson reads the double
    }
}

// The text with its numbers made fit for simdjson: integers beyond 64 bits get a
// fraction, and with `ForFloats` a number whose double lies between two floats
// becomes the exact value of its float. Strings are copied as they are; broken
// text stays broken.
std::string RewriteNumbers(std::string_view text, JsonNumbers numbers) {
    std::string out;
    out.reserve(text.size() + 32);
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '"') {
            std::size_t end = i + 1;
            while (end < text.size() && text[end] != '"') {
                end += text[end] == '\\' ? 2 : 1;
            }
            end = std::min(end + 1, text.size());
            out.append(text, i, end - i);
            i = end;
        } else if (c == '-' || IsDigit(c)) {
            std::size_t end = i + 1;
            while (end < text.size() && IsNumberCharacter(text[end])) {
                ++end;
            }
            AppendNumber(out, text.substr(i, end - i), numbers);
            i = end;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

[[noreturn]] void ThrowParseError(simdjson::error_code error) {
    throw JsonParseError("Invalid JSON: " + std::string(Describe(error)) + ".");
}

}  // namespace

bool IsHalfwayBetweenFloats(double value) {
    constexpr double floatRange = 0x1.ffffffp127;  // halfway between the largest float and 2^128
    if (!(std::fabs(value) < floatRange)) {
        return false;
    }
    const float nearest = static_cast<float>(value);
    if (static_cast<double>(nearest) == value) {
        return false;
    }
    const float other = std::nextafter(nearest, value > static_cast<double>(nearest)
                                                    ? std::numeric_limits<float>::max()
                                                    : -std::numeric_limits<float>::max());
    return (static_cast<double>(nearest) + static_cast<double>(other)) / 2 == value;
}

JsonDocument::JsonDocument(std::string_view text, JsonNumbers numbers) : _parser(TakeParser()) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(byteOrderMark)) {
        text.remove_prefix(byteOrderMark.size());
    }
    if (numbers == JsonNumbers::ForFloats) {
        Parse(RewriteNumbers(text, numbers));
    } else {
        Parse(text);
    }
}

JsonDocument::~JsonDocument() {
    GiveBack(std::move(_parser));
}

void JsonDocument::Parse(std::string_view text) {
    // An empty view may hold no pointer at all (an answer with an empty body),
    // and the parser copies from it, so it gets a real empty text instead.
    if (text.data() == nullptr) {
        text = std::string_view("", 0);
    }
    // The parser copies the text into its own padded buffer, as simdjson needs
    // readable bytes past the end of the text.
    simdjson::dom::element root;
    simdjson::error_code error = _parser->parse(text.data(), text.size(), true).get(root);
    std::string rewritten;
    if (error == simdjson::NUMBER_ERROR) {
        rewritten = RewriteNumbers(text, JsonNumbers::AsWritten);
        if (rewritten != text) {
            text = rewritten;
            error = _parser->parse(text.data(), text.size(), true).get(root);
        }
    }
    if (error == simdjson::DEPTH_ERROR) {
        // simdjson does not count an empty innermost array or object, so a text
        // of exactly `MaxDepth` levels with a value in the innermost one fails
        // above. Such a text is read with one level more and its nesting counted.
        GiveBack(std::move(_parser));
        _parser = NewParser(MaxDepth + 1);
        error = _parser->parse(text.data(), text.size(), true).get(root);
        if (error == simdjson::SUCCESS && NestingOf(JsonValue(root)) > MaxDepth) {
            error = simdjson::DEPTH_ERROR;
        }
    }
    if (error != simdjson::SUCCESS) {
        // The constructor fails, so the destructor will not hand the parser back.
        GiveBack(std::move(_parser));
        ThrowParseError(error);
    }
    _root = JsonValue(root);
}

}  // namespace vt::json
