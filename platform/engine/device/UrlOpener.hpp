#pragma once
// Opening a web page in the system browser: the support page of the settings
// screen, the game's store page from the boot screen's error popup. Only http
// and https addresses of printable characters are opened, so a text from
// outside (a table, a hand-edited file) never starts a program or opens a file.
//
// The SDL back end opens the browser (sdl::SdlUrlOpener); headless runs and
// tests use RecordingUrlOpener, which logs each page and keeps the list.

#include <string>
#include <string_view>
#include <vector>

namespace vt::engine {

// True for an http or https address with something after the scheme and no
// blank or control character.
bool IsWebAddress(std::string_view url);

class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    // Opens the page; false (with a warning) when the address is refused or the
    // browser could not be started.
    virtual bool OpenUrl(std::string_view url) = 0;
};

// Opens nothing: logs "Opening web page <url>" and keeps the addresses in order.
class RecordingUrlOpener final : public IUrlOpener {
public:
    bool OpenUrl(std::string_view url) override;
    const std::vector<std::string>& Opened() const { return _opened; }

private:
    std::vector<std::string> _opened;
};

}  // namespace vt::engine
