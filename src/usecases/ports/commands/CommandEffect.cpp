/*
 * Stores the intensities, options and duration as given before publishing, so reactions to the
 * effects read matching settings.
 */
#include "usecases/ports/commands/CommandEffect.hpp"

#include <utility>

namespace vt {

void CommandEffect::Activate(std::vector<ImageEffect> effects, std::vector<float> intensity,
                             std::vector<std::string> option, float duration) {
    _intensity = std::move(intensity);
    _option = std::move(option);
    _duration = duration;
    _activateSubject.OnNext(effects);
}

}  // namespace vt
