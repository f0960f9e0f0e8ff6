/*
 * Picks the language at start, applies it to all text, and then applies and stores each choice
 * made while only the title's scenes are loaded. Initialize starts a detached coroutine that reads
 * the store, settles on a valid language, applies it and only then subscribes to the switchers.
 * Each accepted choice runs in a coroutine of its own through the same SetCurrentLanguage. Dispose
 * ends the subscription and, through the lifetime token, stops a start that is still reading.
 */
#include "usecases/settings/LanguageUseCase.hpp"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "domain/EnumTraits.hpp"
#include "domain/LocalizeManager.hpp"
#include "log/Log.hpp"
#include "rx/Observable.hpp"
#include "tasks/TaskExceptions.hpp"
#include "usecases/ports/controllers/ILanguageSwitcher.hpp"
#include "usecases/ports/presenters/ILanguagePanel.hpp"
#include "usecases/ports/presenters/ISaveLoadLocalizePresenter.hpp"
#include "usecases/ports/presenters/IScenarioLanguagePresenter.hpp"
#include "usecases/ports/presenters/ISettingPresenter.hpp"
#include "usecases/ports/system/IDeviceLanguage.hpp"
#include "usecases/ports/system/ILoadedScenes.hpp"
#include "usecases/ports/system/ISettingsStore.hpp"

namespace vt {

namespace {

// Keeps the presenter alive while the scenario engine changes language; nobody
// waits for it, so a failure is only logged.
tasks::Task<> SetScenarioLanguageAsync(std::shared_ptr<IScenarioLanguagePresenter> presenter,
                                       Language language) {
    try {
        co_await presenter->SetScenarioLanguageAsync(language);
    } catch (const tasks::OperationCanceledException&) {
        // The game closed or the scene went before the engine answered.
        log::Info("Setting the scenario language to {} was cancelled", EnumName(language));
    } catch (const std::exception& error) {
        log::Error("The scenario language could not be set to {}: {}", EnumName(language),
                   error.what());
    }
}

}  // namespace

LanguageUseCase::LanguageUseCase(
    std::vector<std::shared_ptr<ILanguagePanel>> languagePanels,
    std::vector<std::shared_ptr<ILanguageSwitcher>> languageSwitchers,
    std::shared_ptr<ISettingPresenter> settingPresenter,
    std::shared_ptr<IScenarioLanguagePresenter> scenarioLanguagePresenter,
    std::shared_ptr<ISaveLoadLocalizePresenter> saveLoadLocalizePresenter,
    std::shared_ptr<ISettingsStore> settingsStore,
    std::shared_ptr<const IDeviceLanguage> deviceLanguage,
    std::shared_ptr<const ILoadedScenes> loadedScenes, std::shared_ptr<LocalizeManager> localize)
    : _languagePanels(std::move(languagePanels)),
      _languageSwitchers(std::move(languageSwitchers)),
      _settingPresenter(std::move(settingPresenter)),
      _scenarioLanguagePresenter(std::move(scenarioLanguagePresenter)),
      _saveLoadLocalizePresenter(std::move(saveLoadLocalizePresenter)),
      _settingsStore(std::move(settingsStore)),
      _deviceLanguage(std::move(deviceLanguage)),
      _loadedScenes(std::move(loadedScenes)),
      _localize(std::move(localize)) {
    // The single collaborators must all be present. The two lists below may be empty, but may not
    // contain an empty pointer, as their elements are used later without a test.
    if (!_settingPresenter || !_scenarioLanguagePresenter || !_saveLoadLocalizePresenter ||
        !_settingsStore || !_deviceLanguage || !_loadedScenes || !_localize) {
        throw std::invalid_argument("LanguageUseCase needs every collaborator");
    }
    for (const auto& panel : _languagePanels) {
        if (!panel) {
            throw std::invalid_argument("LanguageUseCase was given an empty language panel");
        }
    }
    for (const auto& switcher : _languageSwitchers) {
        if (!switcher) {
            throw std::invalid_argument("LanguageUseCase was given an empty language switcher");
        }
    }
}

// Ownership is checked here and not later, so an object without a shared_ptr fails at once. The
// call does not wait for the store, so the language may not be applied yet when it returns.
void LanguageUseCase::Initialize() {
    std::shared_ptr<LanguageUseCase> self = weak_from_this().lock();
    if (!self) {
        throw std::logic_error("LanguageUseCase must be owned by a std::shared_ptr");
    }
    StartAsync(std::move(self)).Forget();
}

// After this a running StartAsync finds its token cancelled and leaves without applying or
// subscribing. A SwitchAsync already under way does not look at the token and goes on to store its
// choice.
void LanguageUseCase::Dispose() {
    _disposables.Dispose();
    _lifetime.Dispose();
}

Language LanguageUseCase::DeviceDefault(const IDeviceLanguage& deviceLanguage) {
    // The comparison is exact: "ja" gives Japanese, while a longer form such as "ja-JP" would give
    // English.
    return deviceLanguage.LanguageCode() == "ja" ? Language::Japanese : Language::English;
}

void LanguageUseCase::SetCurrentLanguage(Language language) {
    // The text table changes first. SwitchLanguage and ResetTitle are given no language, so any
    // text they look up has to come from a table that is already switched.
    _localize->ChangeLanguage(language);
    _saveLoadLocalizePresenter->SwitchLanguage();
    // Detached, so the panels and the title do not wait for the scenario engine, which may finish
    // its change after this method has returned.
    SetScenarioLanguageAsync(_scenarioLanguagePresenter, language).Forget();
    for (const auto& panel : _languagePanels) {
        panel->SwitchLanguagePanelStatus(language);
    }
    _settingPresenter->ResetTitle();
}

tasks::Task<> LanguageUseCase::StartAsync(std::shared_ptr<LanguageUseCase> self) {
    // Taken before the first suspension, so a Dispose at any time during the read is seen by the
    // check further down.
    const tasks::CancellationToken token = self->_lifetime.Token();
    const Language fallback = DeviceDefault(*self->_deviceLanguage);
    // Starts as the fallback, so a read that throws leaves a usable value and the start carries
    // on.
    Language language = fallback;
    try {
        language = co_await self->_settingsStore->GetAsync(std::string(LanguageKey), fallback);
    } catch (const std::exception& error) {
        log::Warning("The stored language could not be read, {} is used: {}", EnumName(fallback),
                     error.what());
    }
    // A read can succeed and still give a number that matches no enumerator, so the value is
    // tested before anyone acts on it.
    if (!IsDefined(language)) {
        log::Warning("The stored language {} is no language, {} is used", ToInt(language),
                     EnumName(fallback));
        language = fallback;
    }
    // The read is not given the token, so it can finish after Dispose. Without this test the
    // language would be applied and the switchers subscribed for an object already shut down.
    if (token.IsCancellationRequested()) {
        co_return;  // disposed while reading
    }
    // Applied before the switchers are subscribed, so the stored language cannot arrive late and
    // overwrite a choice the player has just made.
    self->SetCurrentLanguage(language);

    std::vector<rx::Observable<Language>> choices;
    for (const auto& switcher : self->_languageSwitchers) {
        choices.push_back(switcher->LanguageObservable());
    }
    // The subscription ends up in the object's own _disposables; a strong pointer in its handler
    // would form a cycle and keep the object alive.
    const std::weak_ptr<LanguageUseCase> weak = self;
    // Named first: an owning lambda written inside a coroutine is refused.
    const auto atTitle = [loadedScenes = self->_loadedScenes](Language) {
        // Counted anew for each choice, not once at the start: with 2 scenes loaded the choice
        // passes, with 3 it is dropped.
        return loadedScenes->Count() <= TitleSceneCount;
    };
    rx::Merge(std::move(choices))
        .Where(atTitle)
        .Subscribe([weak](Language choice) {
            if (auto owner = weak.lock()) {
                SwitchAsync(std::move(owner), choice).Forget();
            }
        })
        .AddTo(self->_disposables);
}

// Applies first and stores second, so the player sees the change without waiting for the store,
// and a failed store does not undo it. The frame's copy of the owner keeps the object alive until
// the store has answered.
tasks::Task<> LanguageUseCase::SwitchAsync(std::shared_ptr<LanguageUseCase> self,
                                           Language language) {
    try {
        self->SetCurrentLanguage(language);
        co_await self->_settingsStore->SetAsync(std::string(LanguageKey), language);
    } catch (const std::exception& error) {
        log::Warning("The language {} is shown but could not be stored: {}", EnumName(language),
                     error.what());
    }
}

}  // namespace vt
