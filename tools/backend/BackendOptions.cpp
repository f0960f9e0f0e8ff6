/*
 * Builds a BackendOptions by walking the argument list once from left to right; each recognised
 * name takes the argument after it as its value, except --control, which stands alone. Numbers
 * pass through one strict integer parser and rates through ParseRate, so malformed text ends in an
 * OptionsError that names its option. The port and thread ranges are checked after the walk, on
 * the final values, because a repeated option overwrites the earlier one.
 */
#include "backend/BackendOptions.hpp"

#include <charconv>

namespace vt::backend {
namespace {

// Comparing end with the end of the text rejects trailing characters such as "16x". Empty text, a
// leading space or plus sign, and values too large for int fail through the error code.
int ParseInt(const std::string& option, const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw OptionsError(option + " needs a whole number");
    }
    return value;
}

}  // namespace

RateLimit BackendOptions::ParseRate(const std::string& text) {
    const std::size_t slash = text.find('/');
    if (slash == std::string::npos) {
        throw OptionsError("--user-data-rate needs the form COUNT/WINDOW, such as 10/15s");
    }
    RateLimit rate;
    rate.count = ParseInt("--user-data-rate", text.substr(0, slash));
    std::string window = text.substr(slash + 1);
    // A window without a unit counts as seconds, so "10/15" equals "10/15s": 15 × 1000 = 15000 ms.
    long long scale = 1000;
    // "ms" has to be tested before "s", because "500ms" ends with both; the other order would
    // leave "500m", which ParseInt refuses.
    if (window.ends_with("ms")) {
        scale = 1;
        window.resize(window.size() - 2);
    } else if (window.ends_with("s")) {
        window.resize(window.size() - 1);
    }
    rate.window = std::chrono::milliseconds(ParseInt("--user-data-rate", window) * scale);
    if (rate.count < 1 || rate.window.count() < 1) {
        throw OptionsError("--user-data-rate needs a positive count and window");
    }
    return rate;
}

BackendOptions BackendOptions::Parse(const std::vector<std::string>& arguments) {
    BackendOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        // Moves the loop's own index onto the value, so the loop's ++i then lands on the next
        // option. The reference option stays bound to the name's element, so messages still show
        // the name after i has moved.
        const auto value = [&]() -> const std::string& {
            if (i + 1 >= arguments.size()) {
                throw OptionsError(option + " needs a value");
            }
            return arguments[++i];
        };
        if (option == "--host") {
            options.host = value();
        } else if (option == "--port") {
            options.port = ParseInt(option, value());
        } else if (option == "--port-file") {
            options.portFile = value();
        } else if (option == "--db") {
            options.db = value();
        } else if (option == "--content") {
            options.contentDir = value();
        } else if (option == "--tables") {
            options.tablesDir = value();
        } else if (option == "--title") {
            options.title = value();
        } else if (option == "--title-data") {
            options.titleDataFile = value();
        } else if (option == "--storage-token") {
            options.storageToken = value();
        } else if (option == "--webhook") {
            options.webhook = value();
        } else if (option == "--table-key") {
            options.tableKey = value();
        } else if (option == "--tables-seed") {
            options.tablesSeed = value();
        } else if (option == "--user-data-rate") {
            options.userDataRate = ParseRate(value());
        } else if (option == "--faults") {
            options.faultsFile = value();
        } else if (option == "--control") {
            options.control = true;
        } else if (option == "--reports-dir") {
            options.reportsDir = value();
        } else if (option == "--threads") {
            options.threads = ParseInt(option, value());
        } else {
            throw OptionsError("unknown option " + option);
        }
    }
    if (options.port < 0 || options.port > 65535) {
        throw OptionsError("--port must lie between 0 and 65535");
    }
    if (options.threads < 1) {
        throw OptionsError("--threads must be at least 1");
    }
    return options;
}

}  // namespace vt::backend
