#pragma once
// The game's page in the application store, a setting of the build
// (store.pageUrl), which the boot screen's error popup opens. Bound in the
// project context by the program.

#include <string>

namespace vt {

struct StorePage {
    std::string url;
};

}  // namespace vt
