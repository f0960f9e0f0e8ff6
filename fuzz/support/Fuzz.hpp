#pragma once
// What every fuzz target shares: the input as text, a quiet log and the check of
// a property that must hold for every input.
//
// A target's entry function (`LLVMFuzzerTestOneInput`) runs millions of times
// under libFuzzer and once per corpus file in the replay tests, so it stays
// silent: parsers warn about every damaged input they meet, and `Start` turns the
// console lines off (the recent-log ring buffer still collects them, bounded).
// A failed `Check` prints what failed and aborts, which libFuzzer reports as a
// crash with the input that caused it.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "log/Log.hpp"

namespace vt::fuzz {

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return size == 0 ? std::string_view()
                     : std::string_view(reinterpret_cast<const char*>(data), size);
}

// Call first in every entry; the work happens once per process.
inline void Start() {
    static const bool quiet = [] {
        log::SetConsoleEnabled(false);
        return true;
    }();
    (void)quiet;
}

// A property of the parser that holds for every input (a read value writes back
// to text that reads as the same value, say).
inline void Check(bool holds, std::string_view what) {
    if (!holds) {
        std::fprintf(stderr, "Fuzz check failed: %.*s\n", static_cast<int>(what.size()),
                     what.data());
        std::abort();
    }
}

}  // namespace vt::fuzz
