/*
 * Fixes the JSON form of the outgoing message records and the sign-in data. Each record is
 * compared with a literal text, which pins key names and member order, and most are also read
 * back. The reading cases show which records accept null and what absent members become.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/json/MessageForms.hpp"

namespace vt::json {
namespace {

TEST(MessageForms, EmbedsAreWrittenWithTheWebhookKeysInOrder) {
    // The colour is written as a decimal number: 0xFF0000 is 255 * 65536 = 16711680.
    const DiscordEmbed report{"Bug", "It \"broke\"", 0xFF0000,
                              DiscordEmbed::Image{"attachment://a.jpg"}};
    const std::string text = R"({"title":"Bug","description":"It \"broke\"","color":16711680,)"
                             R"("image":{"url":"attachment://a.jpg"}})";
    EXPECT_EQ(EncodeText(report), text);
    EXPECT_EQ(DecodeText<DiscordEmbed>(text), report);
    // A missing image is written as null; its key is not left out.
    EXPECT_EQ(EncodeText(DiscordEmbed{"t", "d", 1, std::nullopt}),
              R"({"title":"t","description":"d","color":1,"image":null})");
}

TEST(MessageForms, TheMessageIsAMapFromTextToAListOfEmbeds) {
    // One key, "embeds", maps to a list of two records. The second shows that empty text and
    // colour 0 are still written.
    const std::map<std::string, std::vector<DiscordEmbedContent>> message = {
        {"embeds", {{"line 1\nline 2", 255}, {"", 0}}}};
    EXPECT_EQ(EncodeText(message), R"({"embeds":[{"description":"line 1\nline 2","color":255},)"
                                   R"({"description":"","color":0}]})");
}

TEST(MessageForms, AbsentMembersReadAsZeroValues) {
    EXPECT_EQ(DecodeText<DiscordEmbed>(R"({"color":3})"), (DiscordEmbed{"", "", 3, std::nullopt}));
    // A null embed reads as a default one, whereas null sign-in data is an error.
    EXPECT_EQ(DecodeText<DiscordEmbed>("null"), DiscordEmbed{});
    EXPECT_EQ(DecodeText<DiscordEmbedContent>("{}"), DiscordEmbedContent{});
}

TEST(MessageForms, SigninDataIsAValueType) {
    const PlayFabSigninData data{"name", "", "secret", false};
    const std::string text =
        R"({"UserName":"name","Email":"","Password":"secret","IsVerified":false})";
    EXPECT_EQ(EncodeText(data), text);
    EXPECT_EQ(DecodeText<PlayFabSigninData>(text), data);
    // Members absent from the text become empty strings here, not errors.
    EXPECT_EQ(DecodeText<PlayFabSigninData>(R"({"IsVerified":true})"),
              (PlayFabSigninData{"", "", "", true}));
    EXPECT_THROW(DecodeText<PlayFabSigninData>("null"), JsonValueTypeNullError);
}

}  // namespace
}  // namespace vt::json
