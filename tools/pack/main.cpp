// vt-pack --content content/build --out DIR [--catalog-path vt-content://local]
//         [--local-out DIR] [--check]
//
// Packs the built content into bundles and the catalog (Packer.hpp). Exits 0
// on success, 1 with the refusal on stderr, 2 for a bad command line.
#include <cstdio>
#include <string>
#include <vector>

#include "pack/Packer.hpp"

// Turns the command line into PackOptions, runs Pack once and prints the counts of what it
// returned. Options are read from left to right, and the first one that is not understood ends the
// run before any packing. A refusal reaches the user as the text of the caught exception.
int main(int argc, char** argv) {
    vt::pack::PackOptions options;
    bool haveContent = false;
    bool haveOut = false;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // An option with a value moves `i` on past it, whatever the value looks like: `--out --check`
    // names a folder `--check`. An option standing last without its value fails every test and
    // lands in the final branch. A repeated option keeps its last value.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--check") {
            options.check = true;
        } else if (argument == "--content" && hasValue) {
            options.content = arguments[++i];
            haveContent = true;
        } else if (argument == "--out" && hasValue) {
            options.out = arguments[++i];
            haveOut = true;
        } else if (argument == "--catalog-path" && hasValue) {
            options.catalogPath = arguments[++i];
        } else if (argument == "--local-out" && hasValue) {
            options.localOut = arguments[++i];
        } else {
            std::fprintf(stderr, "vt-pack: unknown or incomplete option %s\n", argument.c_str());
            return 2;
        }
    }
    // A check writes nothing, so it alone can go without `--out`.
    if (!haveContent || (!haveOut && !options.check)) {
        std::fprintf(stderr,
                     "usage: vt-pack --content DIR --out DIR [--catalog-path P] [--local-out DIR] "
                     "[--check]\n");
        return 2;
    }
    try {
        const vt::pack::PackResult result = vt::pack::Pack(options);
        std::printf("%zu bundles, %zu assets, %zu local files, %zu excluded\n",
                    result.catalog.Bundles().size(), result.catalog.Assets().size(),
                    result.localFiles.size(), result.excludedFiles.size());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vt-pack: %s\n", error.what());
        return 1;
    }
    return 0;
}
