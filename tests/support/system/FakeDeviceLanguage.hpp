#pragma once
// A fake of the device language: the code the test says ("ja" until it says
// otherwise).

#include <string>

#include "usecases/ports/system/IDeviceLanguage.hpp"

namespace vt::fakes {

class FakeDeviceLanguage final : public IDeviceLanguage {
public:
    std::string Code = "ja";

    std::string LanguageCode() const override { return Code; }
};

}  // namespace vt::fakes
