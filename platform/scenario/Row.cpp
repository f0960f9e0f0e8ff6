/*
 * Supplies the cell names and the file-and-line prefix, such as "chapter07.tsv:41", that log
 * messages about a row are built from.
 */
#include "scenario/Row.hpp"

#include <fmt/format.h>

namespace vt::scenario {

std::string_view ArgName(Arg arg) {
    static constexpr std::array<std::string_view, 6> names{"Arg1", "Arg2", "Arg3",
                                                           "Arg4", "Arg5", "Arg6"};
    return names[static_cast<std::size_t>(arg)];
}

std::string Row::Place() const {
    return fmt::format("{}:{}", file, line);
}

}  // namespace vt::scenario
