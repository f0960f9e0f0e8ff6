/*
 * Wraps a few SDL calls as stateless functions that return plain strings and flags, so callers
 * handle no SDL types.
 */
#include "sdl/SdlDevice.hpp"

#include "engine/device/UrlOpener.hpp"

#include <algorithm>
#include <cctype>

#include <SDL.h>

#include "log/Log.hpp"

namespace vt::sdl {

std::vector<std::string> SdlDevice::PreferredLocales() {
    std::vector<std::string> locales;
    SDL_Locale* list = SDL_GetPreferredLocales();
    if (list == nullptr) {
        return locales;
    }
    // SDL ends the list with an entry whose language is null. An entry with "ja" and "JP" becomes
    // "ja-JP"; without a country it stays "ja".
    for (const SDL_Locale* locale = list; locale->language != nullptr; ++locale) {
        std::string name = locale->language;
        if (locale->country != nullptr) {
            name += "-";
            name += locale->country;
        }
        locales.push_back(std::move(name));
    }
    // The names were copied into strings, so the whole list can go in one call.
    SDL_free(list);
    return locales;
}

std::string SdlDevice::Platform() {
    return SDL_GetPlatform();
}

bool SdlDevice::IsWebAddress(std::string_view url) {
    return engine::IsWebAddress(url);
}

bool SdlDevice::OpenUrl(std::string_view url) {
    if (!IsWebAddress(url)) {
        log::Warning("Not a web address; not opened");
        return false;
    }
    // A string_view need not end in a null character, which SDL_OpenURL requires.
    const std::string address(url);
    if (SDL_OpenURL(address.c_str()) != 0) {
        log::Warning("The browser could not be opened: {}", SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace vt::sdl
