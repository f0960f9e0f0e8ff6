// Replays every file of a fuzz target's corpus through its entry function, one
// test per file, so an input that once crashed a parser is run again in every
// build. Each test is named after its file; the last "[ RUN ]" line of a crashed
// run names the input that crashed it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

std::vector<std::filesystem::path> CorpusFiles() {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(VT_FUZZ_CORPUS, error)) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A test name from the file name: letters and digits, the rest '_', after the
// file's place in the corpus so that names stay unique.
std::string TestName(const testing::TestParamInfo<std::filesystem::path>& info) {
    std::string name = std::to_string(info.index) + "_" + info.param.filename().string();
    std::replace_if(
        name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) == 0; }, '_');
    return name;
}

class FuzzReplay : public testing::TestWithParam<std::filesystem::path> {};

TEST_P(FuzzReplay, TheEntryTakesTheInput) {
    const std::vector<std::uint8_t> bytes = ReadBytes(GetParam());
    EXPECT_EQ(LLVMFuzzerTestOneInput(bytes.data(), bytes.size()), 0);
}

INSTANTIATE_TEST_SUITE_P(Corpus, FuzzReplay, testing::ValuesIn(CorpusFiles()), TestName);

TEST(FuzzCorpus, HoldsSeeds) {
    EXPECT_FALSE(CorpusFiles().empty())
        << "no seed inputs in " << VT_FUZZ_CORPUS << " (target " << VT_FUZZ_NAME << ")";
}

}  // namespace
