#pragma once
// The time-of-day tint of the Daily and Event scenes, set at every change of
// the game time.

#include <memory>
#include <utility>

#include "adapters/presenters/atmosphere/IAtmosphereView.hpp"
#include "usecases/ports/presenters/IAtmospherePresenter.hpp"

namespace vt {

class AtmospherePresenter final : public IAtmospherePresenter {
public:
    explicit AtmospherePresenter(std::shared_ptr<IAtmosphereView> atmosphereView)
        : _atmosphereView(std::move(atmosphereView)) {}

    void SetTime(GameTime time) override { _atmosphereView->SetTime(GameTime::GetPercentage(time)); }

private:
    std::shared_ptr<IAtmosphereView> _atmosphereView;
};

}  // namespace vt
