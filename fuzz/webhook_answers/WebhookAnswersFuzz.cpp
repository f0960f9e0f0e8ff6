// The chat webhook's (and any server's) error answers, as a tester sees them in
// the console's result line: whatever the body, the shown text is valid UTF-8,
// holds nothing that could act as markup or move the cursor, and stays short.
#include <utf8cpp/utf8.h>

#include <cstdint>

#include "debug/bugreport/ServerAnswerText.hpp"
#include "fuzz/Fuzz.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vt::fuzz::Start();
    const std::string shown = vt::debug::ServerAnswerText(vt::fuzz::AsText(data, size));
    vt::fuzz::Check(utf8::is_valid(shown.begin(), shown.end()), "the shown answer is UTF-8");
    vt::fuzz::Check(shown.find_first_of("<>") == std::string::npos, "the shown answer has no markup");
    for (const char c : shown) {
        const auto u = static_cast<unsigned char>(c);
        vt::fuzz::Check(u >= 0x20 || c == '\n', "the shown answer has no control characters");
    }
    // The characters kept, the ellipsis, and nothing more.
    const auto length = utf8::distance(shown.begin(), shown.end());
    vt::fuzz::Check(length <= static_cast<std::ptrdiff_t>(vt::debug::ServerAnswerMaxCodePoints) + 1,
                    "the shown answer is short");
    return 0;
}
