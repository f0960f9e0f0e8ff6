#pragma once
// The language the device is set to. The text language defaults to Japanese on
// a Japanese device and to English on any other until the player chooses one.

#include <string>

namespace vt {

class IDeviceLanguage {
public:
    virtual ~IDeviceLanguage() = default;
    // The device's preferred language as its two-letter ISO 639-1 code in lower
    // case, without a region ("ja", "en"); empty when the device does not say.
    virtual std::string LanguageCode() const = 0;
};

}  // namespace vt
