#pragma once
// Requests to play music or a sound effect, from the rules (the return to the
// title, the credits, the doors) to the audio rules, which play what is asked.
// One shared instance lives for the whole run. No stream replays. Main thread
// only.

#include "domain/Enumerations.hpp"
#include "rx/Observable.hpp"
#include "rx/Subject.hpp"

namespace vt {

class AudioEntity final {
public:
    AudioEntity() = default;
    AudioEntity(const AudioEntity&) = delete;
    AudioEntity& operator=(const AudioEntity&) = delete;

    rx::Observable<BgmTitle> PlayBgmObservable() const { return _playBgmSubject.AsObservable(); }
    rx::Observable<SeTitle> PlaySeObservable() const { return _playSeSubject.AsObservable(); }

    void PlayBgm(BgmTitle bgm) { _playBgmSubject.OnNext(bgm); }
    void PlaySe(SeTitle se) { _playSeSubject.OnNext(se); }

private:
    rx::Subject<BgmTitle> _playBgmSubject;
    rx::Subject<SeTitle> _playSeSubject;
};

}  // namespace vt
