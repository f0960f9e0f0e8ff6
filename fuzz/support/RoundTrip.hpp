#pragma once
// The round trip of a record through its JSON form, the property every record
// target checks: text that reads as a record writes back to text that reads as
// the same record. Reading may fail only with the failures of the forms; writing
// what was read may not fail at all, because the game writes back every record
// it reads (a save slot, the system record).

#include <string>
#include <string_view>

#include "data/json/Json.hpp"
#include "data/json/JsonErrors.hpp"
#include "fuzz/Fuzz.hpp"

namespace vt::fuzz {

template <json::HasJsonForm Record>
void CheckRoundTrip(std::string_view text, std::string_view what) {
    Record read;
    try {
        read = json::DecodeText<Record>(text);
    } catch (const json::JsonError&) {
        return;
    } catch (const json::JsonUndefinedNameError&) {
        return;
    }
    const std::string written = json::EncodeText(read);
    Check(json::DecodeText<Record>(written) == read, what);
}

}  // namespace vt::fuzz
