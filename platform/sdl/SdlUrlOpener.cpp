/*
 * Hands the address to SdlDevice::OpenUrl and returns its answer.
 */
#include "sdl/SdlUrlOpener.hpp"

#include "sdl/SdlDevice.hpp"

namespace vt::sdl {

bool SdlUrlOpener::OpenUrl(std::string_view url) {
    return SdlDevice::OpenUrl(url);
}

}  // namespace vt::sdl
