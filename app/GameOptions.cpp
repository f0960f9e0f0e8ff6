/*
 * Reads the command line from left to right in one pass and stops at the first argument it cannot
 * use. The error text tells a bad argument from a plain request for help, since both give an empty
 * answer.
 */
#include "app/GameOptions.hpp"

#include <charconv>

namespace vt::app {

std::string Usage() {
    return "usage: vantorel [--headless] [--frames N] [--content DIR] [--until-title]\n";
}

std::optional<GameOptions> ParseArguments(const std::vector<std::string>& arguments, std::string& error,
                                          const std::filesystem::path& defaultLocalFiles) {
    GameOptions options;
    options.localFiles = defaultLocalFiles;
    error.clear();
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // A --frames or --content in last place has no value, so it skips its own branch and ends
        // in the final else as incomplete.
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--until-title") {
            options.untilTitle = true;
        } else if (argument == "--save-drill") {
            options.saveDrill = true;
        } else if (argument == "--frames" && hasValue) {
            const std::string& text = arguments[++i];
            int frames = 0;
            const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), frames);
            // The end check refuses trailing text such as "12x", fault covers text without a
            // number or one too big for int, and "0" parses but is below the minimum.
            if (fault != std::errc() || end != text.data() + text.size() || frames < 1) {
                error = "--frames needs a whole number of at least 1, not \"" + text + "\"";
                return std::nullopt;
            }
            options.frames = frames;
        } else if (argument == "--content" && hasValue) {
            options.localFiles = arguments[++i];
        } else if (argument == "--help" || argument == "-h") {
            return std::nullopt;
        } else {
            error = "unknown or incomplete argument \"" + argument + "\"";
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace vt::app
