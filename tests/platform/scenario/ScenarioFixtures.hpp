#pragma once
// Small pieces shared by the scenario's player tests: golden transcripts, a
// command made of a function, and the sheet most fixtures play with.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "scenario/ICommand.hpp"
#include "scenario/ICommandHost.hpp"

namespace vt::scenario::testing {

inline const char* const Sheet =
    "Name\tType\tDefault\n"
    "hp\tint\t100\n"
    "player_name\tstring\tTaro\n"
    "weather\tstring\tSunny\n"
    "met_ebisu\tbool\tfalse\n"
    "count\tint\t0\n";

// Compares with golden/<name>.txt; VT_UPDATE_GOLDEN=1 rewrites the file instead.
inline void ExpectGolden(const std::string& name, const std::string& actual) {
    const auto path = std::filesystem::path(VT_SCENARIO_TEST_DIR) / "golden" / (name + ".txt");
    const char* update = std::getenv("VT_UPDATE_GOLDEN");
    if (update != nullptr && std::string(update) == "1") {
        std::ofstream(path, std::ios::binary) << actual;
        return;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "no golden transcript " << path
                    << "; run with VT_UPDATE_GOLDEN=1 and review it";
    std::ostringstream expected;
    expected << in.rdbuf();
    EXPECT_EQ(actual, expected.str()) << "golden " << name;
}

class FunctionCommand final : public ICommand {
public:
    explicit FunctionCommand(std::function<void(ICommandHost&)> run) : _run(std::move(run)) {}
    void Execute(ICommandHost& host) override { _run(host); }

private:
    std::function<void(ICommandHost&)> _run;
};

}  // namespace vt::scenario::testing
