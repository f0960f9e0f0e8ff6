/*
 * Reads the shipped files through an IAssetSource and turns them into the program's own data. The
 * JSON readers share one path: ReadJson fetches and parses the file, then the reader looks for the
 * part it needs and takes the usable entries. A missing file or list is logged and gives an empty
 * result. Text resources are passed on as they are, without parsing.
 */
#include "app/LocalFiles.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "domain/Direction.hpp"
#include "domain/EnumTraits.hpp"
#include "domain/Enumerations.hpp"
#include "engine/assets/AssetStore.hpp"
#include "engine/assets/IAssetSource.hpp"
#include "log/Log.hpp"

namespace vt::app {

namespace {

constexpr const char* InitialPositionFile = "data/InitialPositionData.json";
constexpr const char* FontsFile = "fonts.json";
constexpr const char* MonthSpritesFile = "data/MonthSpritesData.json";

// A result is always a JSON object, so callers can use find on it straight away. Both failures are
// logged here and look the same to the caller.
std::optional<nlohmann::json> ReadJson(const engine::IAssetSource& source, const char* path) {
    const std::optional<std::string> text = source.Read(path);
    if (!text) {
        log::Warning(fmt::format("{} is missing from the program's files", path));
        return std::nullopt;
    }
    // The false turns exceptions off: malformed text comes back as a discarded value, caught below
    // together with valid JSON of another kind, such as a bare array.
    nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        log::Warning(fmt::format("{} is no JSON object; it is not used", path));
        return std::nullopt;
    }
    return json;
}

// E follows from the member passed in, so one function serves both rooms and facings. The value
// must be a string that TryParseEnum accepts.
template <class E>
bool ReadMember(const nlohmann::json& row, const char* key, E& member) {
    const auto found = row.find(key);
    return found != row.end() && found->is_string() && TryParseEnum(found->get<std::string>(), member);
}

// Whole numbers count too: 3 gives 3.0f, while a quoted "3" is refused. On failure the number
// keeps its old value.
bool ReadNumber(const nlohmann::json& row, const char* key, float& number) {
    const auto found = row.find(key);
    if (found == row.end() || !found->is_number()) {
        return false;
    }
    number = found->get<float>();
    return true;
}

}  // namespace

std::optional<std::string> AssetTextResources::ReadText(std::string_view name) const {
    // The name "Localize" becomes "text/Localize.csv". An empty answer is passed on without a
    // warning.
    return _source.Read("text/" + std::string(name) + ".csv");
}

InitialPositionData ReadInitialPositionData(const engine::IAssetSource& source) {
    InitialPositionData data;
    const std::optional<nlohmann::json> json = ReadJson(source, InitialPositionFile);
    if (!json) {
        return data;
    }
    const auto list = json->find("list");
    if (list == json->end() || !list->is_array()) {
        log::Warning(fmt::format("{} has no \"list\" of rows", InitialPositionFile));
        return data;
    }
    for (std::size_t index = 0; index < list->size(); ++index) {
        const nlohmann::json& row = (*list)[index];
        InitialPositionData::InitialPosition position;
        // The object test must come first, as the lookups need an object. The checks stop at the
        // first failure and may leave the position half filled, so it joins the list only after
        // all of them pass.
        if (!row.is_object() || !ReadMember(row, "fromScene", position.fromScene) ||
            !ReadMember(row, "toScene", position.toScene) || !ReadNumber(row, "x", position.x) ||
            !ReadNumber(row, "y", position.y) || !ReadMember(row, "direction", position.direction)) {
            log::Warning(fmt::format("{}: row {} names no rooms, point or facing; it is left out", InitialPositionFile, index));
            continue;
        }
        data.list.push_back(position);
    }
    return data;
}

MonthSpritesData ReadMonthSpritesData(const engine::IAssetSource& source, engine::AssetStore& assets) {
    MonthSpritesData data;
    const std::optional<nlohmann::json> json = ReadJson(source, MonthSpritesFile);
    if (!json) {
        return data;
    }
    const auto list = json->find("monthSpriteList");
    if (list == json->end() || !list->is_array()) {
        log::Warning(fmt::format("{} has no \"monthSpriteList\"; the months have no pictures", MonthSpritesFile));
        return data;
    }
    for (std::size_t index = 0; index < list->size(); ++index) {
        const nlohmann::json& row = (*list)[index];
        // The contains test guards the [] after it, which on a const row must not be given an
        // absent key.
        if (!row.is_object() || !row.contains("monthsName") || !row["monthsName"].is_string()) {
            log::Warning(fmt::format("{}: row {} names no month; it is left out", MonthSpritesFile, index));
            continue;
        }
        MonthSprite month;
        month.monthsName = row["monthsName"].get<std::string>();
        const std::string key = row.value("image", std::string());
        if (!assets.HasSprite(key)) {
            log::Warning(fmt::format("{}: the picture of {} ('{}') is not there", MonthSpritesFile, month.monthsName, key));
        }
        // Loaded even after the warning, so a month without its picture keeps its row and name.
        month.image = assets.LoadSprite(key, false);
        data.monthSpriteList.push_back(std::move(month));
    }
    return data;
}

std::vector<std::string> ReadUiFontStack(const engine::IAssetSource& source) {
    std::vector<std::string> stack;
    const std::optional<nlohmann::json> json = ReadJson(source, FontsFile);
    if (json) {
        const auto stacks = json->find("stacks");
        if (stacks != json->end() && stacks->is_object()) {
            const auto ui = stacks->find("ui");
            if (ui != stacks->end() && ui->is_array()) {
                for (const nlohmann::json& face : *ui) {
                    // The faces keep the file's order, and entries that are not strings are
                    // dropped silently: ["A", 5, "B"] gives A, B.
                    if (face.is_string()) {
                        stack.push_back(face.get<std::string>());
                    }
                }
            }
        }
    }
    // One test covers a missing file, a missing "ui" list and a list without strings.
    if (stack.empty()) {
        log::Warning(fmt::format("{} names no UI faces; the UI's built-in fallback faces are kept", FontsFile));
    }
    return stack;
}

}  // namespace vt::app
