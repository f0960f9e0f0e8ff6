#pragma once
// One bug report as a tester files it from the debug console: the e-mail
// address to answer to, what went wrong in the tester's words, the recent log,
// the device facts and a screenshot of the game.
//
// The screenshot is JPEG bytes, absent when none was taken; the sender drops
// them once the report has gone out (or failed to), since a full-screen picture
// is the one large thing a report holds. The system information never carries
// a private value (no device id, no token): the console collects it that way.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "log/Log.hpp"

namespace vt::debug {

struct BugReport {
    std::string email;
    std::string userDescription;
    // The log entries the console held when the report was made, oldest first.
    std::vector<log::Entry> consoleLog;
    std::string systemInformation;
    std::optional<std::vector<std::uint8_t>> screenshot;

    // A report with a copy of the game's recent log.
    static BugReport WithRecentLog(std::string email, std::string userDescription,
                                   std::optional<std::vector<std::uint8_t>> screenshot);
};

}  // namespace vt::debug
