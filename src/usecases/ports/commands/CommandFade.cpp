/*
 * Both directions share one stream, so subscribers receive them in order.
 */
#include "usecases/ports/commands/CommandFade.hpp"

namespace vt {

void CommandFade::FadeIn() {
    _fadeSubject.OnNext(true);
}

void CommandFade::FadeOut() {
    _fadeSubject.OnNext(false);
}

}  // namespace vt
