#pragma once
// The chapters and sheets the presenter tests play, read from the fixture
// folder beside them.

#include <fstream>
#include <sstream>
#include <string>

namespace vt::testing {

inline std::string ReadPresenterFixture(const std::string& name) {
    std::ifstream file(std::string(VT_ADAPTERS_TEST_DIR) + "/presenters/fixtures/" + name,
                       std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace vt::testing
