/*
 * Gathers name and value facts in one list and writes them out as report text. Collect fills a
 * fresh object through Add, and ToText walks the list in the order added, so what a caller adds
 * later follows the build and system facts.
 */
#include "console/SystemInformation.hpp"

#include <sys/utsname.h>

#include <thread>
#include <utility>

#include <imgui.h>

namespace vt::console {

SystemInformation SystemInformation::Collect() {
    SystemInformation info;
#ifdef NDEBUG
    info.Add("Build", "Release");
#else
    info.Add("Build", "Debug");
#endif
#if defined(__clang__)
    // Clang defines __GNUC__ as well, so it has to be tested first.
    info.Add("Compiler", "clang " __clang_version__);
#elif defined(__GNUC__)
    info.Add("Compiler", "g++ " __VERSION__);
#endif
    utsname system{};
    // If uname fails, these three facts are simply absent.
    if (uname(&system) == 0) {
        info.Add("Operating system", std::string(system.sysname) + " " + system.release);
        info.Add("Machine", system.machine);
        info.Add("Host name", system.nodename, true);
    }
    // The library may answer 0 here when the count is unknown.
    info.Add("Processors", std::to_string(std::thread::hardware_concurrency()));
    info.Add("Debug console", std::string("Dear ImGui ") + IMGUI_VERSION);
    return info;
}

void SystemInformation::Add(std::string name, std::string value, bool isPrivate) {
    _facts.push_back(Fact{std::move(name), std::move(value), isPrivate});
}

std::string SystemInformation::ToText(bool includePrivate) const {
    std::string text;
    for (const Fact& fact : _facts) {
        if (fact.isPrivate && !includePrivate) {
            continue;
        }
        text += fact.name;
        text += ": ";
        text += fact.value;
        text += '\n';
    }
    return text;
}

}  // namespace vt::console
