#pragma once
// Facts about the running game and its device for a bug report: the build, the
// system, the processor count, the screen, and whatever the game adds (its
// version, the language). A fact can be marked private (a device id, a host
// name); a report asks for the facts without private ones, so nothing that
// names the tester's device leaves it.

#include <string>
#include <vector>

namespace vt::console {

class SystemInformation {
public:
    struct Fact {
        std::string name;
        std::string value;
        bool isPrivate = false;
    };

    // The build and the system, gathered now.
    static SystemInformation Collect();

    void Add(std::string name, std::string value, bool isPrivate = false);
    // "name: value" lines, private facts left out unless asked for.
    std::string ToText(bool includePrivate) const;
    const std::vector<Fact>& Facts() const { return _facts; }

private:
    std::vector<Fact> _facts;
};

}  // namespace vt::console
