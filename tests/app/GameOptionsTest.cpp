/*
 * Feeds argument lists to ParseArguments and checks both sides of its answer, the returned options
 * and the error text. A table covers runs that are accepted or refused, and a help request, which
 * returns no options yet is no error, is checked after the loop.
 */
#include <gtest/gtest.h>

#include "app/GameOptions.hpp"

namespace vt::app {
namespace {

TEST(GameOptionsTest, CommandLines) {
    struct Case {
        std::vector<std::string> arguments;
        bool accepted;
        bool headless;
        std::optional<int> frames;
        // Refused rows leave this empty; it is compared only when options came back.
        const char* localFiles;
        bool untilTitle = false;
    };
    const Case cases[] = {
        {{}, true, false, std::nullopt, "shipped"},
        {{"--headless"}, true, true, std::nullopt, "shipped"},
        {{"--headless", "--frames", "120", "--content", "/tmp/local"}, true, true, 120, "/tmp/local"},
        {{"--headless", "--until-title"}, true, true, std::nullopt, "shipped", true},
        {{"--frames", "0"}, false, false, std::nullopt, ""},
        {{"--frames", "12x"}, false, false, std::nullopt, ""},
        {{"--frames"}, false, false, std::nullopt, ""},
        {{"--content"}, false, false, std::nullopt, ""},
        {{"--window"}, false, false, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        std::string error;
        // The last argument is the fallback folder: it comes back as localFiles unless --content
        // replaces it.
        const std::optional<GameOptions> options = ParseArguments(c.arguments, error, "shipped");
        ASSERT_EQ(options.has_value(), c.accepted);
        EXPECT_EQ(error.empty(), c.accepted);
        if (options) {
            EXPECT_EQ(options->headless, c.headless);
            EXPECT_EQ(options->frames, c.frames);
            EXPECT_EQ(options->localFiles, c.localFiles);
            EXPECT_EQ(options->untilTitle, c.untilTitle);
        }
    }
    // Starts non-empty so that the check below proves the parser clears old text.
    std::string error = "old";
    EXPECT_FALSE(ParseArguments({"--help"}, error, "shipped"));
    EXPECT_EQ(error, "");
}

}  // namespace
}  // namespace vt::app
