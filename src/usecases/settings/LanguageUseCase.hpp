#pragma once
// The display language. At start the stored choice ("Language" in the settings
// store) is read, with the device's language as the default (Japanese on a
// Japanese device, English on any other), and applied everywhere text is shown:
// the text table, the save and load screens, the scenario engine, every
// language panel and the settings screen's title. Only after that do the
// language switchers count; a choice made on the title screen is applied the
// same way and then stored, so it wins on every later start. During a
// playthrough (more scenes loaded than the title's two) choices are ignored and
// nothing is stored.
//
// A stored value that is missing or cannot be read answers the device default;
// a failed store is logged and the language stays applied for this run.
//
// Bound once for the whole run, owned by a shared_ptr. Main thread only.

#include <memory>
#include <string_view>
#include <vector>

#include "di/Lifecycle.hpp"
#include "domain/Enumerations.hpp"
#include "rx/CompositeDisposable.hpp"
#include "tasks/Cancellation.hpp"
#include "tasks/Task.hpp"

namespace vt {

class ILanguagePanel;
class ILanguageSwitcher;
class ISettingPresenter;
class IScenarioLanguagePresenter;
class ISaveLoadLocalizePresenter;
class ISettingsStore;
class IDeviceLanguage;
class ILoadedScenes;
class LocalizeManager;

class LanguageUseCase final : public di::IInitializable,
                              public di::IDisposable,
                              public std::enable_shared_from_this<LanguageUseCase> {
public:
    // The settings-store key of the chosen language.
    static constexpr std::string_view LanguageKey = "Language";
    // Choices count only while at most this many scenes are loaded (the title).
    static constexpr std::int32_t TitleSceneCount = 2;

    LanguageUseCase(std::vector<std::shared_ptr<ILanguagePanel>> languagePanels,
                    std::vector<std::shared_ptr<ILanguageSwitcher>> languageSwitchers,
                    std::shared_ptr<ISettingPresenter> settingPresenter,
                    std::shared_ptr<IScenarioLanguagePresenter> scenarioLanguagePresenter,
                    std::shared_ptr<ISaveLoadLocalizePresenter> saveLoadLocalizePresenter,
                    std::shared_ptr<ISettingsStore> settingsStore,
                    std::shared_ptr<const IDeviceLanguage> deviceLanguage,
                    std::shared_ptr<const ILoadedScenes> loadedScenes,
                    std::shared_ptr<LocalizeManager> localize);
    LanguageUseCase(const LanguageUseCase&) = delete;
    LanguageUseCase& operator=(const LanguageUseCase&) = delete;

    // Reads the stored language and applies it, then listens to the switchers.
    void Initialize() override;
    void Dispose() override;

    // Applies a language to every place that shows text.
    void SetCurrentLanguage(Language language);

    // The language used before the player has chosen one: Japanese on a
    // device set to Japanese, English on any other.
    static Language DeviceDefault(const IDeviceLanguage& deviceLanguage);

private:
    static tasks::Task<> StartAsync(std::shared_ptr<LanguageUseCase> self);
    static tasks::Task<> SwitchAsync(std::shared_ptr<LanguageUseCase> self, Language language);

    std::vector<std::shared_ptr<ILanguagePanel>> _languagePanels;
    std::vector<std::shared_ptr<ILanguageSwitcher>> _languageSwitchers;
    std::shared_ptr<ISettingPresenter> _settingPresenter;
    std::shared_ptr<IScenarioLanguagePresenter> _scenarioLanguagePresenter;
    std::shared_ptr<ISaveLoadLocalizePresenter> _saveLoadLocalizePresenter;
    std::shared_ptr<ISettingsStore> _settingsStore;
    std::shared_ptr<const IDeviceLanguage> _deviceLanguage;
    std::shared_ptr<const ILoadedScenes> _loadedScenes;
    std::shared_ptr<LocalizeManager> _localize;
    rx::CompositeDisposable _disposables;
    tasks::CancelOnDispose _lifetime;
};

}  // namespace vt
