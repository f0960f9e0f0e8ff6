/*
 * Reads an integer map key back from its decimal text, refusing partial matches.
 */
#include "data/json/JsonCollectionForms.hpp"

namespace vt::json {

std::int32_t JsonKeyForm<std::int32_t>::Read(std::string_view text) {
    std::int32_t key = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, key);
    // Comparing end with last rejects "12a", where from_chars succeeds with 12.
    if (text.empty() || error != std::errc{} || end != last) {
        throw JsonParseError("Expected a 32-bit integer key, found \"" + std::string(text) + "\".");
    }
    return key;
}

}  // namespace vt::json
