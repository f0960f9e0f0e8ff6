/*
 * Lets a scene's presenters and controllers run with nothing behind their ports. Void calls have
 * empty bodies, and coroutine calls reach co_return without awaiting anything, so no caller is
 * held up by a frame, a sound or a device. The observables come from private subjects that no
 * method here emits on, so subscribing works but no event arrives. The local data store is the one
 * fake with state that a call can change, and its map is public so that a test can fill or read it
 * directly.
 */
#pragma once
// Stand-ins for the view ports that the Scenario scene's presenters take and
// that other scenes' components will answer (the audio players and slider,
// the rewarded-advert views, the character page), for the devices of its
// controllers (auto-save timer, save confirmation, screen capture, start
// button), and for the two scenario data stores, so a test can build the
// Scenario scene's whole context. Each does nothing and answers at once; the
// stores keep the bytes in memory.

#include <map>
#include <optional>
#include <string>

#include "adapters/controllers/IAutoSaveDevice.hpp"
#include "adapters/controllers/ICaptureScreenDevice.hpp"
#include "adapters/controllers/ISaveConfirmDialogDevice.hpp"
#include "adapters/controllers/IStartButton.hpp"
#include "adapters/presenters/ads/IAutoSaveRewardAdView.hpp"
#include "adapters/presenters/ads/IEventCondRewardAdView.hpp"
#include "adapters/presenters/ads/IWeatherChangeRewardAdView.hpp"
#include "adapters/presenters/audio/IAudioSliderView.hpp"
#include "adapters/presenters/audio/IBgmPlayer.hpp"
#include "adapters/presenters/audio/ISePlayer.hpp"
#include "adapters/presenters/character/ICharacterDetailedView.hpp"
#include "data/repositories/ports/ICloudScenarioDataStore.hpp"
#include "data/repositories/ports/ILocalScenarioDataStore.hpp"
#include "rx/Subject.hpp"

namespace vt::fakes {

class QuietAudioSliderView final : public IAudioSliderView {
public:
    void SetBgmVolume(float) override {}
    void SetSeVolume(float) override {}
};

class QuietBgmPlayer final : public IBgmPlayer {
public:
    // The bare co_return makes this a coroutine that yields a finished Task. With a truly empty
    // body it would be an ordinary function that returns no Task, which is undefined behaviour
    // once called.
    tasks::Task<> PlayDailyBgmAsync() override { co_return; }
    tasks::Task<> StopBgmAsync(float) override { co_return; }
    tasks::Task<> PlayBgmAsync(BgmTitle) override { co_return; }
    void SetDecibel(float) override {}
    void MuteAll() override {}
    void UnmuteAll() override {}
};

class QuietSePlayer final : public ISePlayer {
public:
    tasks::Task<> PlaySeAsync(SeTitle) override { co_return; }
    void SetDecibel(float) override {}
};

class QuietAutoSaveRewardAdView final : public IAutoSaveRewardAdView {
public:
    // AsObservable hands out the subject's reading side only. As the class has no emitter, a
    // presenter that waits for a mute change from this view gets none.
    rx::Observable<bool> MuteObservable() const override { return _mute.AsObservable(); }
    void LoadAd(const std::string&) override {}

private:
    rx::Subject<bool> _mute;
};

class QuietEventCondRewardAdView final : public IEventCondRewardAdView {
public:
    // The answer is false for each key, so a caller takes its path for an advert that was not
    // watched within the hour. A test of the other path needs a different fake.
    tasks::Task<bool> IsWithinOneHourOfWatchingAsync(EventKey) override { co_return false; }
    void ShowPopup(EventKey) override {}
    void LoadAd(const std::string&) override {}
    rx::Observable<EventKey> ShowAdObservable() const override { return _show.AsObservable(); }
    rx::Observable<bool> MuteObservable() const override { return _mute.AsObservable(); }

private:
    rx::Subject<EventKey> _show;
    rx::Subject<bool> _mute;
};

class QuietWeatherChangeRewardAdView final : public IWeatherChangeRewardAdView {
public:
    // Showing ends at once without a choice: none of the three subjects below emits, so code that
    // waits for the advert request after this call does not go on.
    tasks::Task<> ShowAsync() override { co_return; }
    void LoadAd(const std::string&) override {}
    rx::Observable<rx::Unit> ShowAdObservable() const override { return _show.AsObservable(); }
    rx::Observable<bool> MuteObservable() const override { return _mute.AsObservable(); }
    rx::Observable<bool> PauseObservable() const override { return _pause.AsObservable(); }

private:
    rx::Subject<rx::Unit> _show;
    rx::Subject<bool> _mute;
    rx::Subject<bool> _pause;
};

class QuietCharacterDetailedView final : public ICharacterDetailedView {
public:
    rx::Observable<EventRows> UpdateObservable() const override { return _update.AsObservable(); }
    // The strings are accepted by value and dropped, so no picture or text is looked up and any
    // character value will do.
    tasks::Task<> SetCharacterAsync(CharacterEnum, std::string, std::string) override { co_return; }
    void SetInformation(std::string, std::vector<ScenarioInfo>, std::optional<std::set<EventKey>>,
                        std::optional<std::set<EventKey>>) override {}
    tasks::Task<> ShowAsync() override { co_return; }

private:
    rx::Subject<EventRows> _update;
};

class QuietAutoSaveDevice final : public IAutoSaveDevice {
public:
    // No tick arrives, so nothing is saved through this timer, and a test sees just the saves it
    // causes by other means.
    rx::Observable<std::int32_t> AutoSaveEvery10SecondObservable() const override { return _tick.AsObservable(); }

private:
    rx::Subject<std::int32_t> _tick;
};

class QuietSaveConfirmDialogDevice final : public ISaveConfirmDialogDevice {
public:
    rx::Observable<rx::Unit> SaveConfirmedObservable() const override { return _confirmed.AsObservable(); }

private:
    rx::Subject<rx::Unit> _confirmed;
};

// Both captures complete without making a picture. Code that awaits one goes on, but it must not
// expect an image to exist afterwards.
class InstantCaptureScreenDevice final : public ICaptureScreenDevice {
public:
    tasks::Task<> CaptureGameViewAsync(std::int32_t) override { co_return; }
    tasks::Task<> CaptureWholeScreenAsync(std::int32_t) override { co_return; }
};

class QuietStartButton final : public IStartButton {
public:
    rx::Observable<rx::Unit> StartObservable() const override { return _start.AsObservable(); }

private:
    rx::Subject<rx::Unit> _start;
};

// The device's scenario-parameter files in memory.
class MemoryLocalScenarioDataStore final : public ILocalScenarioDataStore {
public:
    // The arguments are taken by value, so the coroutine's frame owns them and can move them into
    // the map. A second save to the same path replaces the earlier bytes.
    tasks::Task<> SaveAsync(std::string filePath, ScenarioParamBytes bytes) override {
        Files[std::move(filePath)] = std::move(bytes);
        co_return;
    }
    tasks::Task<ScenarioParamBytes> LoadAsync(std::string filePath) override {
        // Uses find and not operator[], so that loading an unknown path leaves no empty entry in
        // Files.
        const auto found = Files.find(filePath);
        // An unknown path gives a value-initialised ScenarioParamBytes, not an exception.
        co_return found == Files.end() ? ScenarioParamBytes{} : found->second;
    }

    // Keyed by the path exactly as the caller passed it; two spellings of one path are two
    // entries.
    std::map<std::string, ScenarioParamBytes> Files;
};

// A cloud that is never reached.
class UnreachableCloudScenarioDataStore final : public ICloudScenarioDataStore {
public:
    // The bytes are dropped and the call still completes normally, so a caller is not told that
    // nothing was stored.
    tasks::Task<> SaveAsync(std::int32_t, ScenarioParamBytes) override { co_return; }
    tasks::Task<std::optional<std::map<std::int32_t, ScenarioParamBytes>>> LoadAllAsync() override {
        // nullopt is distinct from an empty map: the first says that there is no answer, the
        // second would say that the cloud holds no scenarios.
        co_return std::nullopt;
    }
};

}  // namespace vt::fakes
