// The JSON reader behind every stored record, through the indented form the
// repair and the log use: any text is either a parse error or JSON whose
// indented form, read again, gives the same indented form (the layout is fixed).
// Only the second pass is compared: a negative zero is written "-0", which reads
// back as the integer 0, so the first pass may still turn "-0.0" into "-0" and
// then "0" (the same number to every reader).

#include <cstddef>
#include <cstdint>
#include <string>

#include "data/json/JsonErrors.hpp"
#include "data/json/JsonPretty.hpp"
#include "fuzz/Fuzz.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vt::fuzz::Start();
    std::string pretty;
    try {
        pretty = vt::json::PrettyText(vt::fuzz::AsText(data, size));
    } catch (const vt::json::JsonParseError&) {
        return 0;
    }
    const std::string again = vt::json::PrettyText(pretty);
    vt::fuzz::Check(vt::json::PrettyText(again) == again, "the indented form is a fixed point");
    return 0;
}
