#pragma once
// File helpers of the content tools: whole-file reads and writes, the file list
// of a content folder, tab-separated cells, and the room plans of a folder.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "contentcheck/Faults.hpp"
#include "contentcheck/RoomPlan.hpp"

namespace vt::contentcheck {

std::optional<std::string> ReadFileText(const std::filesystem::path& path);
// Writes the whole file through a temporary beside it and a rename, creating
// the folders on the way.
void WriteFileText(const std::filesystem::path& path, std::string_view text);
// Every regular file under the folder, as sorted generic paths relative to it;
// names starting with a dot are left out.
std::vector<std::string> ListFiles(const std::filesystem::path& root);
std::vector<std::string> SplitTabs(std::string_view line);
// The member of a JSON object, or null (which iterates as empty) when the value
// is no object or lacks it.
const nlohmann::ordered_json& Member(const nlohmann::ordered_json& json, const char* key);
// The member's text, or empty when it is missing or no text.
std::string TextOf(const nlohmann::ordered_json& json, const char* key);
// `rooms/*.plan.json` of a content folder, in name order; a plan that cannot be
// read is a fault and left out.
std::vector<std::pair<std::string, RoomPlan>> ReadPlans(const std::filesystem::path& root, Faults& faults);

}  // namespace vt::contentcheck
