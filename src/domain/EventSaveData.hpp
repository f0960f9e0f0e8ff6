#pragma once
// The stage of an event in progress, saved beside its slot's `SaveData` so that
// a slot saved inside an event can resume it: every character's room, position
// and facing, every figure's animation, the screen effects, the fade and the
// scenario camera.
//
// A plain record with value semantics: it owns its maps and lists, so a copy is
// a deep copy. The per-character maps always hold the seven characters
// (`Daikoku` to `Jurojin`), the animation map all eight cast members, in
// `CharacterEnum` order; the constructor from all fields and `Copy` fill in a
// fresh entry (with a warning) for any character a stored snapshot lacks and
// drop entries for other keys. A snapshot whose `EventKey` is `EMPTY` (a fresh
// one among them) describes no event.
//
// JSON: the keys are the field names below in declaration order; the maps are
// keyed by `CharacterEnum` member names; positions and the camera are 2-D
// vectors ({"x", "y"}); facings, animations and effects are member names.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "domain/Direction.hpp"
#include "domain/Enumerations.hpp"
#include "domain/EventKey.hpp"
#include "engine/Math.hpp"

namespace vt {

struct EventSaveData {
    // A camera axis at this value means no camera position was set.
    static constexpr float NoCameraAxis = -2147483648.0f;

    // The fresh snapshot: no event.
    EventSaveData() = default;

    // Every field in declaration order; the maps are rebuilt as described above
    // and the lists copied.
    EventSaveData(vt::EventKey eventKey,
                  const std::map<vt::CharacterEnum, vt::SceneName>& characterScenes,
                  const std::map<vt::CharacterEnum, engine::Vector2>& characterPositions,
                  const std::map<vt::CharacterEnum, vt::Direction::Type>& characterDirections,
                  const std::map<vt::CharacterEnum, vt::AnimationType>& animations,
                  std::vector<vt::ImageEffect> imageEffects, std::vector<float> effectIntensities,
                  std::vector<std::string> effectOptions, bool isFaded,
                  engine::Vector2 cameraPosition, std::int32_t incrementedDateCount);

    // A deep copy through the constructor from all fields, so it is also
    // complete.
    static EventSaveData Copy(const EventSaveData& original);

    bool DescribesEvent() const { return EventKey != vt::EventKey::EMPTY; }
    bool HasCameraPosition() const {
        return !(CameraPosition.x == NoCameraAxis && CameraPosition.y == NoCameraAxis);
    }

    // The fresh maps: the seven characters (all eight for animations) with
    // Common, (0, 0), Empty and Walking.
    static std::map<vt::CharacterEnum, vt::SceneName> FreshCharacterScenes();
    static std::map<vt::CharacterEnum, engine::Vector2> FreshCharacterPositions();
    static std::map<vt::CharacterEnum, vt::Direction::Type> FreshCharacterDirections();
    static std::map<vt::CharacterEnum, vt::AnimationType> FreshAnimations();

    // Field by field: the maps entry by entry in order, the lists element by
    // element (floats exactly), the camera exactly.
    friend bool operator==(const EventSaveData&, const EventSaveData&) = default;

    vt::EventKey EventKey = vt::EventKey::EMPTY;
    std::map<vt::CharacterEnum, vt::SceneName> CharacterScenes = FreshCharacterScenes();
    std::map<vt::CharacterEnum, engine::Vector2> CharacterPositions = FreshCharacterPositions();
    std::map<vt::CharacterEnum, vt::Direction::Type> CharacterDirections =
        FreshCharacterDirections();
    std::map<vt::CharacterEnum, vt::AnimationType> Animations = FreshAnimations();
    std::vector<vt::ImageEffect> ImageEffects;
    // The intensities the effect command gave with the effects.
    std::vector<float> EffectIntensities;
    // The options the effect command gave with the effects.
    std::vector<std::string> EffectOptions;
    bool IsFaded = false;
    engine::Vector2 CameraPosition{NoCameraAxis, NoCameraAxis};
    // How far the date moved during the event.
    std::int32_t IncrementedDateCount = 0;
};

}  // namespace vt
