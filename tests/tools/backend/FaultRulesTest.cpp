/*
 * Checks how the local backend's deliberate failures are described and chosen, and how its command
 * line is read. JSON text goes through FaultRules::Parse, Match then picks a fault for a method
 * and path, and the tests look at its fields or its Describe text. Rules have state: counts,
 * random draws and elapsed time all affect what Match answers, so the number and order of calls
 * matter, and each test that matches builds its own rules. A single fault can also come from a
 * header text. Input that can't be understood must throw and not be ignored.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "backend/BackendOptions.hpp"
#include "backend/FaultRules.hpp"

namespace vt::backend {
namespace {

TEST(FaultRules, TheFirstAdmittingRuleAppliesWithItsCounters) {
    FaultRules rules = FaultRules::Parse(R"({"seed":7,"rules":[
        {"method":"POST","path":"/Client/UpdateUserData","after":1,"times":2,"status":429,"retryAfter":1},
        {"path":"/Client/*","status":503}]})");
    std::vector<std::string> seen;
    // The first rule lets one call pass, so call 1 falls through to the second rule and gets 503.
    // Calls 2 and 3 use up its two times with 429, and calls 4 and 5 fall through again.
    for (int i = 0; i < 5; ++i) {
        const auto fault = rules.Match("POST", "/Client/UpdateUserData");
        seen.push_back(fault ? fault->Describe() : "none");
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"status=503", "status=429;retryAfter=1.000000",
                                              "status=429;retryAfter=1.000000", "status=503",
                                              "status=503"}));
    EXPECT_FALSE(rules.Match("GET", "/_backend/health").has_value());
    // The first rule is for POST on another path. The second names no method, so it admits GET as
    // well.
    EXPECT_EQ(rules.Match("GET", "/Client/GetUserData")->status, 503);
}

TEST(FaultRules, AProbabilityIsDrawnFromTheSeed) {
    // Builds new rules for each count, so the draws start again from the seed; one shared object
    // would go on from where the last count stopped.
    const auto count = [](unsigned seed) {
        FaultRules rules =
            FaultRules::Parse(R"({"seed":)" + std::to_string(seed) +
                              R"(,"rules":[{"path":"*","probability":0.25,"drop":true}]})");
        int hits = 0;
        for (int i = 0; i < 1000; ++i) {
            hits += rules.Match("GET", "/x").has_value() ? 1 : 0;
        }
        return hits;
    };
    EXPECT_EQ(count(3), count(3));
    // At 0.25, 1000 draws give 250 hits on average with a standard deviation of about 14, so the
    // limits of 180 and 320 lie some five deviations away.
    EXPECT_GT(count(3), 180);
    EXPECT_LT(count(3), 320);
}

TEST(FaultRules, HeaderFormsAndBadInput) {
    const Fault fault = Fault::ParseHeader("delay=1500;drop");
    EXPECT_EQ(fault.delayMs, 1500);
    EXPECT_TRUE(fault.drop);
    // Describe writes retryAfter with six decimals, so 2 comes back as 2.000000, and comparisons
    // of its text must allow for that.
    EXPECT_EQ(Fault::ParseHeader("status=503;retryAfter=2").Describe(),
              "status=503;retryAfter=2.000000");
    EXPECT_EQ(Fault::ParseHeader("short=10").shortTo, 10u);
    EXPECT_TRUE(Fault::ParseHeader("garbage").garbage);
    // A value that is no number, an unknown word, and a name whose value is missing.
    for (const char* bad : {"status=abc", "explode", "delay="}) {
        EXPECT_THROW((void)Fault::ParseHeader(bad), FaultRulesError) << bad;
    }
    // Broken JSON, valid JSON whose top level is not an object, and a status of the wrong type
    // must all end in the same exception type, so a caller has one to catch.
    for (const char* bad : {"[", "[]", R"({"rules":[{"status":"x"}]})"}) {
        EXPECT_THROW((void)FaultRules::Parse(bad), FaultRulesError) << bad;
    }
}

TEST(FaultRules, ARuleThatWouldInjectNothingOrNonsenseIsRefused) {
    // A misspelt member must not turn into a rule that matches and injects nothing.
    const char* bad[] = {
        R"({"rules":[{"path":"/Client/*","statsu":503}]})",
        R"({"rules":[{"path":"/Client/*","status":503,"tims":1}]})",
        R"({"rules":[{"status":42}]})",
        R"({"rules":[{"status":503.5}]})",
        R"({"rules":[{"delay":-5}]})",
        R"({"rules":[{"truncate":-1}]})",
        R"({"rules":[{"probability":1.5}]})",
        R"({"rules":[{"forMs":"soon"}]})",
        R"({"rules":{"path":"*"}})",
        R"({"rules":["drop"]})",
    };
    // Besides the misspelt members, the list holds a status outside the HTTP range, a fractional
    // status, negative amounts, a probability above 1 and values of the wrong JSON type.
    for (const char* text : bad) {
        EXPECT_THROW((void)FaultRules::Parse(text), FaultRulesError) << text;
    }
    try {
        (void)FaultRules::Parse(R"({"rules":[{"path":"/x","statsu":503}]})");
    } catch (const FaultRulesError& error) {
        // The message must name the unknown member, so that whoever wrote the rules can find it.
        EXPECT_NE(std::string(error.what()).find("statsu"), std::string::npos) << error.what();
    }
    // Names the members together, several of them at zero or false, to show that the checks above
    // refuse bad values and not the low end of the range.
    EXPECT_NO_THROW((void)FaultRules::Parse(
        R"({"seed":1,"rules":[{"method":"GET","path":"/x","after":0,"times":1,"probability":0.5,
            "forMs":10,"delay":0,"status":503,"retryAfter":0.5,"drop":false,"truncate":0,"short":0,
            "garbage":false}]})"));
    // Fractions of a second are allowed here. 0.5 has an exact binary form, so comparing for
    // equality is sound.
    EXPECT_EQ(Fault::ParseHeader("status=429;retryAfter=0.5").retryAfter, 0.5);
}

TEST(FaultRules, AnOutageEndsAfterItsTime) {
    FaultRules rules =
        FaultRules::Parse(R"({"rules":[{"path":"/Client/*","forMs":150,"drop":true}]})");
    EXPECT_TRUE(rules.Match("POST", "/Client/GetUserData").has_value());
    // The outage lasts 150 ms, so sleeping 200 ms leaves 50 ms to spare before the second call,
    // which must find no fault.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(rules.Match("POST", "/Client/GetUserData").has_value());
}

TEST(FaultRules, PathGlobs) {
    EXPECT_TRUE(PathMatches("/Client/*", "/Client/GetUserData"));
    EXPECT_TRUE(PathMatches("*", "/anything"));
    // A star may stand in the middle, with the text after it still having to match.
    EXPECT_TRUE(PathMatches("/a/*/c", "/a/b/c"));
    EXPECT_FALSE(PathMatches("/Client/*", "/2/files/download"));
    // Without a star the whole path must be equal; a common beginning is not enough.
    EXPECT_FALSE(PathMatches("/Client/Get", "/Client/GetUserData"));
}

TEST(BackendOptions, CommandLine) {
    const BackendOptions options = BackendOptions::Parse(
        {"--host", "127.0.0.1", "--port", "0", "--port-file", "p", "--db", ":memory:", "--control",
         "--user-data-rate", "20/1s", "--threads", "4", "--title", "T"});
    EXPECT_TRUE(options.control);
    EXPECT_EQ(options.userDataRate.count, 20);
    EXPECT_EQ(options.userDataRate.window, std::chrono::milliseconds(1000));
    EXPECT_EQ(options.threads, 4);
    EXPECT_EQ(options.title, "T");
    // The window carries its unit: 1s above becomes 1000 ms, and 500ms is taken as it stands.
    EXPECT_EQ(BackendOptions::ParseRate("5/500ms").window, std::chrono::milliseconds(500));
    // In turn: a missing value, a port above 65535, an unknown option, a rate without its window,
    // and no threads at all.
    for (const std::vector<std::string>& bad : {std::vector<std::string>{"--port"},
                                                {"--port", "70000"},
                                                {"--frobnicate"},
                                                {"--user-data-rate", "10"},
                                                {"--threads", "0"}}) {
        EXPECT_THROW((void)BackendOptions::Parse(bad), OptionsError);
    }
}

}  // namespace
}  // namespace vt::backend
