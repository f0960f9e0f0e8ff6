#pragma once
// A fake of the loaded-scene count: as many as the test says (one, as at boot,
// until it says otherwise).

#include <cstdint>

#include "usecases/ports/system/ILoadedScenes.hpp"

namespace vt::fakes {

class FakeLoadedScenes final : public ILoadedScenes {
public:
    static constexpr std::int32_t Booting = 1;
    static constexpr std::int32_t Title = 2;
    static constexpr std::int32_t Playing = 4;

    std::int32_t SceneCount = Booting;

    std::int32_t Count() const override { return SceneCount; }
};

}  // namespace vt::fakes
