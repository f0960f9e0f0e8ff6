// The real program, headless, as scripts/play and the benchmark run it.
#include <gtest/gtest.h>

#include "GameWorld.hpp"

namespace vt::e2e {
namespace {

TEST(ProgramTest, AnswersItsCommandLine) {
    struct Case {
        // One string holds the whole command line, so a row can carry several options at once.
        const char* arguments;
        // In these rows 0 goes with a request answered, 2 with arguments refused and 1 with
        // content that is not found.
        int status;
        // A fragment looked for anywhere in the output, so a row need not quote the whole message.
        const char* printed;
    };
    const Case cases[] = {
        {"--help", 0, "usage: vantorel"},
        {"--frames none", 2, "--frames needs a whole number"},
        {"--fullscreen", 2, "unknown or incomplete argument \"--fullscreen\""},
        {"--headless --frames 5 --content /nonexistent/vantorel", 1, "The program's files are not at /nonexistent"},
    };
    GameWorld world;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const GameWorld::Outcome run = world.RunProgram(c.arguments);
        EXPECT_EQ(run.status, c.status) << run.printed;
        EXPECT_NE(run.printed.find(c.printed), std::string::npos) << run.printed;
    }
}

}  // namespace
}  // namespace vt::e2e
