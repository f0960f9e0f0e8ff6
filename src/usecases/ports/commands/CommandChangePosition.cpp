/*
 * Stores the details of a move, then publishes its target point on the stream of whoever moves.
 * The details are shared by all movers, so a reaction must read them before the next command
 * replaces them.
 */
#include "usecases/ports/commands/CommandChangePosition.hpp"

namespace vt {

CommandChangePosition::CommandChangePosition() {
    for (const auto& member : EnumMembers<CharacterEnum>()) {
        const auto& subject = _characterSubjects[member.value];
        _characterObservables.emplace(member.value, subject.AsObservable());
    }
}

void CommandChangePosition::ChangePosition(CharacterEnum mover, Coordinate coordinate,
                                           Direction::Type directionType, vt::SceneName sceneName,
                                           float duration) {
    _directionType = directionType;
    _sceneName = sceneName;
    // Written so that a NaN also falls back to the shortest move.
    _duration = duration >= MinDuration ? duration : MinDuration;
    // Returning here keeps the player's move off the per-character streams. A duration of 0.05 has
    // already become 0.1.
    if (mover == CharacterEnum::Player) {
        _playerSubject.OnNext(coordinate);
        return;
    }
    const auto found = _characterSubjects.find(mover);
    if (found != _characterSubjects.end()) {
        found->second.OnNext(coordinate);
    }
}

}  // namespace vt
