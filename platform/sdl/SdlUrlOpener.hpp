#pragma once
// The system browser through SDL, for the screens' web pages (support page,
// store page). Refuses anything but http and https addresses (SdlDevice).

#include "engine/device/UrlOpener.hpp"

namespace vt::sdl {

class SdlUrlOpener final : public engine::IUrlOpener {
public:
    bool OpenUrl(std::string_view url) override;
};

}  // namespace vt::sdl
