/*
 * Keeps two subjects per character, one for lasting and one for one-shot animations, and stores
 * the shared settings before publishing, so a reaction can read them at once.
 */
#include "usecases/ports/commands/CommandChangeAnimation.hpp"

namespace vt {

CommandChangeAnimation::CommandChangeAnimation() {
    // Indexing creates each subject on first use, and the stored observable is taken from that
    // same subject.
    for (const auto& member : EnumMembers<CharacterEnum>()) {
        _changeObservables.emplace(member.value, _changeSubjects[member.value].AsObservable());
        _triggerObservables.emplace(member.value, _triggerSubjects[member.value].AsObservable());
    }
}

void CommandChangeAnimation::ChangeAnimation(CharacterEnum person, AnimationType animation,
                                             float duration, bool isOn) {
    StoreDuration(duration);
    _isOn = isOn;
    // Uses find instead of indexing, so a value outside the enumeration publishes nothing and adds
    // no subject.
    const auto found = _changeSubjects.find(person);
    if (found != _changeSubjects.end()) {
        found->second.OnNext(animation);
    }
}

void CommandChangeAnimation::TriggerAnimation(CharacterEnum person, AnimationType animation,
                                              float duration) {
    StoreDuration(duration);
    const auto found = _triggerSubjects.find(person);
    if (found != _triggerSubjects.end()) {
        found->second.OnNext(animation);
    }
}

void CommandChangeAnimation::StoreDuration(float duration) {
    // Written so that a NaN also becomes 0.
    _duration = duration > 0 ? duration : 0;
}

}  // namespace vt
