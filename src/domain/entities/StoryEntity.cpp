/*
 * Gives each event key its own subject at construction and publishes a key only on that subject.
 */
#include "domain/entities/StoryEntity.hpp"

#include <fmt/format.h>

#include <stdexcept>

namespace vt {

StoryEntity::StoryEntity() {
    for (const auto& member : EnumMembers<vt::EventKey>()) {
        // The observable comes from the subject kept in the map, the one Ignite later publishes
        // on.
        const auto subject = _igniteSubjects.try_emplace(member.value).first;
        _igniteObservables.emplace(member.value, subject->second.AsObservable());
    }
}

void StoryEntity::Ignite(vt::EventKey key) {
    const auto found = _igniteSubjects.find(key);
    if (found == _igniteSubjects.end()) {
        throw std::out_of_range(
            fmt::format("No ignition stream for event key {}: it is no story event", ToInt(key)));
    }
    found->second.OnNext(key);
}

}  // namespace vt
