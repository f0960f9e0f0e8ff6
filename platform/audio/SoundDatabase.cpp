/*
 * Reads the text of a sounds file into a SoundDatabase and finds its sounds by name. FromJson
 * gives up on the whole file only when the root has no text "name"; below that level it skips an
 * unnamed sound and replaces unusable optional fields with defaults.
 */
#include "audio/SoundDatabase.hpp"

#include <nlohmann/json.hpp>

#include "log/Log.hpp"

namespace vt::audio {

std::optional<SoundDatabase> SoundDatabase::FromJson(std::string_view text, std::string_view file) {
    // The last argument turns exceptions off, so broken text gives a discarded value that the next
    // test catches.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object() || !root.contains("name") || !root["name"].is_string()) {
        log::Warning("{}: expected an object with a \"name\"; the sound database is empty", file);
        return std::nullopt;
    }
    const std::string name = root["name"].get<std::string>();
    // A missing or non-text "output" falls back to the name: {"name": "SE"} plays through the
    // group "SE".
    std::string output = root.contains("output") && root["output"].is_string() ? root["output"].get<std::string>()
                                                                               : name;
    std::vector<SoundEntry> sounds;
    const auto list = root.find("sounds");
    if (list != root.end() && list->is_array()) {
        for (const auto& item : *list) {
            if (!item.is_object() || !item.contains("name") || !item["name"].is_string()) {
                log::Warning("{}: a sound without a \"name\" is skipped", file);
                continue;
            }
            SoundEntry entry;
            entry.name = item["name"].get<std::string>();
            if (const auto clips = item.find("clips"); clips != item.end() && clips->is_array()) {
                for (const auto& clip : *clips) {
                    if (clip.is_string()) {
                        entry.clips.push_back(clip.get<std::string>());
                    }
                }
            }
            // The entry is kept, so Find still knows the sound and a caller can tell it from an
            // unknown one.
            if (entry.clips.empty()) {
                log::Warning("{}: sound '{}' has no clips; it plays nothing", file, entry.name);
            }
            const auto volume = item.find("volume");
            entry.volume = volume != item.end() && volume->is_number() ? volume->get<float>() : 1.0F;
            const auto loop = item.find("loop");
            entry.loop = loop != item.end() && loop->is_boolean() && loop->get<bool>();
            sounds.push_back(std::move(entry));
        }
    }
    return SoundDatabase(name, std::move(output), std::move(sounds));
}

// Searches in file order, so the first of two entries with the same name wins. The pointer goes
// into _sounds and must not outlive the database.
const SoundEntry* SoundDatabase::Find(std::string_view sound) const {
    for (const SoundEntry& entry : _sounds) {
        if (entry.name == sound) {
            return &entry;
        }
    }
    return nullptr;
}

}  // namespace vt::audio
