/*
 * Turns every audio request into an entry in a public log that the test can read. The play and
 * stop calls go through TaskCalls, whose Invoke returns the task the caller awaits, while volume
 * and mute calls are only recorded and return at once. The logs are independent, so stopping the
 * music does not finish a play that is still pending.
 */
#pragma once
// A recording fake of music and sound effects; the test finishes each play.

#include "support/FakeCalls.hpp"
#include "usecases/ports/presenters/IAudioPresenter.hpp"

namespace vt::fakes {

class FakeAudioPresenter final : public IAudioPresenter {
public:
    TaskCalls<void> PlayDailyBgmAsyncCalls;
    TaskCalls<void, SeTitle> PlaySeAsyncCalls;
    TaskCalls<void> StopBgmAsyncCalls;
    TaskCalls<void, BgmTitle> PlayBgmAsyncCalls;
    CallLog<float> SetBgmVolumeCalls;
    CallLog<float> SetSeVolumeCalls;
    // Despite its name the port method returns void, so the caller gets no task and the test has
    // nothing to finish.
    CallLog<> MuteAudioAsyncCalls;
    CallLog<> UnmuteAudioCalls;

    tasks::Task<> PlayDailyBgmAsync() override { return PlayDailyBgmAsyncCalls.Invoke(); }
    tasks::Task<> PlaySeAsync(SeTitle se) override { return PlaySeAsyncCalls.Invoke(se); }
    tasks::Task<> StopBgmAsync() override { return StopBgmAsyncCalls.Invoke(); }
    tasks::Task<> PlayBgmAsync(BgmTitle bgm) override { return PlayBgmAsyncCalls.Invoke(bgm); }
    void SetBgmVolume(float volume) override { SetBgmVolumeCalls.Record(volume); }
    void SetSeVolume(float volume) override { SetSeVolumeCalls.Record(volume); }
    void MuteAudioAsync() override { MuteAudioAsyncCalls.Record(); }
    void UnmuteAudio() override { UnmuteAudioCalls.Record(); }
};

}  // namespace vt::fakes
