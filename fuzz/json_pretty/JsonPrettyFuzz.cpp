// The JSON reader behind every stored record, through the indented form the
// repair and the log use: any text is either a parse error or JSON whose
// indented form is its own indented form (the layout is fixed).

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
    vt::fuzz::Check(vt::json::PrettyText(pretty) == pretty, "the indented form is a fixed point");
    return 0;
}
