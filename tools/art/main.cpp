// vt-art --out <build> [--content <content>]: draws every picture of the game
// into the build folder (the rooms from the content folder's plans).
#include <iostream>
#include <string>

#include "art/ArtBook.hpp"

int main(int argc, char** argv) {
    std::filesystem::path out;
    std::filesystem::path content = "content";
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--out") {
            out = argv[i + 1];
        } else if (option == "--content") {
            content = argv[i + 1];
        }
    }
    if (out.empty()) {
        std::cerr << "usage: vt-art --out <build> [--content <content>]\n";
        return 2;
    }
    try {
        vt::art::DrawAll(out, content);
        vt::art::ReleaseFontCaches();
    } catch (const std::exception& error) {
        std::cerr << "vt-art: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
