#pragma once
// Holds SDL and its libraries open for as long as it lives: the subsystems asked
// for (video and events for the window, audio for the mixer, none for the
// software raster and the codec), SDL2_ttf and SDL2_image. Each piece is
// reference-counted by SDL, so several holders may live at once (a test and the
// raster it builds); the last one to go closes the library.

#include <cstdint>
#include <string>

namespace vt::sdl {

class SdlLibrary {
public:
    static constexpr std::uint32_t Video = 0x20;   // SDL_INIT_VIDEO (with events)
    static constexpr std::uint32_t Audio = 0x10;   // SDL_INIT_AUDIO
    static constexpr std::uint32_t Nothing = 0;

    explicit SdlLibrary(std::uint32_t subsystems = Nothing);
    ~SdlLibrary();
    SdlLibrary(const SdlLibrary&) = delete;
    SdlLibrary& operator=(const SdlLibrary&) = delete;

    // False when a subsystem asked for could not start (Error() says why).
    bool IsReady() const { return _ready; }
    const std::string& Error() const { return _error; }

private:
    std::uint32_t _subsystems;
    bool _ready = true;
    bool _ttf = false;
    std::string _error;
};

}  // namespace vt::sdl
