/*
 * Builds the service settings in layers: the defaults of the types, then the JSON file, then
 * environment variables, where a later layer replaces an earlier one. Load runs the whole path;
 * Parse turns text into settings or throws SettingsError, and WithOverrides applies the variables.
 * A missing or faulty file does not stop Load, which logs it and goes on from the defaults. The
 * environment comes in as a function from name to optional text, so a caller can pass its own in
 * place of ProcessEnvironment's.
 */
#include "settings/ServiceSettings.hpp"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

#include <nlohmann/json.hpp>

#include "log/Log.hpp"

namespace vt::settings {
namespace {

using Json = nlohmann::json;

constexpr std::string_view TitleIdMarker = "{TitleId}";

// The member `section.key`, or null when either is missing or the value is
// null. Type faults name the key path, never the value.
const Json* FindValue(const Json& root, std::string_view section, std::string_view key, std::string_view origin) {
    // The pointer returned below points into `root`, so it is valid only while `root` lives
    // unchanged.
    const auto s = root.find(section);
    if (s == root.end()) {
        return nullptr;
    }
    if (!s->is_object()) {
        throw SettingsError(fmt::format("{}: \"{}\" is not an object", origin, section));
    }
    const auto v = s->find(key);
    // A JSON null counts as absent: "titleId": null keeps the default instead of raising a type
    // fault.
    return v == s->end() || v->is_null() ? nullptr : &*v;
}

// Reads one member of `section` into `target` when it is present.
void ReadText(const Json& root, std::string_view section, std::string_view key,
              std::string& target, std::string_view origin) {
    const Json* v = FindValue(root, section, key, origin);
    if (v == nullptr) {
        return;
    }
    if (!v->is_string()) {
        throw SettingsError(fmt::format("{}: \"{}.{}\" is not a text", origin, section, key));
    }
    target = v->get<std::string>();
}

// Starts from the present value, so an absent member leaves the secret as it was. The type fault
// comes from ReadText, which names the key path and not the value.
void ReadSecret(const Json& root, std::string_view section, std::string_view key, Secret& target,
                std::string_view origin) {
    std::string value = target.Reveal();
    ReadText(root, section, key, value, origin);
    target = Secret(std::move(value));
}

void ReadFlag(const Json& root, std::string_view section, std::string_view key, bool& target,
              std::string_view origin) {
    const Json* v = FindValue(root, section, key, origin);
    if (v == nullptr) {
        return;
    }
    // Only JSON booleans pass; the text "true" or the number 1 is a fault here, unlike in the
    // environment variables.
    if (!v->is_boolean()) {
        throw SettingsError(fmt::format("{}: \"{}.{}\" is not true or false", origin, section, key));
    }
    target = v->get<bool>();
}

// "1", "true" or "yes" turn a flag on, "0", "false" or "no" off; anything else
// leaves it as it was.
void OverrideFlag(const Environment& environment, std::string_view name, bool& target) {
    if (std::optional<std::string> value = environment(name)) {
        // The comparison is exact, so "TRUE", "on" or an empty value ends in the warning below,
        // which names the variable but not its value.
        if (*value == "1" || *value == "true" || *value == "yes") {
            target = true;
        } else if (*value == "0" || *value == "false" || *value == "no") {
            target = false;
        } else {
            log::Warning("{} is neither on nor off; the setting stays as it was", name);
        }
    }
}

// A variable that is set but empty still counts and clears the text; only an unset one keeps the
// earlier value.
void OverrideText(const Environment& environment, std::string_view name, std::string& target) {
    if (std::optional<std::string> value = environment(name)) {
        target = std::move(*value);
    }
}

// Follows the same rule as OverrideText: an empty variable replaces the secret with one whose
// IsSet is false.
void OverrideSecret(const Environment& environment, std::string_view name, Secret& target) {
    if (std::optional<std::string> value = environment(name)) {
        target = Secret(std::move(*value));
    }
}

}  // namespace

// Replaces every marker in the address. With titleId "ab1", "{TitleId}/{TitleId}" first becomes
// "ab1/{TitleId}"; the search goes on from index 3, finds the second marker at 4 and gives
// "ab1/ab1". Resuming behind the inserted id means an id that itself held the marker could not
// make the loop run forever. An empty id just removes the markers.
std::string CloudSettings::ResolvedBaseUrl() const {
    std::string url = baseUrl;
    for (std::size_t at = url.find(TitleIdMarker); at != std::string::npos;
         at = url.find(TitleIdMarker, at + titleId.size())) {
        url.replace(at, TitleIdMarker.size(), titleId);
    }
    return url;
}

// Members that are absent keep the defaults of `settings`, and unknown ones are ignored. The first
// fault throws, so a caller never gets settings that are half read. `origin` serves only to name
// the source in messages.
ServiceSettings ServiceSettings::Parse(std::string_view text, std::string_view origin) {
    Json root;
    try {
        root = Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& error) {
        // The library's message quotes the text it read; the offset is enough.
        throw SettingsError(
            fmt::format("{}: not valid JSON at byte offset {}", origin, error.byte));
    }
    // Valid JSON may still be an array, a number or a text; the section lookups below need an
    // object.
    if (!root.is_object()) {
        throw SettingsError(fmt::format("{}: the settings are not a JSON object", origin));
    }
    ServiceSettings settings;
    ReadText(root, "cloud", "baseUrl", settings.cloud.baseUrl, origin);
    ReadText(root, "cloud", "titleId", settings.cloud.titleId, origin);
    ReadText(root, "storage", "downloadUrl", settings.storage.downloadUrl, origin);
    ReadText(root, "storage", "catalogPath", settings.storage.catalogPath, origin);
    ReadSecret(root, "storage", "token", settings.storage.token, origin);
    ReadSecret(root, "bugReport", "webhookUrl", settings.bugReport.webhookUrl, origin);
    ReadText(root, "tables", "apiHost", settings.tables.apiHost, origin);
    ReadSecret(root, "tables", "key", settings.tables.key, origin);
    ReadText(root, "ads", "sleepInterstitialUnitId", settings.ads.sleepInterstitialUnitId, origin);
    ReadText(root, "ads", "eventListInterstitialUnitId", settings.ads.eventListInterstitialUnitId,
             origin);
    ReadText(root, "ads", "autoSaveRewardUnitId", settings.ads.autoSaveRewardUnitId, origin);
    ReadText(root, "ads", "eventConditionRewardUnitId", settings.ads.eventConditionRewardUnitId,
             origin);
    ReadText(root, "ads", "weatherChangeRewardUnitId", settings.ads.weatherChangeRewardUnitId,
             origin);
    ReadFlag(root, "debugConsole", "enabled", settings.debugConsole.enabled, origin);
    ReadFlag(root, "debugConsole", "unloadOnClose", settings.debugConsole.unloadOnClose, origin);
    ReadText(root, "network", "reachability", settings.network.reachability, origin);
    ReadText(root, "store", "pageUrl", settings.store.pageUrl, origin);
    if (const auto content = root.find("content"); content != root.end() && content->is_object()) {
        if (const auto size = content->find("cacheMaxBytes"); size != content->end()) {
            // The parser stores only whole numbers without a minus sign as unsigned, so -1, 1.5
            // and 1e6 are all refused.
            if (!size->is_number_unsigned()) {
                throw SettingsError(fmt::format(
                    "{}: \"content.cacheMaxBytes\" is not a whole number of bytes", origin));
            }
            settings.content.cacheMaxBytes = size->get<std::uint64_t>();
        }
    }
    return settings;
}

// Works on its own copy of the settings and returns it. A new setting needs a line here as well as
// in Parse to be changeable from the environment; content.cacheMaxBytes has none and comes from
// the file or the default.
ServiceSettings ServiceSettings::WithOverrides(ServiceSettings base,
                                               const Environment& environment) {
    OverrideText(environment, "VT_CLOUD_BASE_URL", base.cloud.baseUrl);
    OverrideText(environment, "VT_CLOUD_TITLE_ID", base.cloud.titleId);
    OverrideText(environment, "VT_STORAGE_DOWNLOAD_URL", base.storage.downloadUrl);
    OverrideText(environment, "VT_STORAGE_CATALOG_PATH", base.storage.catalogPath);
    OverrideSecret(environment, "VT_STORAGE_TOKEN", base.storage.token);
    OverrideSecret(environment, "VT_BUG_REPORT_WEBHOOK_URL", base.bugReport.webhookUrl);
    OverrideText(environment, "VT_TABLES_API_HOST", base.tables.apiHost);
    OverrideSecret(environment, "VT_TABLES_KEY", base.tables.key);
    OverrideText(environment, "VT_ADS_SLEEP_INTERSTITIAL_UNIT_ID",
                 base.ads.sleepInterstitialUnitId);
    OverrideText(environment, "VT_ADS_EVENT_LIST_INTERSTITIAL_UNIT_ID",
                 base.ads.eventListInterstitialUnitId);
    OverrideText(environment, "VT_ADS_AUTO_SAVE_REWARD_UNIT_ID", base.ads.autoSaveRewardUnitId);
    OverrideText(environment, "VT_ADS_EVENT_CONDITION_REWARD_UNIT_ID",
                 base.ads.eventConditionRewardUnitId);
    OverrideText(environment, "VT_ADS_WEATHER_CHANGE_REWARD_UNIT_ID",
                 base.ads.weatherChangeRewardUnitId);
    OverrideFlag(environment, "VT_DEBUG_CONSOLE_ENABLED", base.debugConsole.enabled);
    OverrideFlag(environment, "VT_DEBUG_CONSOLE_UNLOAD_ON_CLOSE", base.debugConsole.unloadOnClose);
    OverrideText(environment, "VT_NETWORK", base.network.reachability);
    OverrideText(environment, "VT_STORE_PAGE_URL", base.store.pageUrl);
    return base;
}

ServiceSettings ServiceSettings::Load(const std::filesystem::path& file,
                                      const Environment& environment) {
    ServiceSettings settings;
    std::error_code error;
    // The error_code form does not throw: a path that cannot be checked counts as missing and
    // takes the last branch.
    if (std::filesystem::exists(file, error)) {
        std::ifstream in(file, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
        // A file that exists but could not be opened leaves the stream failed without reaching its
        // end, which is the case caught here. An empty file passes this test and then fails in
        // Parse as invalid JSON.
        if (!in.good() && !in.eof()) {
            log::Error("The settings file {} cannot be read; using the local defaults",
                       file.string());
        } else {
            try {
                // When Parse throws, the assignment does not happen, so `settings` still holds the
                // defaults.
                settings = Parse(text, file.string());
            } catch (const SettingsError& fault) {
                log::Error("{}; using the local defaults", fault.what());
            }
        }
    } else {
        log::Info("No settings file at {}; the services are the local backend's",
                  file.string());
    }
    // Runs after each outcome above, so the variables also work with no file or a faulty one.
    return WithOverrides(std::move(settings), environment);
}

// VT_SETTINGS wins unless it is unset or empty. Otherwise the file lies beside the data directory:
// "game/data" gives "game/settings.json". With a trailing slash, "game/data/" has the parent
// "game/data", and the file is looked for inside it.
std::filesystem::path ServiceSettings::FilePath(const std::filesystem::path& dataDirectory,
                                                const Environment& environment) {
    if (std::optional<std::string> path = environment("VT_SETTINGS"); path && !path->empty()) {
        return *path;
    }
    return dataDirectory.parent_path() / "settings.json";
}

Environment ServiceSettings::ProcessEnvironment() {
    return [](std::string_view name) -> std::optional<std::string> {
        // getenv needs a terminated string, which a string_view does not promise, hence the
        // temporary copy.
        const char* value = std::getenv(std::string(name).c_str());
        if (value == nullptr) {
            return std::nullopt;
        }
        // Copies the value, since getenv's pointer may go stale when the environment changes. A
        // variable set to nothing comes back as an empty text, not as nullopt.
        return std::string(value);
    };
}

}  // namespace vt::settings
