/*
 * Builds a report from the tester's texts and picture, which are moved in, and the recent log;
 * systemInformation stays empty here.
 */
#include "debug/bugreport/BugReport.hpp"

namespace vt::debug {

BugReport BugReport::WithRecentLog(std::string email, std::string userDescription,
                                   std::optional<std::vector<std::uint8_t>> screenshot) {
    BugReport report;
    report.email = std::move(email);
    report.userDescription = std::move(userDescription);
    report.consoleLog = log::RecentEntries();
    report.screenshot = std::move(screenshot);
    return report;
}

}  // namespace vt::debug
