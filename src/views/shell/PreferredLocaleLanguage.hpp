#pragma once
// The device's language from its preferred locales, most preferred first
// ("ja-JP", "en_US", "fr"): the first one whose language part is a two-letter
// code, in lower case. The desktop asks SDL for the list; none answers empty,
// and the text language then falls back to English.

#include <functional>
#include <string>
#include <vector>

#include "usecases/ports/system/IDeviceLanguage.hpp"

namespace vt {

class PreferredLocaleLanguage final : public IDeviceLanguage {
public:
    using Locales = std::function<std::vector<std::string>()>;

    explicit PreferredLocaleLanguage(Locales locales) : _locales(std::move(locales)) {}

    std::string LanguageCode() const override;

    // "ja-JP" -> "ja"; empty when the language part is not two letters.
    static std::string CodeOf(const std::string& locale);

private:
    Locales _locales;
};

}  // namespace vt
