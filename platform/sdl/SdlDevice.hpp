#pragma once
// Facts of the device the game runs on, through SDL: the user's preferred
// languages ("ja-JP", "en"), the platform's name ("Linux", "Android"), and
// opening a web page in the system browser. The data folder stays the
// storage layer's UserDataDirectory (VT_DATA_DIR first).

#include <string>
#include <string_view>
#include <vector>

namespace vt::sdl {

class SdlDevice {
public:
    // Most preferred first: "language" or "language-COUNTRY"; empty when unknown.
    static std::vector<std::string> PreferredLocales();
    static std::string Platform();
    // Opens an http or https address in the browser; any other scheme is
    // refused (with a warning), so a text from outside never starts a program.
    static bool OpenUrl(std::string_view url);
    static bool IsWebAddress(std::string_view url);
};

}  // namespace vt::sdl
