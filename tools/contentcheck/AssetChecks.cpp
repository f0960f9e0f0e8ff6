// The files around the story: month pictures, sound databases, the mixer, the
// packing rules, the licence text and the text table.
#include <fmt/format.h>
#include <utf8cpp/utf8.h>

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

bool HasAsset(const ContentSet& set, std::string_view key) {
    for (const auto& file : set.buildFiles) {
        if (file.substr(0, file.rfind('.')) == key) {
            return true;
        }
    }
    return false;
}

bool Claimed(const Json& prefixes, const std::string& file) {
    for (const auto& prefix : prefixes) {
        const std::string p = prefix.is_string() ? prefix.get<std::string>() : std::string();
        if (!p.empty() && (file == p || (p.back() == '/' && file.starts_with(p)))) {
            return true;
        }
    }
    return false;
}

void CheckSounds(const ContentSet& set, const std::string& file, std::initializer_list<std::string_view> names,
                 Faults& faults) {
    const auto json = set.Json(file, faults);
    if (!json) {
        return;
    }
    std::set<std::string> present;
    for (const auto& sound : Member(*json, "sounds")) {
        const std::string name = TextOf(sound, "name");
        const std::string clip = TextOf(sound, "clip");
        present.insert(name);
        if (!set.options.skipGeneratedAssets && !HasAsset(set, clip)) {
            faults.Add(file, LineOf(*set.Text(file), "\"" + clip + "\""),
                       fmt::format("{} plays {}, which the build does not hold", name, clip));
        }
    }
    for (const auto name : names) {
        if (!present.contains(std::string(name))) {
            faults.Add(file, 0, fmt::format("the game asks for the sound {}", name));
        }
    }
}

}  // namespace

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
        if (list.size() != 24 || names.size() != 24) {
            faults.Add("data/MonthSpritesData.json", 0,
                       fmt::format("needs 24 months with distinct names (12 per language), has {}", list.size()));
        }
    }
    CheckSounds(set, "audio/BGM.sounds.json", {"Daily", "Endroll", "Title"}, faults);
    CheckSounds(set, "audio/SE.sounds.json", {"door", "stair_up", "stair_down", "rain"}, faults);
    CheckSounds(set, "audio/AMBIENCE.sounds.json", {"rain"}, faults);
    if (const auto mixer = set.Json("audio/mixer.json", faults)) {
        std::set<std::string> parameters;
        for (const auto& group : Member(*mixer, "groups")) {
            parameters.insert(TextOf(group, "parameter"));
        }
        for (const char* parameter : {"MasterVolume", "BgmVolume", "SeVolume", "AmbienceVolume"}) {
            if (!parameters.contains(parameter)) {
                faults.Add("audio/mixer.json", 0, fmt::format("the mixer does not expose {}", parameter));
            }
        }
    }
    if (const auto pack = set.Json("pack.json", faults)) {
        const Json local = Member(*pack, "local");
        const Json exclude = Member(*pack, "exclude");
        for (const auto& file : set.buildFiles) {
            if (Claimed(local, file) || Claimed(exclude, file) || file == "pack.json") {
                continue;
            }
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
            if (!HasAsset(set, std::string(font).substr(0, std::string(font).rfind('.')))) {
                faults.Add("fonts.json", 0, fmt::format("{} is not in the build", font));
            }
        }
    }
}

void CheckTextTable(const ContentSet& set, Faults& faults) {
    const std::string file = "text/Localize.csv";
    const std::string* text = set.Text(file);
    if (!text) {
        faults.Add(file, 0, "missing");
        return;
    }
    if (text->starts_with("\xEF\xBB\xBF")) {
        faults.Add(file, 1, "starts with a byte-order mark");
    }
    if (text->find('\r') != std::string::npos) {
        faults.Add(file, LineOf(*text, "\r"), "holds a carriage return (every CRLF adds an empty row)");
    }
    if (!utf8::is_valid(text->begin(), text->end())) {
        faults.Add(file, 0, "is not valid UTF-8");
        return;
    }
    std::istringstream lines(*text);
    std::string line;
    std::size_t number = 0;
    std::set<LocalizeKey> seen;
    while (std::getline(lines, line)) {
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
        if (!seen.insert(*key).second) {
            faults.Add(file, number, fmt::format("{} appears twice", cells[0]));
        }
        if (cells.size() != 3 || cells[1].empty() || cells[2].empty()) {
            faults.Add(file, number,
                       fmt::format("{} needs exactly a Japanese and an English text (a comma is written ¥)",
                                   cells[0]));
            continue;
        }
        const bool takesValue = *key == LocalizeKey::AskToSave || *key == LocalizeKey::AskToLoad ||
                                *key == LocalizeKey::AskToDownload;
        for (std::size_t i = 1; i < 3; ++i) {
            if ((cells[i].find("${value}") != std::string::npos) != takesValue) {
                faults.Add(file, number,
                           takesValue ? cells[0] + " must show ${value}" : cells[0] + " takes no ${value}");
            }
            if (*key == LocalizeKey::DefaultPlayerName) {
                std::u16string units;
                utf8::utf8to16(cells[i].begin(), cells[i].end(), std::back_inserter(units));
                if (units.empty() || units.size() > 7) {
                    faults.Add(file, number, "the default name must be 1 to 7 UTF-16 units");
                }
            }
        }
    }
    for (const auto& member : EnumMembers<LocalizeKey>()) {
        if (member.value != LocalizeKey::None && !seen.contains(member.value)) {
            faults.Add(file, 0, fmt::format("no row for {}", member.name));
        }
    }
}

}  // namespace vt::contentcheck
