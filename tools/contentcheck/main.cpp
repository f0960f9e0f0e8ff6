// vt-content: the content tool.
//
//   vt-content build <content> [--out <dir>] [--no-art] [--no-sound]
//       writes the build folder (default <content>/build): expanded tables,
//       arrival table and walking meshes from the room plans, licence text,
//       fonts, the generated pictures and sounds, and a copy of every other source.
//   vt-content check <content> [--build <dir>] [--skip-generated]
//       checks every cross-reference of the sources and the build, prints each
//       fault as `file:line: message` and exits 1 when there is any.
//
// Exit codes: 0 fine, 1 faults found, 2 bad usage.
#include <iostream>
#include <string>
#include <vector>

#include "contentcheck/ContentBuild.hpp"
#include "contentcheck/ContentSet.hpp"
#include "contentgame/GameComponents.hpp"
#include "log/Log.hpp"

#if VT_CONTENT_WITH_ART
#include "art/ArtBook.hpp"
#endif
#if VT_CONTENT_WITH_SOUND
#include "sound/SoundBook.hpp"
#endif

namespace {

int Usage() {
    std::cerr << "usage: vt-content build <content> [--out <dir>] [--no-art] [--no-sound]\n"
                 "       vt-content check <content> [--build <dir>] [--skip-generated]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace vt::contentcheck;
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() < 2) {
        return Usage();
    }
    vt::log::SetConsoleEnabled(false);
    const std::string verb = args[0];
    const std::filesystem::path source = args[1];
    std::filesystem::path out = source / "build";
    bool art = true;
    bool sound = true;
    bool skipGenerated = false;
    for (std::size_t i = 2; i < args.size(); ++i) {
        if ((args[i] == "--out" || args[i] == "--build") && i + 1 < args.size()) {
            out = args[++i];
        } else if (args[i] == "--no-art") {
            art = false;
        } else if (args[i] == "--no-sound") {
            sound = false;
        } else if (args[i] == "--skip-generated") {
            skipGenerated = true;
        } else {
            return Usage();
        }
    }
    if (verb == "build") {
        BuildOptions options{source, out, {}, true};
#if VT_CONTENT_WITH_ART
        if (art) {
            options.generators.push_back(vt::art::ArtGenerator());
        }
#endif
#if VT_CONTENT_WITH_SOUND
        if (sound) {
            options.generators.push_back(vt::sound::SoundGenerator());
        }
#endif
        (void)art;
        (void)sound;
        try {
            const Faults faults = BuildContent(options);
#if VT_CONTENT_WITH_ART
            vt::art::ReleaseFontCaches();
#endif
            std::cout << faults.Report();
            return faults.Empty() ? 0 : 1;
        } catch (const std::exception& error) {
            std::cerr << "vt-content build: " << error.what() << "\n";
            return 1;
        }
    }
    if (verb == "check") {
        const Faults faults = CheckContent({source, out, skipGenerated, &RegisterGameComponents});
        std::cout << faults.PendingReport() << faults.Report();
        std::cout << (faults.Empty() ? "content check: no faults\n"
                                     : "content check: " + std::to_string(faults.All().size()) + " faults\n");
        return faults.Empty() ? 0 : 1;
    }
    return Usage();
}
