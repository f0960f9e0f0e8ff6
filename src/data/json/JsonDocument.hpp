#pragma once
// One parsed JSON text, read by simdjson's DOM parser: strict (RFC 8259) and
// fast enough that a whole save slot decodes in a few microseconds. The values
// of the document (`JsonValue`) are views into it and live as long as it does.
//
// Accepted: one value with blanks around it (space, tab, line feed, carriage
// return), optionally after a UTF-8 byte-order mark. Every other text is a
// parse error: anything after the value, comments, trailing commas, leading
// zeros, raw control characters or bytes that are not UTF-8, invalid escapes
// and unpaired surrogates, numbers beyond the range of a double, and arrays and
// objects nested deeper than `MaxDepth`.
//
// Two kinds of number need more than simdjson gives, and are handled by
// rewriting the number's text and parsing once more (both are rare, so the
// common text is parsed once):
// - An integer beyond 64 bits (our writer writes a huge integral float as its
//   integer digits) reads as a double, as every other number beyond 64 bits.
// - A number read as a single float whose double lies exactly halfway between
//   two floats: narrowing the double would round the tie to even and could pick
//   the wrong float (7.038531e-26 is such a text). `Read` then parses the text
//   again with each such number replaced by the exact value of the float the
//   text itself rounds to.
//
// Parsers are kept per thread and reused, so a document allocates nothing once
// its thread has parsed a text of that size.

#include <cstddef>
#include <exception>
#include <memory>
#include <string_view>
#include <type_traits>

#include "data/json/JsonValue.hpp"

namespace vt::json {

inline constexpr std::size_t MaxDepth = 99;

// How a document hands its numbers to the forms.
enum class JsonNumbers {
    // Every number as its text says (the indented form, and a first reading).
    AsWritten,
    // Every number whose double lies between two floats as the float the text
    // rounds to, so that narrowing it is exact.
    ForFloats,
};

// Raised by the float form when it meets a double halfway between two floats;
// `JsonDocument::Read` answers it by reading the text again with `ForFloats`.
// It derives from no JSON error, so no form mistakes it for a failure.
class JsonFloatTie : public std::exception {
public:
    const char* what() const noexcept override {
        return "A number lies halfway between two floats.";
    }
};

// Whether the double lies exactly halfway between two adjacent floats (within
// the float range), where its narrowing depends on the text it came from.
bool IsHalfwayBetweenFloats(double value);

class JsonDocument {
public:
    // Parses the text; a parse error (`JsonParseError`) when it is no JSON.
    explicit JsonDocument(std::string_view text, JsonNumbers numbers = JsonNumbers::AsWritten);
    ~JsonDocument();

    JsonDocument(const JsonDocument&) = delete;
    JsonDocument& operator=(const JsonDocument&) = delete;

    JsonValue Root() const { return _root; }

    // Parses the text and hands its root to `read`, answering what `read`
    // answers; reads again with `ForFloats` when a float needed the text.
    template <typename Reader>
    static std::invoke_result_t<Reader&, JsonValue> Read(std::string_view text, Reader&& read) {
        try {
            const JsonDocument document(text);
            return read(document.Root());
        } catch (const JsonFloatTie&) {
            // Parsed again below, outside the handler.
        }
        const JsonDocument document(text, JsonNumbers::ForFloats);
        return read(document.Root());
    }

private:
    void Parse(std::string_view text);

    std::unique_ptr<simdjson::dom::parser> _parser;
    JsonValue _root;
};

}  // namespace vt::json
