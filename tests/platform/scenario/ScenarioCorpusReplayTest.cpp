// Replays every saved fuzz input through its target's entry function.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz/ScenarioFuzzEntries.hpp"
#include "log/Log.hpp"

namespace vt::scenario {
namespace {

struct Target {
    const char* folder;
    void (*entry)(const std::uint8_t*, std::size_t);
};

TEST(ScenarioCorpusReplay, EveryInputRunsCleanly) {
    const Target targets[] = {
        {"chapter", fuzz::FuzzChapter},
        {"expression", fuzz::FuzzExpression},
        {"param_bytes", fuzz::FuzzParamBytes},
        {"save_record", fuzz::FuzzSaveRecord},
    };
    log::SetConsoleEnabled(false);
    int inputs = 0;
    for (const Target& target : targets) {
        const auto folder = std::filesystem::path(VT_SCENARIO_TEST_DIR) / "corpus" / target.folder;
        // A target without saved inputs is skipped, which is why the total is checked at the end:
        // with all folders missing the test would otherwise pass without running anything.
        if (!std::filesystem::is_directory(folder)) {
            continue;
        }
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            std::ifstream in(entry.path(), std::ios::binary);
            // Stream buffer iterators keep whitespace bytes, and the extra parentheses stop the
            // line from being read as a function declaration. An empty file gives size 0 and
            // possibly a null pointer, which the entry functions must accept.
            const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
            SCOPED_TRACE(entry.path().string());
            target.entry(bytes.data(), bytes.size());
            ++inputs;
        }
    }
    log::SetConsoleEnabled(true);
    EXPECT_GT(inputs, 0);
}

}  // namespace
}  // namespace vt::scenario
