/*
 * Connects the button to the language stream once, at start; without a button the stream can still
 * be subscribed to but stays silent.
 */
#include "adapters/controllers/LanguageSwitcher.hpp"

#include "adapters/devices/GameEnumFieldCodec.hpp"
#include "engine/core/EngineServices.hpp"
#include "log/Log.hpp"
#include "rx/OperatorsTime.hpp"

namespace vt {

void LanguageSwitcher::Describe(engine::ComponentType<LanguageSwitcher>& type) {
    type.Exposes<ILanguageSwitcher>()
        .Field("button", &LanguageSwitcher::_button)
        .Field("language", &LanguageSwitcher::_language);
}

void LanguageSwitcher::OnStart() {
    auto* button = _button.Get();
    if (button == nullptr) {
        log::Warning("LanguageSwitcher: no button for {}; it cannot be chosen here",
                     EnumName(_language));
        return;
    }
    // The first tap passes and opens a window of 1000 ms: of taps at 0, 400 and 1200 ms, those at
    // 0 and 1200 are sent on.
    button->OnClickObservable()
        .ThrottleFirst(RepeatGuard, Services().Scheduler())
        .Subscribe([this] { _subject.OnNext(_language); })
        .AddTo(Disposables());
}

}  // namespace vt
