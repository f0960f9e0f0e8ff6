#pragma once
// The entry points of the game's JSON: encode a value to compact UTF-8 (bytes for
// files, text for the cloud copies and request headers) and decode bytes or text
// back to a value. Every type with a `JsonForm` can be used; see JsonForm.hpp
// for which types have one and JsonErrors.hpp for the failures of a read.
//
// Documents nest at most `MaxDepth` arrays and objects; deeper text is a parse
// error (JsonDocument.hpp says what else is).

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/json/JsonBasicForms.hpp"
#include "data/json/JsonCollectionForms.hpp"
#include "data/json/JsonDocument.hpp"
#include "data/json/JsonForm.hpp"

namespace vt::json {

template <HasJsonForm T>
std::string EncodeText(const T& value) {
    JsonWriter writer;
    writer.Reserve(256);
    JsonForm<T>::Write(writer, value);
    return writer.TakeText();
}

template <HasJsonForm T>
std::vector<std::uint8_t> EncodeBytes(const T& value) {
    const std::string text = EncodeText(value);
    return {text.begin(), text.end()};
}

inline std::string_view AsText(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

template <HasJsonForm T>
T DecodeText(std::string_view text) {
    return JsonDocument::Read(text, [](const JsonValue& root) { return JsonForm<T>::Read(root); });
}

template <HasJsonForm T>
T DecodeBytes(std::span<const std::uint8_t> bytes) {
    return DecodeText<T>(AsText(bytes));
}

}  // namespace vt::json
