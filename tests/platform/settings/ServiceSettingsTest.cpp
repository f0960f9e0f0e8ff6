/*
 * Checks how service settings are put together from built-in defaults, a JSON file and environment
 * variables, where each later source replaces single values of the earlier one. Parse reads a text
 * and throws SettingsError when it is malformed, WithOverrides lays the environment on top, and
 * Load does this for a file but logs an error and falls back instead of throwing. Tests pass in an
 * Environment function, so the process's real variables play no part. Several checks make sure
 * that secret values do not reach messages or logs.
 */
#include "settings/ServiceSettings.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <type_traits>

#include <unistd.h>

#include "log/Log.hpp"

namespace vt::settings {
namespace {

// A secret must not be formattable: a log line with one in it fails to compile.
static_assert(!fmt::is_formattable<Secret>::value);

// The closure owns the map, so it can outlive the call. A name that is not in the map gives
// nullopt, which differs from a variable set to an empty text.
Environment EnvironmentOf(std::map<std::string, std::string> values) {
    return [values = std::move(values)](std::string_view name) -> std::optional<std::string> {
        const auto found = values.find(std::string(name));
        if (found == values.end()) {
            return std::nullopt;
        }
        return found->second;
    };
}

TEST(Secret, DescribesItselfWithoutItsValue) {
    // The description gives away only whether a value is set and its length; Reveal is the
    // explicit way to the text.
    EXPECT_EQ(Secret(std::string(64, 'x')).Describe(), "set, 64 chars");
    EXPECT_EQ(Secret().Describe(), "not set");
    EXPECT_EQ(Secret("abc").Reveal(), "abc");
}

TEST(ServiceSettings, DefaultsPointAtTheLocalBackend) {
    const ServiceSettings settings;
    EXPECT_EQ(settings.cloud.ResolvedBaseUrl(), "http://127.0.0.1:8931");
    EXPECT_EQ(settings.storage.downloadUrl, "http://127.0.0.1:8931/2/files/download");
    EXPECT_EQ(settings.storage.catalogPath, "vt-content://local");
    EXPECT_EQ(settings.tables.apiHost, "http://127.0.0.1:8931");
    // 1024 x 1024 x 1024 bytes, which is 1 GiB.
    EXPECT_EQ(settings.content.cacheMaxBytes, 1073741824u);
}

TEST(ServiceSettings, FileValuesReplaceDefaultsAndTheTitleIdFillsTheBaseUrl) {
    // The file is partial on purpose: what it leaves out keeps its default, the unknown key is
    // ignored, and {TitleId} in the address is filled from titleId.
    const ServiceSettings settings = ServiceSettings::Parse(
        R"({"cloud":{"baseUrl":"https://{TitleId}.playfabapi.com","titleId":"AB12"},
            "storage":{"token":"tok"},"content":{"cacheMaxBytes":5},"unknown":1})",
        "s.json");
    EXPECT_EQ(settings.cloud.ResolvedBaseUrl(), "https://AB12.playfabapi.com");
    EXPECT_EQ(settings.storage.token.Reveal(), "tok");
    EXPECT_EQ(settings.storage.catalogPath, "vt-content://local");
    EXPECT_EQ(settings.content.cacheMaxBytes, 5u);
}

TEST(ServiceSettings, EnvironmentOverridesSingleValues) {
    const ServiceSettings settings = ServiceSettings::WithOverrides(
        ServiceSettings{}, EnvironmentOf({{"VT_CLOUD_BASE_URL", "http://127.0.0.1:1"},
                                          {"VT_CLOUD_TITLE_ID", "T"},
                                          {"VT_STORAGE_DOWNLOAD_URL", "https://d"},
                                          {"VT_STORAGE_CATALOG_PATH", "c://x"},
                                          {"VT_STORAGE_TOKEN", "s1"},
                                          {"VT_BUG_REPORT_WEBHOOK_URL", "https://w/1/t"},
                                          {"VT_TABLES_API_HOST", "https://t"},
                                          {"VT_TABLES_KEY", "k"}}));
    // Reads the stored address itself, before any title id is filled in.
    EXPECT_EQ(settings.cloud.baseUrl, "http://127.0.0.1:1");
    EXPECT_EQ(settings.cloud.titleId, "T");
    EXPECT_EQ(settings.storage.downloadUrl, "https://d");
    EXPECT_EQ(settings.storage.catalogPath, "c://x");
    EXPECT_EQ(settings.storage.token.Reveal(), "s1");
    EXPECT_EQ(settings.bugReport.webhookUrl.Reveal(), "https://w/1/t");
    EXPECT_EQ(settings.tables.apiHost, "https://t");
    EXPECT_EQ(settings.tables.key.Reveal(), "k");
}

TEST(ServiceSettings, BrokenTextsAreReportedByPlaceNeverByContent) {
    // Each text is wrong in its own way: cut off, not an object at the top, a wrong type inside a
    // section, a section that is no object, and a number out of range.
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {R"({"storage":{"token":"SECRET-TOKEN-1")", "not valid JSON at byte offset"},
        {R"(["SECRET-TOKEN-1"])", "not a JSON object"},
        {R"({"storage":{"token":42}})", "\"storage.token\" is not a text"},
        {R"({"storage":"SECRET-TOKEN-1"})", "\"storage\" is not an object"},
        {R"({"content":{"cacheMaxBytes":-1}})", "content.cacheMaxBytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            (void)ServiceSettings::Parse(c.text, "dir/settings.json");
            ADD_FAILURE() << "no error";
        } catch (const SettingsError& error) {
            // The message has to name the file and the place or kind of the error, but must not
            // quote the text, since a broken file may hold a token.
            const std::string message = error.what();
            EXPECT_NE(message.find("dir/settings.json"), std::string::npos) << message;
            EXPECT_NE(message.find(c.expected), std::string::npos) << message;
            EXPECT_EQ(message.find("SECRET-TOKEN-1"), std::string::npos) << message;
        }
    }
}

TEST(ServiceSettings, LoadFallsBackToDefaultsAndNeverLogsTheFile) {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folder.
    const auto folder = std::filesystem::temp_directory_path() /
                        ("vt-settings-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto file = folder / "settings.json";
    {
        // The inner block closes the stream, so the text is on disk before Load reads it.
        std::ofstream out(file);
        out << R"({"storage":{"token":"SECRET-TOKEN-2"}, broken)";
    }
    log::Capture capture;
    const ServiceSettings settings = ServiceSettings::Load(file, EnvironmentOf({}));
    // The token stands before the broken part, yet the default comes back: nothing is taken from a
    // file that does not parse.
    EXPECT_EQ(settings.storage.token.Reveal(), "local-storage-token");
    EXPECT_EQ(capture.Count(log::Severity::Error, "byte offset"), 1);
    EXPECT_EQ(capture.Count(log::Severity::Error, "SECRET-TOKEN-2"), 0);

    // A file that does not exist also gives the defaults, without an exception.
    const ServiceSettings missing = ServiceSettings::Load(folder / "none.json", EnvironmentOf({}));
    EXPECT_EQ(missing.cloud.titleId, "LOCAL");
    std::filesystem::remove_all(folder);
}

TEST(ServiceSettings, TheExampleFileNamesTheProductionHosts) {
    std::ifstream in(VT_SETTINGS_EXAMPLE);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const ServiceSettings settings = ServiceSettings::Parse(text, "settings.example.json");
    // These hosts differ from the defaults, so an example file that could not be read would not
    // pass.
    EXPECT_EQ(settings.cloud.ResolvedBaseUrl(), "https://XXXXX.playfabapi.com");
    EXPECT_EQ(settings.storage.downloadUrl, "https://content.dropboxapi.com/2/files/download");
    EXPECT_EQ(settings.tables.apiHost, "https://api.airtable.com");
}

TEST(ServiceSettings, AdvertUnitsComeFromTheFileAndTheEnvironment) {
    const ServiceSettings defaults;
    EXPECT_EQ(defaults.ads.sleepInterstitialUnitId, "local-interstitial-sleep");
    const ServiceSettings file = ServiceSettings::Parse(
        R"({"ads": {"sleepInterstitialUnitId": "sleep", "weatherChangeRewardUnitId": "weather"}})",
        "test");
    EXPECT_EQ(file.ads.sleepInterstitialUnitId, "sleep");
    EXPECT_EQ(file.ads.weatherChangeRewardUnitId, "weather");
    // Missing from the file's section, so the default stays although its neighbours were replaced.
    EXPECT_EQ(file.ads.autoSaveRewardUnitId, "local-rewarded-auto-save");
    // Laid over the parsed file, not over the defaults.
    const ServiceSettings overridden = ServiceSettings::WithOverrides(
        file, EnvironmentOf({{"VT_ADS_EVENT_CONDITION_REWARD_UNIT_ID", "condition"}}));
    EXPECT_EQ(overridden.ads.eventConditionRewardUnitId, "condition");
    EXPECT_THROW(ServiceSettings::Parse(R"({"ads": {"autoSaveRewardUnitId": 3}})", "test"),
                 SettingsError);
}

TEST(ServiceSettings, TheDebugConsoleIsOffUnlessTheFileOrTheEnvironmentTurnsItOn) {
    const ServiceSettings defaults;
    EXPECT_FALSE(defaults.debugConsole.enabled);
    EXPECT_FALSE(defaults.debugConsole.unloadOnClose);
    const ServiceSettings file =
        ServiceSettings::Parse(R"({"debugConsole": {"enabled": true, "unloadOnClose": true}})", "test");
    EXPECT_TRUE(file.debugConsole.enabled);
    EXPECT_TRUE(file.debugConsole.unloadOnClose);
    // The environment wins in both directions: here it switches off what the file switched on.
    EXPECT_FALSE(ServiceSettings::WithOverrides(file, EnvironmentOf({{"VT_DEBUG_CONSOLE_ENABLED", "0"}}))
                     .debugConsole.enabled);
    EXPECT_TRUE(ServiceSettings::WithOverrides(defaults, EnvironmentOf({{"VT_DEBUG_CONSOLE_ENABLED", "true"}}))
                    .debugConsole.enabled);
    // A word that is neither yes nor no leaves the console off and raises no error.
    EXPECT_FALSE(ServiceSettings::WithOverrides(defaults, EnvironmentOf({{"VT_DEBUG_CONSOLE_ENABLED", "maybe"}}))
                     .debugConsole.enabled);
    // The file is stricter than the environment: a text in place of true or false is an error.
    EXPECT_THROW(ServiceSettings::Parse(R"({"debugConsole": {"enabled": "yes"}})", "test"), SettingsError);
}

TEST(ServiceSettings, FilePathFollowsVtSettings) {
    EXPECT_EQ(ServiceSettings::FilePath("/d/vantorel", EnvironmentOf({{"VT_SETTINGS", "/x/s.json"}})),
              "/x/s.json");
    // Without the variable the file lies beside the given folder, not in it: the last part of the
    // path is replaced by settings.json.
    EXPECT_EQ(ServiceSettings::FilePath("/d/vantorel", EnvironmentOf({})), "/d/settings.json");
}

}  // namespace
}  // namespace vt::settings
