#pragma once
// Stand-ins for what the Common scene's components answer that its rules
// reach while it starts: the boot screen (which records the boot's steps),
// the achievement pages, the character page's back button, the settings
// screen and the scene fade. Each answers at once; streams never fire.

#include <string>
#include <vector>

#include "adapters/presenters/achievement/IAchievementItemContainerView.hpp"
#include "adapters/presenters/achievement/IAchievementMessageView.hpp"
#include "adapters/presenters/achievement/ISystemEndingsItemContainerView.hpp"
#include "adapters/presenters/camera/ISceneFadeView.hpp"
#include "adapters/presenters/character/IEventSender.hpp"
#include "adapters/presenters/loading/ILoadingView.hpp"
#include "adapters/presenters/title/ISettingView.hpp"
#include "rx/Subject.hpp"

namespace vt::fakes {

// The boot screen: online at once, the prompt confirmed at once, a download
// that finishes at once; it lists the steps the boot asked for.
class RecordingLoadingView final : public ILoadingView {
public:
    tasks::Task<LoadingStatus> InitializeAsync() override {
        Steps.push_back("initialize");
        co_return LoadingStatus::Loading;
    }
    tasks::Task<> ShowPopupForAskingToDownloadAsync() override {
        Steps.push_back("ask to download");
        co_return;
    }
    tasks::Task<> DataDownloadAsync() override {
        Steps.push_back("download");
        co_return;
    }
    tasks::Task<> ShowTitleAsync() override {
        Steps.push_back("title");
        co_return;
    }
    tasks::Task<> ShowAsync() override { co_return; }
    tasks::Task<> HideAsync() override { co_return; }
    void ShowErrorPopUp(const std::string& message) override { Steps.push_back("error: " + message); }

    std::vector<std::string> Steps;
};

class QuietAchievementItemContainerView final : public IAchievementItemContainerView {
public:
    rx::Observable<AchievementItem> Construct(const AchievementItem&) override { return _clicked.AsObservable(); }
    void DestroyAll() override {}

private:
    rx::Subject<AchievementItem> _clicked;
};

class QuietAchievementMessageView final : public IAchievementMessageView {
public:
    void Show(const std::string&) override {}
};

class QuietSystemEndingsItemContainerView final : public ISystemEndingsItemContainerView {
public:
    void Construct(CharacterEnum, const std::vector<std::string>&) override {}
    void DestroyAll() override {}
    rx::Observable<rx::Unit> OpenObservable() const override { return _open.AsObservable(); }
    const std::vector<rx::Observable<std::string>>& ClickedCollection() const override { return _clicked; }

private:
    rx::Subject<rx::Unit> _open;
    std::vector<rx::Observable<std::string>> _clicked;
};

class QuietEventSender final : public IEventSender {
public:
    void SendBackCharacterDetailed() override {}
};

class QuietSettingView final : public ISettingView {
public:
    void Open() override {}
    void ResetTitle() override {}
};

class InstantSceneFadeView final : public ISceneFadeView {
public:
    tasks::Task<> FadeInAsync() override { co_return; }
    tasks::Task<> FadeOutAsync() override { co_return; }
};

}  // namespace vt::fakes
