#pragma once
// One language button of the settings screen (the scene sets its button and
// its `Language`). A tap chooses the button's language; further taps within
// the next second are ignored, so a double tap switches the texts once.

#include "domain/Enumerations.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"
#include "rx/Subject.hpp"
#include "tasks/FrameScheduler.hpp"
#include "ui/widgets/Button.hpp"
#include "usecases/ports/controllers/ILanguageSwitcher.hpp"

namespace vt {

class LanguageSwitcher final : public engine::Component, public ILanguageSwitcher {
public:
    static constexpr tasks::Duration RepeatGuard = std::chrono::milliseconds(1000);

    rx::Observable<Language> LanguageObservable() const override { return _subject.AsObservable(); }

    static void Describe(engine::ComponentType<LanguageSwitcher>& type);

protected:
    void OnStart() override;

private:
    rx::Subject<Language> _subject;
    engine::ComponentHandle<ui::Button> _button;
    Language _language = Language::Japanese;
};

}  // namespace vt
