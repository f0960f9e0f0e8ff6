// vt-savecheck: checks every save slot of a data folder.
//
//   vt-savecheck DATA_DIR
//
// Prints one line per slot (empty, whole or torn, with the reasons) and the
// files interrupted writes left over. Exit status 0 when no slot is torn, 1
// when one is, 2 on a wrong command line. The folder is only read.
#include <cstdio>
#include <filesystem>
#include <string>

#include "savecheck/SaveCheck.hpp"
#include "sdl/ImageCodec.hpp"

int main(int argc, char** argv) {
    if (argc != 2 || std::string(argv[1]) == "--help") {
        std::fputs("usage: vt-savecheck DATA_DIR\n", argc == 2 ? stdout : stderr);
        return argc == 2 ? 0 : 2;
    }
    const std::filesystem::path data = argv[1];
    std::error_code error;
    if (!std::filesystem::is_directory(data, error)) {
        std::fprintf(stderr, "vt-savecheck: %s is no folder\n", data.c_str());
        return 2;
    }
    const vt::sdl::ImageCodec codec;
    const vt::savecheck::FolderReport report = vt::savecheck::Check(data, &codec);
    std::fputs(vt::savecheck::Describe(report).c_str(), stdout);
    return report.AnyTorn() ? 1 : 0;
}
