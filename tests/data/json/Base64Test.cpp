/*
 * Checks the codec against known pairs in both directions, then with all byte values, and last
 * with malformed texts, which Decode answers with nullopt instead of throwing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/json/Base64.hpp"

namespace vt::json {
namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

TEST(Base64, EncodesTheVectorsOfTheStandard) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(Base64::Encode(Bytes(plain)), encoded);
        EXPECT_EQ(Base64::Decode(encoded), Bytes(plain)) << encoded;
    }
}

TEST(Base64, EveryByteValueRoundTrips) {
    std::vector<std::uint8_t> bytes;
    // Adds one byte per round, so lengths 1 to 256 are tried and all three kinds of padding occur
    // many times.
    for (int i = 0; i < 256; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(255 - i));
        EXPECT_EQ(Base64::Decode(Base64::Encode(bytes)), bytes);
    }
    // The bits 111110 111111 111100 are 62, 63 and 60, giving +, / and 8, with one = as padding.
    EXPECT_EQ(Base64::Encode(std::vector<std::uint8_t>{0xFB, 0xFF}), "+/8=");
}

TEST(Base64, RejectsTextThatIsNotBase64) {
    // Missing, misplaced or surplus padding, white space and the URL-safe letters - and _ are all
    // refused.
    for (const char* text :
         {"Zg", "Zg=", "Z===", "Zm9v\n", "Zm 9", "Zg==Zg==", "=Zg=", "Zm-_", "Zm9vYg=a"}) {
        EXPECT_EQ(Base64::Decode(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace vt::json
