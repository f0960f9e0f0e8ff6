#pragma once
// A named list of sounds ("BGM", "General", "SE", "AMBIENCE") that play through
// one mixer group. Each entry names its clips (the first one plays), a volume
// and whether it loops. audio/<Db>.sounds.json:
//
//   { "name": "SE", "output": "SE",
//     "sounds": [ { "name": "door", "clips": ["audio/se/door"], "volume": 1, "loop": false } ] }

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vt::audio {

struct SoundEntry {
    std::string name;
    std::vector<std::string> clips;
    float volume = 1;
    bool loop = false;
};

class SoundDatabase {
public:
    SoundDatabase(std::string name, std::string output, std::vector<SoundEntry> sounds)
        : _name(std::move(name)), _output(std::move(output)), _sounds(std::move(sounds)) {}
    // The database of a file; nothing (with a warning) when the file is not one.
    // Bad entries are skipped with a warning each.
    static std::optional<SoundDatabase> FromJson(std::string_view text, std::string_view file);

    const std::string& Name() const { return _name; }
    // The mixer group its sounds play through.
    const std::string& OutputGroup() const { return _output; }
    const std::vector<SoundEntry>& Sounds() const { return _sounds; }
    const SoundEntry* Find(std::string_view sound) const;

private:
    std::string _name;
    std::string _output;
    std::vector<SoundEntry> _sounds;
};

}  // namespace vt::audio
