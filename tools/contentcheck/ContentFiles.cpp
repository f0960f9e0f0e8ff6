/*
 * Gives the content tools their access to files and JSON, with a fixed answer to missing input:
 * reads return no value or an empty result, while a failed write throws. ReadPlans combines the
 * file list and the whole-file read, and hands broken plans to the caller's Faults.
 */
#include "contentcheck/ContentFiles.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace vt::contentcheck {

namespace fs = std::filesystem;

std::optional<std::string> ReadFileText(const fs::path& path) {
    // Binary mode keeps the bytes as they are, which the stamps hashed from this text rely on.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFileText(const fs::path& path, std::string_view text) {
    fs::create_directories(path.parent_path());
    // The temporary lies in the target's own folder, so the rename stays within one file system.
    const fs::path temporary = path.string() + ".tmp";
    {
        // The inner block closes the stream before the rename, as the last bytes may still be in
        // its buffer.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        if (!out) {
            throw std::runtime_error("cannot write " + temporary.string());
        }
    }
    fs::rename(temporary, path);
}

std::vector<std::string> ListFiles(const fs::path& root) {
    std::vector<std::string> files;
    std::error_code error;
    // A missing folder gives an empty list, so a source without `rooms/` simply has no plans.
    if (!fs::is_directory(root, error)) {
        return files;
    }
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const auto name = it->path().filename().string();
        if (!name.empty() && name[0] == '.') {
            if (it->is_directory()) {
                // Skips a dotted folder with all its contents, whose own names may have no dot.
                it.disable_recursion_pending();
            }
            continue;
        }
        if (it->is_regular_file()) {
            files.push_back(fs::relative(it->path(), root).generic_string());
        }
    }
    // The iterator's order is unspecified; sorting makes runs repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::string> SplitTabs(std::string_view line) {
    // Drops the carriage return of a Windows line ending, which would otherwise stick to the last
    // cell.
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    std::vector<std::string> cells;
    std::size_t start = 0;
    // Empty cells are kept: two tabs in a row give an empty cell between them, and an empty line
    // gives one empty cell.
    while (true) {
        const auto tab = line.find('\t', start);
        cells.emplace_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos) {
            break;
        }
        start = tab + 1;
    }
    return cells;
}

const nlohmann::ordered_json& Member(const nlohmann::ordered_json& json, const char* key) {
    // Static, because the function returns a reference that must outlive the call.
    static const nlohmann::ordered_json none;
    if (!json.is_object()) {
        return none;
    }
    const auto found = json.find(key);
    return found == json.end() ? none : *found;
}

std::string TextOf(const nlohmann::ordered_json& json, const char* key) {
    const auto& member = Member(json, key);
    return member.is_string() ? member.get<std::string>() : std::string();
}

std::vector<std::pair<std::string, RoomPlan>> ReadPlans(const fs::path& root, Faults& faults) {
    std::vector<std::pair<std::string, RoomPlan>> plans;
    for (const auto& file : ListFiles(root / "rooms")) {
        if (!file.ends_with(".plan.json")) {
            continue;
        }
        const std::string name = "rooms/" + file;
        const auto text = ReadFileText(root / name);
        nlohmann::ordered_json json;
        try {
            // A file that cannot be read becomes empty text, which fails to parse and so ends in
            // the same fault.
            json = nlohmann::ordered_json::parse(text.value_or(""));
        } catch (const nlohmann::ordered_json::parse_error& error) {
            faults.Add(name, 0, std::string("not JSON: ") + error.what());
            continue;
        }
        RoomPlan plan = RoomPlan::Parse(json);
        // A plan with problems is reported but still returned; only broken JSON leaves it out.
        for (const auto& problem : plan.problems) {
            faults.Add(name, 0, problem);
        }
        plans.emplace_back(name, std::move(plan));
    }
    return plans;
}

}  // namespace vt::contentcheck
