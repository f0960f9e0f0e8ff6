/*
 * Puts two request streams behind one pause flag: a request reaches its subject only while the
 * flag is clear, and disposal completes both subjects without touching the flag.
 */
#include "domain/entities/ChatEntity.hpp"

namespace vt {

void ChatEntity::Chat(CharacterEnum character) {
    if (_isPause) {
        return;
    }
    _chatSubject.OnNext(character);
}

void ChatEntity::InspectProps(PropKey propKey) {
    if (_isPause) {
        return;
    }
    _inspectPropSubject.OnNext(propKey);
}

void ChatEntity::Pause(PauseSignal) {
    _isPause = true;
}

void ChatEntity::Resume(ResumeSignal) {
    _isPause = false;
}

void ChatEntity::Dispose() {
    _inspectPropSubject.OnCompleted();
    _chatSubject.OnCompleted();
}

}  // namespace vt
