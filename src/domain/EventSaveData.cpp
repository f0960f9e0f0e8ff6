/*
 * Builds event snapshots whose per-character maps are complete whatever the input holds. The
 * constructor from all fields sends each given map through `Rebuild`, while the lists, fade,
 * camera and date count are taken as given. The `Fresh...` functions supply the same default
 * entries to a default-constructed snapshot, so both routes end with the same set of keys.
 */
#include "domain/EventSaveData.hpp"

#include <utility>

#include "log/Log.hpp"

namespace vt {
namespace {

// The seven characters (the player too when `withPlayer`), in value order.
template <typename Visit>
void ForEachCast(bool withPlayer, Visit visit) {
    // Both map builders take their keys from this walk, so a member added to the enum enters every
    // map without further changes here.
    for (const auto& member : EnumMembers<CharacterEnum>()) {
        if (withPlayer || member.value != CharacterEnum::Player) {
            visit(member.value);
        }
    }
}

template <typename Value>
std::map<CharacterEnum, Value> FreshMap(bool withPlayer, Value fresh) {
    std::map<CharacterEnum, Value> map;
    ForEachCast(withPlayer, [&](CharacterEnum character) { map.emplace(character, fresh); });
    return map;
}

// The cast's entries of `given`; a missing one gets `fresh`, so a damaged snapshot
// still places everyone somewhere.
template <typename Value>
std::map<CharacterEnum, Value> Rebuild(const std::map<CharacterEnum, Value>& given, bool withPlayer,
                                       Value fresh, const char* field) {
    // Walking the cast instead of `given` is what drops foreign keys. With `withPlayer` false and
    // `given` holding `Player` and `Daikoku`, `Daikoku` is kept, `Player` is left out and the
    // other six get `fresh`.
    std::map<CharacterEnum, Value> map;
    ForEachCast(withPlayer, [&](CharacterEnum character) {
        const auto found = given.find(character);
        if (found != given.end()) {
            map.emplace(character, found->second);
        } else {
            // One warning per missing character and field: an empty animation map logs eight.
            log::Warning("Event snapshot lacks {} in {}; using a fresh entry", EnumName(character),
                         field);
            map.emplace(character, fresh);
        }
    });
    return map;
}

}  // namespace

// The fallback values repeat those of the `Fresh...` functions below; change both together, or a
// repaired entry will differ from a fresh one. The three lists are not checked against each other,
// so their lengths may differ.
EventSaveData::EventSaveData(
    vt::EventKey eventKey, const std::map<vt::CharacterEnum, vt::SceneName>& characterScenes,
    const std::map<vt::CharacterEnum, engine::Vector2>& characterPositions,
    const std::map<vt::CharacterEnum, vt::Direction::Type>& characterDirections,
    const std::map<vt::CharacterEnum, vt::AnimationType>& animations,
    std::vector<vt::ImageEffect> imageEffects, std::vector<float> effectIntensities,
    std::vector<std::string> effectOptions, bool isFaded, engine::Vector2 cameraPosition,
    std::int32_t incrementedDateCount)
    : EventKey(eventKey),
      CharacterScenes(Rebuild(characterScenes, false, vt::SceneName::Common, "CharacterScenes")),
      CharacterPositions(
          Rebuild(characterPositions, false, engine::Vector2{0, 0}, "CharacterPositions")),
      CharacterDirections(
          Rebuild(characterDirections, false, vt::Direction::Type::Empty, "CharacterDirections")),
      Animations(Rebuild(animations, true, vt::AnimationType::Walking, "Animations")),
      ImageEffects(std::move(imageEffects)),
      EffectIntensities(std::move(effectIntensities)),
      EffectOptions(std::move(effectOptions)),
      IsFaded(isFaded),
      CameraPosition(cameraPosition),
      IncrementedDateCount(incrementedDateCount) {}

EventSaveData EventSaveData::Copy(const EventSaveData& original) {
    // The maps are public and may have lost entries since construction, so a copy can hold more
    // than its original and then compare unequal to it. A new field has to be passed on here as
    // well.
    return EventSaveData(original.EventKey, original.CharacterScenes, original.CharacterPositions,
                         original.CharacterDirections, original.Animations, original.ImageEffects,
                         original.EffectIntensities, original.EffectOptions, original.IsFaded,
                         original.CameraPosition, original.IncrementedDateCount);
}

std::map<vt::CharacterEnum, vt::SceneName> EventSaveData::FreshCharacterScenes() {
    return FreshMap(false, vt::SceneName::Common);
}

std::map<vt::CharacterEnum, engine::Vector2> EventSaveData::FreshCharacterPositions() {
    return FreshMap(false, engine::Vector2{0, 0});
}

std::map<vt::CharacterEnum, vt::Direction::Type> EventSaveData::FreshCharacterDirections() {
    return FreshMap(false, vt::Direction::Type::Empty);
}

std::map<vt::CharacterEnum, vt::AnimationType> EventSaveData::FreshAnimations() {
    // Unlike the other three maps, this one includes `Player`.
    return FreshMap(true, vt::AnimationType::Walking);
}

}  // namespace vt
