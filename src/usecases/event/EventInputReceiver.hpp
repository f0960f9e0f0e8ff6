#pragma once
// What seven of the scenario's commands do to the game while an event plays:
// HP up or down, today's or tomorrow's weather, screen effects, fades, the
// text-input dialog, the room camera, and forced rooms. It also hands the text
// the player decides in the dialog back to the waiting "_input" command and
// stores a typed player name everywhere the name lives.
//
// What a save in the middle of the event must restore is mirrored into the
// event snapshot held by `SaveDataEntity` as soon as the reaction has finished:
// the screen effects with their intensities and options, the fade, and the
// camera position a glide reached. The effect, fade, dialog and camera
// reactions run detached; each keeps this use case alive until it ends, also
// when the event stage is unloaded meanwhile, and a failed one skips its mirror
// step without touching the others.
//
// The dialog never leaves the script waiting: every decided text is handed on,
// also one equal to the last; an empty player name hands on the name the
// player keeps; a dialog that fails or is cancelled before any text was decided
// hands on the fallback answer (the kept name for "player_name", else an empty
// text).
//
// Built with the `Event` base scene and rebuilt at every transit. Must be owned
// by a std::shared_ptr. Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "di/Lifecycle.hpp"
#include "domain/Enumerations.hpp"
#include "domain/GameDate.hpp"
#include "domain/Weather.hpp"
#include "rx/CompositeDisposable.hpp"
#include "tasks/Task.hpp"

namespace vt {

class CharacterPositionEntity;
class HpEntity;
class PlayerInformationEntity;
class SaveDataEntity;
class SystemDataEntity;
class TimeEntity;
class WeatherEntity;
class ICommandChangeHp;
class ICommandChangeWeather;
class ICommandEffect;
class ICommandFade;
class ICommandInput;
class ICommandTarget;
class ICommandOverrideScene;
class IFieldCameraPresenter;
class IInputFieldPresenter;
class ISceneTransitionPresenter;
class IScenarioEffectPresenter;

class EventInputReceiver final : public di::IInitializable,
                                 public di::IDisposable,
                                 public std::enable_shared_from_this<EventInputReceiver> {
public:
    // The scenario parameter whose dialog decides the player's name.
    static constexpr std::string_view PlayerNameParameter = "player_name";

    // The collaborators in the order the game binds them (the characters in
    // the order `Daikoku` to `Jurojin`).
    EventInputReceiver(
        const std::vector<std::shared_ptr<CharacterPositionEntity>>& characterPositions,
        std::shared_ptr<HpEntity> hpEntity,
        std::shared_ptr<PlayerInformationEntity> playerInformationEntity,
        std::shared_ptr<SaveDataEntity> saveDataEntity,
        std::shared_ptr<SystemDataEntity> systemDataEntity,
        std::shared_ptr<const TimeEntity> timeEntity, std::shared_ptr<WeatherEntity> weatherEntity,
        std::shared_ptr<const ICommandChangeHp> commandChangeHp,
        std::shared_ptr<const ICommandChangeWeather> commandChangeWeather,
        std::shared_ptr<const ICommandEffect> commandEffect,
        std::shared_ptr<const ICommandFade> commandFade,
        std::shared_ptr<ICommandInput> commandInput,
        std::shared_ptr<const ICommandTarget> commandTarget,
        std::shared_ptr<const ICommandOverrideScene> commandOverrideScene,
        std::shared_ptr<IFieldCameraPresenter> fieldCameraPresenter,
        std::shared_ptr<IInputFieldPresenter> inputFieldPresenter,
        std::shared_ptr<ISceneTransitionPresenter> sceneTransitionPresenter,
        std::shared_ptr<IScenarioEffectPresenter> scenarioEffectPresenter);
    EventInputReceiver(const EventInputReceiver&) = delete;
    EventInputReceiver& operator=(const EventInputReceiver&) = delete;

    void Initialize() override;
    // Ends the subscriptions; reactions already running finish on their own.
    void Dispose() override;

private:
    void ChangeWeather(Weather weather, GameDate date);
    void OverrideScene(CharacterEnum character);
    void StorePlayerName(const std::string& text);
    void Detach(tasks::Task<> flow, std::string what);
    tasks::Task<> ActivateEffectsAsync(std::vector<ImageEffect> effects);
    tasks::Task<> FadeAsync(bool isFadeIn);
    tasks::Task<> ShowInputFieldAsync(std::string inputType, std::string placeholder);
    tasks::Task<> TargetAsync(CharacterEnum character);

    std::map<CharacterEnum, std::shared_ptr<CharacterPositionEntity>> _characters;
    std::shared_ptr<HpEntity> _hpEntity;
    std::shared_ptr<PlayerInformationEntity> _playerInformationEntity;
    std::shared_ptr<SaveDataEntity> _saveDataEntity;
    std::shared_ptr<SystemDataEntity> _systemDataEntity;
    std::shared_ptr<const TimeEntity> _timeEntity;
    std::shared_ptr<WeatherEntity> _weatherEntity;
    std::shared_ptr<const ICommandChangeHp> _commandChangeHp;
    std::shared_ptr<const ICommandChangeWeather> _commandChangeWeather;
    std::shared_ptr<const ICommandEffect> _commandEffect;
    std::shared_ptr<const ICommandFade> _commandFade;
    std::shared_ptr<ICommandInput> _commandInput;
    std::shared_ptr<const ICommandTarget> _commandTarget;
    std::shared_ptr<const ICommandOverrideScene> _commandOverrideScene;
    std::shared_ptr<IFieldCameraPresenter> _fieldCameraPresenter;
    std::shared_ptr<IInputFieldPresenter> _inputFieldPresenter;
    std::shared_ptr<ISceneTransitionPresenter> _sceneTransitionPresenter;
    std::shared_ptr<IScenarioEffectPresenter> _scenarioEffectPresenter;

    // How many texts the dialog has decided so far, so that a dialog that
    // fails after deciding one does not answer the script a second time.
    std::int64_t _decidedTexts = 0;
    rx::CompositeDisposable _disposables;
};

}  // namespace vt
