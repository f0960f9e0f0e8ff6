#pragma once
// The command line of a golden-image tool: options that take a value
// ("--content DIR", "--screenshot out.png") and switches ("--software",
// "--play"). Anything else, or an option without its value, makes the line
// wrong: the tool then prints its usage and ends with 2.

#include <algorithm>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace vt::shot {

class ShotArguments {
public:
    ShotArguments(int argc, char** argv, std::initializer_list<std::string_view> valued,
                  std::initializer_list<std::string_view> switches) {
        const auto known = [](std::initializer_list<std::string_view> list, std::string_view arg) {
            return std::find(list.begin(), list.end(), arg) != list.end();
        };
        for (int i = 1; i < argc && _ok; ++i) {
            const std::string arg = argv[i];
            if (known(valued, arg) && i + 1 < argc) {
                _values[arg] = argv[++i];
            } else if (known(switches, arg)) {
                _switches.insert(arg);
            } else {
                _ok = false;
            }
        }
    }

    // Every argument was known and every option had its value.
    bool Ok() const { return _ok; }
    // The value given to an option, else `fallback`.
    std::string Value(const std::string& option, std::string fallback = {}) const {
        const auto found = _values.find(option);
        return found == _values.end() ? fallback : found->second;
    }
    bool Has(const std::string& option) const { return _values.count(option) > 0 || _switches.count(option) > 0; }

private:
    bool _ok = true;
    std::map<std::string, std::string> _values;
    std::set<std::string> _switches;
};

}  // namespace vt::shot
