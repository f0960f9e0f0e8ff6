// The desktop's answers to the device ports: network reachability from the
// setting, the device language from the preferred locales, the local clock.

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

#include "views/shell/DesktopNetworkReachability.hpp"
#include "views/shell/PreferredLocaleLanguage.hpp"
#include "views/shell/SystemLocalClock.hpp"

namespace vt {
namespace {

// One row: the setting, the cloud's address, what the interface probe answers, and the
// reachability that must follow from the three.
struct ReachabilityCase {
    const char* setting;
    const char* cloud;
    bool interfaceUp;
    NetworkReachability expected;
};

TEST(DesktopNetworkReachability, TheSettingDecidesAndAutoLooksAtTheCloudHostAndTheInterfaces) {
    // A fixed setting wins over everything: "offline" holds although the host is local and an
    // interface is up. Under "auto" a loopback host is reachable with no interface, and another
    // host needs one. "127.0.0.1.example.com" is not loopback, so the whole host is matched and
    // not its beginning. "sometimes" and the empty setting behave as "auto".
    const ReachabilityCase cases[] = {
        {"offline", "http://127.0.0.1:8931", true, NetworkReachability::NotReachable},
        {"carrier", "https://title.example.com", false, NetworkReachability::CarrierDataNetwork},
        {"lan", "https://title.example.com", false, NetworkReachability::LocalAreaNetwork},
        {"LAN", "https://title.example.com", false, NetworkReachability::LocalAreaNetwork},
        {"auto", "http://127.0.0.1:8931", false, NetworkReachability::LocalAreaNetwork},
        {"auto", "http://localhost/api", false, NetworkReachability::LocalAreaNetwork},
        {"auto", "http://[::1]:80", false, NetworkReachability::LocalAreaNetwork},
        {"auto", "https://title.example.com", true, NetworkReachability::LocalAreaNetwork},
        {"auto", "https://title.example.com", false, NetworkReachability::NotReachable},
        {"auto", "https://127.0.0.1.example.com", false, NetworkReachability::NotReachable},
        {"sometimes", "https://title.example.com", false, NetworkReachability::NotReachable},
        {"", "http://127.0.0.1", false, NetworkReachability::LocalAreaNetwork},
    };
    for (const ReachabilityCase& c : cases) {
        const DesktopNetworkReachability network(c.setting, c.cloud, [&] { return c.interfaceUp; });
        EXPECT_EQ(network.Reachability(), c.expected) << c.setting << " " << c.cloud << " " << c.interfaceUp;
    }
}

TEST(DesktopNetworkReachability, ANewSettingWhileRunningAnswersFromTheNextQuestionOn) {
    // The probe answers false throughout, so the LocalAreaNetwork answers below can come only from
    // the loopback address.
    DesktopNetworkReachability network("offline", "http://127.0.0.1:8931", [] { return false; });
    EXPECT_EQ(network.Reachability(), NetworkReachability::NotReachable);
    network.SetSetting("auto");
    EXPECT_EQ(network.Reachability(), NetworkReachability::LocalAreaNetwork);
    network.SetSetting("carrier");
    EXPECT_EQ(network.Reachability(), NetworkReachability::CarrierDataNetwork);
    // An unknown value falls back to auto, not to the value before it.
    network.SetSetting("sometimes");
    EXPECT_EQ(network.Reachability(), NetworkReachability::LocalAreaNetwork);
    network.SetSetting("offline");
    EXPECT_EQ(network.Reachability(), NetworkReachability::NotReachable);
}

TEST(DesktopNetworkReachability, TheHostOfAnAddressLeavesOutUserPortAndPath) {
    // The user before the @, the port and everything from the path on are dropped, leaving the
    // bare host.
    EXPECT_EQ(DesktopNetworkReachability::HostOf("http://user@127.0.0.1:8931/x?y"), "127.0.0.1");
    // Hosts come back in lower case, so later comparisons need not care how the address was typed.
    EXPECT_EQ(DesktopNetworkReachability::HostOf("https://Title.PlayFabAPI.com"), "title.playfabapi.com");
    // The brackets are removed, and the colons inside them are not mistaken for the start of a
    // port.
    EXPECT_EQ(DesktopNetworkReachability::HostOf("http://[::1]:8080/"), "::1");
    EXPECT_EQ(DesktopNetworkReachability::HostOf(""), "");
}

TEST(PreferredLocaleLanguage, TheFirstLocaleWithATwoLetterLanguageGivesTheCode) {
    // Both "-" and "_" end the language part, and "FR" becomes "fr". An empty entry is passed
    // over, and so is "fil-PH" with its three letters, so "de" is taken from the next locale. When
    // no entry fits, or there is none, the code is empty.
    const struct {
        std::vector<std::string> locales;
        const char* expected;
    } cases[] = {
        {{"ja-JP", "en-US"}, "ja"},
        {{"en_GB"}, "en"},
        {{"FR"}, "fr"},
        {{"", "zh-Hant-TW"}, "zh"},
        {{"fil-PH", "de"}, "de"},
        {{"C.UTF-8"}, ""},
        {{}, ""},
    };
    for (const auto& c : cases) {
        const PreferredLocaleLanguage language([&] { return c.locales; });
        // front() on an empty vector is undefined, so the failure message needs its own text for
        // the row without locales.
        EXPECT_EQ(language.LanguageCode(), c.expected) << (c.locales.empty() ? "(none)" : c.locales.front());
    }
}

TEST(SystemLocalClock, AnswersTheLocalTimeToTheSecond) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const LocalDateTime answer = SystemLocalClock().Now();
    // Rounding down to whole days splits the answer into a date and the time since midnight, which
    // are checked separately.
    const auto day = std::chrono::floor<std::chrono::days>(answer);
    const std::chrono::year_month_day date{day};
    // tm_year counts from 1900, so 2024 is stored as 124.
    EXPECT_EQ(static_cast<int>(date.year()), local.tm_year + 1900);
    const auto sinceMidnight = std::chrono::duration_cast<std::chrono::seconds>(answer - day).count();
    // Seconds since midnight: 13:05:09 gives 46800 + 300 + 9 = 47109.
    const long expected = local.tm_hour * 3600L + local.tm_min * 60L + local.tm_sec;
    // The two clocks are read one after the other, so a second may turn between them; a difference
    // of up to 2 is accepted.
    EXPECT_LE(std::abs(sinceMidnight - expected), 2);
}

}  // namespace
}  // namespace vt
