/*
 * Tests how LanguageUseCase picks the language at the start and passes later choices on to the
 * panels, the title, the scenario and the save screen. A test prepares the store, device and scene
 * fakes first and then calls Start, because initialising the use case begins the read of the
 * stored language. Choices enter through the LanguageSubject of a switcher; the real
 * LocalizeManager holds the current language, and ExpectEveryListenerHeard compares what reached
 * the listeners.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "../PendingCalls.hpp"
#include "domain/ITextResourceReader.hpp"
#include "domain/LocalizeManager.hpp"
#include "log/Log.hpp"
#include "support/controllers/FakeLanguageSwitcher.hpp"
#include "support/presenters/FakeLanguagePanel.hpp"
#include "support/presenters/FakeSaveLoadLocalizePresenter.hpp"
#include "support/presenters/FakeScenarioLanguagePresenter.hpp"
#include "support/presenters/FakeSettingPresenter.hpp"
#include "support/system/FakeDeviceLanguage.hpp"
#include "support/system/FakeLoadedScenes.hpp"
#include "support/system/FakeSettingsStore.hpp"
#include "usecases/settings/LanguageUseCase.hpp"

namespace vt {
namespace {

const std::string Key(LanguageUseCase::LanguageKey);

class LanguageUseCaseTest : public ::testing::Test {
protected:
    LanguageUseCaseTest() {
        _scenes->SceneCount = fakes::FakeLoadedScenes::Title;
        _scenario->SetScenarioLanguageAsyncCalls.CompleteAtOnce();
        // Listens before Start, so the language set during the start is recorded as well.
        _localize->Change()
            .Subscribe([this](Language language) { _changes.push_back(language); })
            .AddTo(_listening);
    }
    ~LanguageUseCaseTest() override {
        // A use case exists once Start has run, so the pointer may still be null here.
        if (_useCase) {
            _useCase->Dispose();
        }
        // Lets a read that is still held finish, after the use case has been disposed.
        _store->Hold = false;
        _store->Release();
        testing::CancelWaiting(_scenario->SetScenarioLanguageAsyncCalls);
        _listening.Dispose();
    }

    void Start() {
        // The vectors are copied by range because a vector of fakes does not convert to a vector
        // of interfaces; the copies point to the same objects, so the tests can still drive them.
        _useCase = std::make_shared<LanguageUseCase>(
            std::vector<std::shared_ptr<ILanguagePanel>>(_panels.begin(), _panels.end()),
            std::vector<std::shared_ptr<ILanguageSwitcher>>(_switchers.begin(), _switchers.end()),
            _setting, _scenario, _saveLoad, _store, _device, _scenes, _localize);
        _useCase->Initialize();
    }

    // What every listener heard since the last look, as one list per listener.
    void ExpectEveryListenerHeard(const std::vector<Language>& languages) {
        // The lists run from the start of the test and are not cleared, so a later call has to
        // name the earlier languages again. The save screen and the title are compared by count
        // alone.
        EXPECT_EQ(_changes, languages);
        EXPECT_EQ(_saveLoad->SwitchLanguageCalls.Count(), languages.size());
        EXPECT_EQ(_scenario->SetScenarioLanguageAsyncCalls.All(), languages);
        for (const auto& panel : _panels) {
            EXPECT_EQ(panel->SwitchLanguagePanelStatusCalls.All(), languages);
        }
        EXPECT_EQ(_setting->ResetTitleCalls.Count(), languages.size());
    }

    std::shared_ptr<LocalizeManager> _localize =
        std::make_shared<LocalizeManager>(std::make_shared<InMemoryTextResources>(
            std::string(LocalizeManager::ResourceName), "Key,Japanese,English\n"));
    std::vector<std::shared_ptr<fakes::FakeLanguagePanel>> _panels{
        std::make_shared<fakes::FakeLanguagePanel>(), std::make_shared<fakes::FakeLanguagePanel>()};
    std::vector<std::shared_ptr<fakes::FakeLanguageSwitcher>> _switchers{
        std::make_shared<fakes::FakeLanguageSwitcher>(),
        std::make_shared<fakes::FakeLanguageSwitcher>()};
    std::shared_ptr<fakes::FakeSettingPresenter> _setting =
        std::make_shared<fakes::FakeSettingPresenter>();
    std::shared_ptr<fakes::FakeScenarioLanguagePresenter> _scenario =
        std::make_shared<fakes::FakeScenarioLanguagePresenter>();
    std::shared_ptr<fakes::FakeSaveLoadLocalizePresenter> _saveLoad =
        std::make_shared<fakes::FakeSaveLoadLocalizePresenter>();
    std::shared_ptr<fakes::FakeSettingsStore> _store = std::make_shared<fakes::FakeSettingsStore>();
    std::shared_ptr<fakes::FakeDeviceLanguage> _device =
        std::make_shared<fakes::FakeDeviceLanguage>();
    std::shared_ptr<fakes::FakeLoadedScenes> _scenes = std::make_shared<fakes::FakeLoadedScenes>();
    std::shared_ptr<LanguageUseCase> _useCase;
    std::vector<Language> _changes;
    rx::CompositeDisposable _listening;
};

TEST_F(LanguageUseCaseTest, WithNothingStoredTheDeviceLanguageDecides) {
    struct Case {
        std::string code;
        Language expected;
    };
    for (const Case& c : {Case{"ja", Language::Japanese}, Case{"en", Language::English},
                          Case{"fr", Language::English}, Case{"", Language::English}}) {
        SCOPED_TRACE(c.code);
        _device->Code = c.code;
        EXPECT_EQ(LanguageUseCase::DeviceDefault(*_device), c.expected);
    }
    _device->Code = "de";
    Start();
    EXPECT_EQ(_store->GetAsyncCalls.All(), std::vector<std::string>{Key});
    EXPECT_EQ(_localize->CurrentLanguage(), Language::English);
    ExpectEveryListenerHeard({Language::English});
    EXPECT_TRUE(_store->SetAsyncCalls.Empty());  // the default is not stored
}

TEST_F(LanguageUseCaseTest, TheStoredChoiceWinsOverTheDevice) {
    // No device code is set, which would give Japanese, as the later tests show; English can thus
    // come from the store alone.
    _store->Values[Key] = Language::English;
    Start();
    ExpectEveryListenerHeard({Language::English});
}

TEST_F(LanguageUseCaseTest, AnUnreadableStoredValueAnswersTheDeviceDefault) {
    // Differs from the Japanese that the fake device leads to by default, so the expected English
    // shows that the device was asked.
    _device->Code = "en";
    _store->Values[Key] = std::string("garbage");  // not a language: unreadable
    Start();
    ExpectEveryListenerHeard({Language::English});
}

TEST_F(LanguageUseCaseTest, ASwitchOnTheTitleReachesEveryListenerOnceAndIsStored) {
    Start();
    // Both switchers are used, one after the other, to show that each of them is heard.
    _switchers[1]->LanguageSubject.OnNext(Language::English);
    ExpectEveryListenerHeard({Language::Japanese, Language::English});
    EXPECT_EQ(_store->Values.at(Key), fakes::FakeSettingsStore::Value(Language::English));

    _switchers[0]->LanguageSubject.OnNext(Language::Japanese);
    ExpectEveryListenerHeard({Language::Japanese, Language::English, Language::Japanese});
    EXPECT_EQ(_store->SetAsyncCalls.Count(), 2u);
    EXPECT_EQ(_store->Values.at(Key), fakes::FakeSettingsStore::Value(Language::Japanese));
}

TEST_F(LanguageUseCaseTest, AChoiceDuringPlayChangesAndStoresNothing) {
    Start();
    // Set after Start, so the scene count has to be read at the moment of the choice, not kept
    // from the start.
    _scenes->SceneCount = fakes::FakeLoadedScenes::Playing;
    _switchers[0]->LanguageSubject.OnNext(Language::English);
    ExpectEveryListenerHeard({Language::Japanese});
    EXPECT_TRUE(_store->SetAsyncCalls.Empty());
}

TEST_F(LanguageUseCaseTest, ChoicesBeforeTheStoredLanguageIsReadAreNotHeard) {
    _store->Hold = true;
    Start();
    // The choice is dropped, not queued: after the release the start language alone is heard.
    _switchers[0]->LanguageSubject.OnNext(Language::English);
    EXPECT_TRUE(_changes.empty());
    _store->Release();
    ExpectEveryListenerHeard({Language::Japanese});
}

TEST_F(LanguageUseCaseTest, AFailedStoreKeepsTheLanguageShown) {
    Start();
    // The language shown does not depend on the write: it is tried once, fails, and nothing is
    // rolled back.
    _store->FailWrites = true;
    _switchers[0]->LanguageSubject.OnNext(Language::English);
    EXPECT_EQ(_localize->CurrentLanguage(), Language::English);
    EXPECT_EQ(_store->SetAsyncCalls.Count(), 1u);
}

TEST_F(LanguageUseCaseTest, TheScenarioLanguageCancelledAtShutdownIsNoError) {
    // Undoes the fixture's immediate answer, so the call made in Start stays open and can be
    // cancelled below.
    _scenario->SetScenarioLanguageAsyncCalls.CompleteLater();
    Start();
    log::Capture captured;
    _scenario->SetScenarioLanguageAsyncCalls.Cancel();
    EXPECT_EQ(captured.Count(log::Severity::Error), 0);
    EXPECT_EQ(captured.Count(log::Severity::Info, "cancelled"), 1);

    // A fresh choice opens a second call, since the first has ended; its failure, unlike the
    // cancellation, has to be logged as an error with the exception's text.
    _switchers[0]->LanguageSubject.OnNext(Language::English);
    _scenario->SetScenarioLanguageAsyncCalls.Fail(std::make_exception_ptr(std::runtime_error("no stage")));
    EXPECT_EQ(captured.Count(log::Severity::Error, "no stage"), 1);
}

}  // namespace
}  // namespace vt
