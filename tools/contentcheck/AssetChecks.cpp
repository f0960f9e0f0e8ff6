// The files around the story: month pictures, sound databases, the mixer, the
// packing rules, the licence text and the text table.
#include <fmt/format.h>
#include <utf8cpp/utf8.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "contentcheck/ContentFiles.hpp"
#include "contentcheck/ContentSet.hpp"
#include "domain/EnumTraits.hpp"
#include "domain/LocalizeKey.hpp"

namespace vt::contentcheck {

namespace {

using Json = nlohmann::ordered_json;

// What the program ships and the licence text must therefore name.
constexpr std::string_view Shipped[] = {
    "SDL2",   "SDL2_image", "libpng",  "libjpeg-turbo", "zlib", "SDL2_ttf", "FreeType",
    "SDL2_mixer", "libogg", "libvorbis", "nlohmann-json", "utfcpp", "spdlog", "fmt",
    "libcurl", "OpenSSL", "libzip", "Dear ImGui", "DejaVu", "IPA"};

// Compares the key with each built file's path minus its last extension, so "fonts/ui-jp" matches
// "fonts/ui-jp.ttf" and would match any other extension as well.
bool HasAsset(const ContentSet& set, std::string_view key) {
    for (const auto& file : set.buildFiles) {
        if (file.substr(0, file.rfind('.')) == key) {
            return true;
        }
    }
    return false;
}

// An entry that ends in '/' claims all files below that folder; any other entry claims just the
// file with exactly that path. So "audio/" claims "audio/mixer.json" while "audio" does not.
// Entries that are empty or no text claim nothing, and the empty test also keeps back() from
// running on an empty string.
bool Claimed(const Json& prefixes, const std::string& file) {
    for (const auto& prefix : prefixes) {
        const std::string p = prefix.is_string() ? prefix.get<std::string>() : std::string();
        if (!p.empty() && (file == p || (p.back() == '/' && file.starts_with(p)))) {
            return true;
        }
    }
    return false;
}

// Names the keys of an object that its reader does not read: a key spelled
// another way is silently ignored by the game (and its value lost).
void CheckKeys(const Json& json, std::initializer_list<std::string_view> known, const std::string& file,
               std::string_view what, Faults& faults) {
    for (const auto& [key, value] : json.items()) {
        if (std::find(known.begin(), known.end(), key) == known.end()) {
            faults.Add(file, 0, fmt::format("{} has \"{}\", which the game does not read", what, key));
        }
    }
}

// The mixer's groups as the audio system reads them: each with a "name", its
// "parent" listed before it (otherwise it hangs from the root and the master
// volume misses it). Returns the group names.
std::set<std::string> CheckMixer(const ContentSet& set, Faults& faults) {
    const std::string file = "audio/mixer.json";
    // Stays empty when the mixer cannot be used. CheckSounds takes an empty set as "unknown" and
    // skips its group test, so one broken mixer does not add a fault for each database.
    std::set<std::string> groups;
    const auto mixer = set.Json(file, faults);
    if (!mixer) {
        return groups;
    }
    if (!mixer->is_object() || !Member(*mixer, "groups").is_array() || Member(*mixer, "groups").empty()) {
        faults.Add(file, 0, "expected an object with a list of \"groups\"");
        return groups;
    }
    std::set<std::string> parameters;
    for (const auto& group : Member(*mixer, "groups")) {
        const std::string name = TextOf(group, "name");
        if (name.empty()) {
            faults.Add(file, 0, "a group without a \"name\"");
            continue;
        }
        CheckKeys(group, {"name", "parent", "parameter", "decibel"}, file, fmt::format("group {}", name), faults);
        const std::string parent = TextOf(group, "parent");
        // Tested before the group's own name goes into the set, so a group that names itself as
        // parent is reported, as is one listed ahead of its parent.
        if (!parent.empty() && !groups.contains(parent)) {
            faults.Add(file, 0, fmt::format("group {}: its parent {} is not listed before it", name, parent));
        }
        groups.insert(name);
        parameters.insert(TextOf(group, "parameter"));
    }
    // Runs after the loop because it does not matter which group exposes a volume, just that one
    // of them does.
    for (const char* parameter : {"MasterVolume", "BgmVolume", "SeVolume", "AmbienceVolume"}) {
        if (!parameters.contains(parameter)) {
            faults.Add(file, 0, fmt::format("the mixer does not expose {}", parameter));
        }
    }
    return groups;
}

// A sound database as the audio system reads it: an object with its "name"
// (the database's own), the "output" group, and "sounds", each with a "name"
// and a list of "clips" (the first one plays). A database the game cannot
// read is empty, and none of its sounds play.
void CheckSounds(const ContentSet& set, std::string_view database, const std::set<std::string>& groups,
                 std::initializer_list<std::string_view> names, Faults& faults) {
    const std::string file = fmt::format("audio/{}.sounds.json", database);
    const auto json = set.Json(file, faults);
    if (!json) {
        return;
    }
    // With the wrong name the game would see no sounds at all, so checking the entries would add
    // nothing.
    if (!json->is_object() || TextOf(*json, "name") != database) {
        faults.Add(file, 0, fmt::format("expected an object with the \"name\" {}; the game reads it as empty",
                                        database));
        return;
    }
    CheckKeys(*json, {"name", "output", "sounds"}, file, "the database", faults);
    // Without an "output" the database plays through the group that has its own name: "SE" needs a
    // mixer group SE.
    const std::string output = json->contains("output") ? TextOf(*json, "output") : std::string(database);
    if (!groups.empty() && !groups.contains(output)) {
        faults.Add(file, 0, fmt::format("plays through the group {}, which the mixer does not have", output));
    }
    std::set<std::string> present;
    for (const auto& sound : Member(*json, "sounds")) {
        const std::string name = TextOf(sound, "name");
        if (name.empty()) {
            faults.Add(file, 0, "a sound without a \"name\"");
            continue;
        }
        // Recorded before the clips are checked, so a required sound with bad clips is reported
        // for its clips and not also as missing.
        present.insert(name);
        CheckKeys(sound, {"name", "clips", "volume", "loop"}, file, fmt::format("sound {}", name), faults);
        const Json& clips = Member(sound, "clips");
        // The first clip must be a text because it is the one that plays. A later clip that is no
        // text goes on to the loop below as an empty key.
        if (!clips.is_array() || clips.empty() || !clips.front().is_string()) {
            faults.Add(file, 0, fmt::format("sound {} has no \"clips\"; it plays nothing", name));
            continue;
        }
        if (sound.contains("volume") && !sound["volume"].is_number()) {
            faults.Add(file, 0, fmt::format("sound {}: \"volume\" is no number", name));
        }
        if (sound.contains("loop") && !sound["loop"].is_boolean()) {
            faults.Add(file, 0, fmt::format("sound {}: \"loop\" is neither true nor false", name));
        }
        for (const auto& clip : clips) {
            const std::string key = clip.is_string() ? clip.get<std::string>() : std::string();
            if (!set.options.skipGeneratedAssets && !HasAsset(set, key)) {
                // The quotes around the key keep the line search for "rain" from stopping at a
                // longer name such as "rain_soft".
                faults.Add(file, LineOf(*set.Text(file), "\"" + key + "\""),
                           fmt::format("{} plays {}, which the build does not hold", name, key));
            }
        }
    }
    for (const auto name : names) {
        if (!present.contains(std::string(name))) {
            faults.Add(file, 0, fmt::format("the game asks for the sound {}", name));
        }
    }
}

}  // namespace

// Each block stands on its own, so a file that cannot be read skips its block and the others still
// run. The mixer must be checked before the sound databases, which need its group names. With
// skipGeneratedAssets set, the tests for built pictures, clips and fonts are left out, while the
// JSON and the licence text are still checked.
void CheckAssets(const ContentSet& set, Faults& faults) {
    if (const auto months = set.Json("data/MonthSpritesData.json", faults)) {
        const auto list = Member(*months, "monthSpriteList");
        std::set<std::string> names;
        for (const auto& entry : list) {
            const std::string image = TextOf(entry, "image");
            names.insert(TextOf(entry, "monthsName"));
            if (!set.options.skipGeneratedAssets && !HasAsset(set, image)) {
                faults.Add("data/MonthSpritesData.json", 0, fmt::format("the picture {} is not built", image));
            }
        }
        // Both counts are needed: 24 entries with one name used twice leave 23 in the set and
        // fail, and so do 25 entries with 24 different names.
        if (list.size() != 24 || names.size() != 24) {
            faults.Add("data/MonthSpritesData.json", 0,
                       fmt::format("needs 24 months with distinct names (12 per language), has {}", list.size()));
        }
    }
    const std::set<std::string> groups = CheckMixer(set, faults);
    CheckSounds(set, "BGM", groups, {"Daily", "Endroll", "Title"}, faults);
    CheckSounds(set, "General", groups, {}, faults);
    CheckSounds(set, "SE", groups, {"door", "stair_up", "stair_down", "rain"}, faults);
    CheckSounds(set, "AMBIENCE", groups, {"rain"}, faults);
    if (const auto pack = set.Json("pack.json", faults)) {
        const Json local = Member(*pack, "local");
        const Json exclude = Member(*pack, "exclude");
        for (const auto& file : set.buildFiles) {
            // A file that is local or excluded needs no bundle, and neither does pack.json itself.
            if (Claimed(local, file) || Claimed(exclude, file) || file == "pack.json") {
                continue;
            }
            // Just a count of zero is a fault; a file that two bundles claim counts 2 and passes.
            int bundles = 0;
            for (const auto& bundle : Member(*pack, "bundles")) {
                bundles += Claimed(Member(bundle, "include"), file) ? 1 : 0;
            }
            if (bundles == 0) {
                faults.Add("pack.json", 0, fmt::format("{} is in no bundle and not local", file));
            }
        }
    }
    if (const std::string* licences = set.Text("text/licenses.txt")) {
        for (const auto name : Shipped) {
            // The match is exact in case, so "openssl" in the text does not stand for "OpenSSL".
            if (licences->find(name) == std::string::npos) {
                faults.Add("text/licenses.list", 0, fmt::format("the licence text does not name {}", name));
            }
        }
    } else {
        faults.Add("text/licenses.txt", 0, "missing");
    }
    if (!set.options.skipGeneratedAssets) {
        for (const char* font : {"fonts/ui-latin.ttf", "fonts/ui-jp.ttf", "fonts/fallback-latin.ttf",
                                 "fonts/fallback-jp.ttf"}) {
            // The extension is cut off because HasAsset compares without it: "fonts/ui-jp.ttf" is
            // looked up as "fonts/ui-jp".
            if (!HasAsset(set, std::string(font).substr(0, std::string(font).rfind('.')))) {
                faults.Add("fonts.json", 0, fmt::format("{} is not in the build", font));
            }
        }
    }
}

// Checks the file as a whole first, then row by row, and at the end looks for keys that have no
// row. Most faults let the check go on, so one run lists as many as it can.
void CheckTextTable(const ContentSet& set, Faults& faults) {
    const std::string file = "text/Localize.csv";
    const std::string* text = set.Text(file);
    if (!text) {
        faults.Add(file, 0, "missing");
        return;
    }
    // Does not stop the check, so the header comparison below fails too, as the mark is part of
    // the first line. The same happens with a CRLF header, since getline leaves the carriage
    // return in the line.
    if (text->starts_with("\xEF\xBB\xBF")) {
        faults.Add(file, 1, "starts with a byte-order mark");
    }
    if (text->find('\r') != std::string::npos) {
        faults.Add(file, LineOf(*text, "\r"), "holds a carriage return (every CRLF adds an empty row)");
    }
    // Stops here because utf8to16, used for the default name below, throws on invalid UTF-8.
    // Splitting at commas later cannot break a character, as a comma byte never occurs inside a
    // multi-byte sequence.
    if (!utf8::is_valid(text->begin(), text->end())) {
        faults.Add(file, 0, "is not valid UTF-8");
        return;
    }
    std::istringstream lines(*text);
    std::string line;
    std::size_t number = 0;
    std::set<LocalizeKey> seen;
    while (std::getline(lines, line)) {
        // Counts from 1 with the header included, so the number matches what an editor shows.
        ++number;
        if (number == 1) {
            if (line != "Key,Japanese,English") {
                faults.Add(file, 1, "the header must be Key,Japanese,English");
            }
            continue;
        }
        std::vector<std::string> cells;
        std::stringstream row(line);
        std::string cell;
        // A plain split with no quoting, which is why a text cannot hold a comma. getline yields
        // no cell after a final comma, so "Key,A," gives two cells and fails the size test below,
        // and an empty line gives none.
        while (std::getline(row, cell, ',')) {
            cells.push_back(cell);
        }
        if (cells.empty()) {
            faults.Add(file, number, "an empty row (it is read as the key None)");
            continue;
        }
        const auto key = EnumFromName<LocalizeKey>(cells[0]);
        if (!key || *key == LocalizeKey::None) {
            faults.Add(file, number, fmt::format("{} is no text key", cells[0]));
            continue;
        }
        // A repeated key is reported and its texts are still checked. The key is recorded before
        // the cells are tested, so a row with a missing text is not reported a second time at the
        // end as having no row.
        if (!seen.insert(*key).second) {
            faults.Add(file, number, fmt::format("{} appears twice", cells[0]));
        }
        if (cells.size() != 3 || cells[1].empty() || cells[2].empty()) {
            faults.Add(file, number,
                       fmt::format("{} needs exactly a Japanese and an English text (a comma is written ¥)",
                                   cells[0]));
            continue;
        }
        // The keys whose texts must show the placeholder. A new key that needs ${value} has to be
        // added here, or its row is reported for containing it.
        const bool takesValue = *key == LocalizeKey::AskToSave || *key == LocalizeKey::AskToLoad ||
                                *key == LocalizeKey::AskToDownload || *key == LocalizeKey::AdvertSecondsLeft;
        for (std::size_t i = 1; i < 3; ++i) {
            // Faults both ways: a text that lacks the placeholder it needs, and one that has it
            // where none is taken. Cells 1 and 2 are the Japanese and the English text, each
            // tested by itself.
            if ((cells[i].find("${value}") != std::string::npos) != takesValue) {
                faults.Add(file, number,
                           takesValue ? cells[0] + " must show ${value}" : cells[0] + " takes no ${value}");
            }
            if (*key == LocalizeKey::DefaultPlayerName) {
                std::u16string units;
                utf8::utf8to16(cells[i].begin(), cells[i].end(), std::back_inserter(units));
                // The length is in UTF-16 units, not characters: "é" counts 1, but an emoji
                // outside the basic plane counts 2, so four of those make 8 and fail.
                if (units.empty() || units.size() > 7) {
                    faults.Add(file, number, "the default name must be 1 to 7 UTF-16 units");
                }
            }
        }
    }
    // None is left out because a row for it is refused above.
    for (const auto& member : EnumMembers<LocalizeKey>()) {
        if (member.value != LocalizeKey::None && !seen.contains(member.value)) {
            faults.Add(file, 0, fmt::format("no row for {}", member.name));
        }
    }
}

}  // namespace vt::contentcheck
