#include "usecases/event/EventInputReceiver.hpp"

#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

#include "domain/EnumTraits.hpp"
#include "domain/Hp.hpp"
#include "domain/PlayersName.hpp"
#include "domain/entities/CharacterPositionEntity.hpp"
#include "domain/entities/HpEntity.hpp"
#include "domain/entities/PlayerInformationEntity.hpp"
#include "domain/entities/SaveDataEntity.hpp"
#include "domain/entities/SystemDataEntity.hpp"
#include "domain/entities/TimeEntity.hpp"
#include "domain/entities/WeatherEntity.hpp"
#include "log/Log.hpp"
#include "rx/Subscription.hpp"
#include "usecases/RunLoggedAsync.hpp"
#include "usecases/ports/commands/ICommandChangeHp.hpp"
#include "usecases/ports/commands/ICommandChangeWeather.hpp"
#include "usecases/ports/commands/ICommandEffect.hpp"
#include "usecases/ports/commands/ICommandFade.hpp"
#include "usecases/ports/commands/ICommandInput.hpp"
#include "usecases/ports/commands/ICommandOverrideScene.hpp"
#include "usecases/ports/commands/ICommandTarget.hpp"
#include "usecases/ports/presenters/IFieldCameraPresenter.hpp"
#include "usecases/ports/presenters/IInputFieldPresenter.hpp"
#include "usecases/ports/presenters/IScenarioEffectPresenter.hpp"
#include "usecases/ports/presenters/ISceneTransitionPresenter.hpp"

namespace vt {

EventInputReceiver::EventInputReceiver(
    const std::vector<std::shared_ptr<CharacterPositionEntity>>& characterPositions,
    std::shared_ptr<HpEntity> hpEntity,
    std::shared_ptr<PlayerInformationEntity> playerInformationEntity,
    std::shared_ptr<SaveDataEntity> saveDataEntity,
    std::shared_ptr<SystemDataEntity> systemDataEntity,
    std::shared_ptr<const TimeEntity> timeEntity, std::shared_ptr<WeatherEntity> weatherEntity,
    std::shared_ptr<const ICommandChangeHp> commandChangeHp,
    std::shared_ptr<const ICommandChangeWeather> commandChangeWeather,
    std::shared_ptr<const ICommandEffect> commandEffect,
    std::shared_ptr<const ICommandFade> commandFade, std::shared_ptr<ICommandInput> commandInput,
    std::shared_ptr<const ICommandTarget> commandTarget,
    std::shared_ptr<const ICommandOverrideScene> commandOverrideScene,
    std::shared_ptr<IFieldCameraPresenter> fieldCameraPresenter,
    std::shared_ptr<IInputFieldPresenter> inputFieldPresenter,
    std::shared_ptr<ISceneTransitionPresenter> sceneTransitionPresenter,
    std::shared_ptr<IScenarioEffectPresenter> scenarioEffectPresenter)
    : _hpEntity(std::move(hpEntity)),
      _playerInformationEntity(std::move(playerInformationEntity)),
      _saveDataEntity(std::move(saveDataEntity)),
      _systemDataEntity(std::move(systemDataEntity)),
      _timeEntity(std::move(timeEntity)),
      _weatherEntity(std::move(weatherEntity)),
      _commandChangeHp(std::move(commandChangeHp)),
      _commandChangeWeather(std::move(commandChangeWeather)),
      _commandEffect(std::move(commandEffect)),
      _commandFade(std::move(commandFade)),
      _commandInput(std::move(commandInput)),
      _commandTarget(std::move(commandTarget)),
      _commandOverrideScene(std::move(commandOverrideScene)),
      _fieldCameraPresenter(std::move(fieldCameraPresenter)),
      _inputFieldPresenter(std::move(inputFieldPresenter)),
      _sceneTransitionPresenter(std::move(sceneTransitionPresenter)),
      _scenarioEffectPresenter(std::move(scenarioEffectPresenter)) {
    if (!_hpEntity || !_playerInformationEntity || !_saveDataEntity || !_systemDataEntity ||
        !_timeEntity || !_weatherEntity || !_commandChangeHp || !_commandChangeWeather ||
        !_commandEffect || !_commandFade || !_commandInput || !_commandTarget ||
        !_commandOverrideScene || !_fieldCameraPresenter || !_inputFieldPresenter ||
        !_sceneTransitionPresenter || !_scenarioEffectPresenter) {
        throw std::invalid_argument("EventInputReceiver needs every collaborator");
    }
    for (const auto& entity : characterPositions) {
        if (!entity) {
            throw std::invalid_argument("EventInputReceiver needs every character's position");
        }
        _characters[entity->CharacterType()] = entity;
    }
}

void EventInputReceiver::Initialize() {
    const std::weak_ptr<EventInputReceiver> weak = weak_from_this();

    _commandChangeHp->HpObservable()
        .Subscribe([this](const Hp& hp) {
            // The command stores the direction before it publishes the amount.
            if (_commandChangeHp->Status() == HpStatus::Down) {
                _hpEntity->Lower(hp);
            } else {
                _hpEntity->Recover(hp);
            }
        })
        .AddTo(_disposables);

    _commandChangeWeather->WeatherObservable()
        .Subscribe([this](const std::pair<Weather, GameDate>& change) {
            ChangeWeather(change.first, change.second);
        })
        .AddTo(_disposables);

    _commandEffect->ActivateObservable()
        .Subscribe([weak](const std::vector<ImageEffect>& effects) {
            if (const auto self = weak.lock()) {
                self->Detach(self->ActivateEffectsAsync(effects), "The screen effect");
            }
        })
        .AddTo(_disposables);

    _commandFade->FadeObservable()
        .Subscribe([weak](bool isFadeIn) {
            if (const auto self = weak.lock()) {
                self->Detach(self->FadeAsync(isFadeIn), "The scenario's fade");
            }
        })
        .AddTo(_disposables);

    _commandInput->ShowInputFieldObservable()
        .Subscribe([weak](const std::pair<std::string, std::string>& request) {
            if (const auto self = weak.lock()) {
                self->Detach(self->ShowInputFieldAsync(request.first, request.second),
                             "The text-input dialog for \"" + request.first + "\"");
            }
        })
        .AddTo(_disposables);

    _commandTarget->TargetCharacterObservable()
        .Subscribe([weak](CharacterEnum character) {
            if (const auto self = weak.lock()) {
                self->Detach(self->TargetAsync(character),
                             "The camera glide to " + std::string(EnumName(character)));
            }
        })
        .AddTo(_disposables);

    _commandTarget->CameraPositionObservable()
        .Subscribe([this](const engine::Vector2& position) {
            // A saved position put back by a load: already in the snapshot.
            _fieldCameraPresenter->SetCameraPosition(position);
        })
        .AddTo(_disposables);

    _commandOverrideScene->OverrideSceneObservable()
        .Subscribe([this](CharacterEnum character) { OverrideScene(character); })
        .AddTo(_disposables);

    _inputFieldPresenter->PlayerNameStringReactiveProperty()
        .Subscribe([this](const std::optional<std::string>& text) {
            // A fresh dialog holds no text yet: that is no decision.
            if (text) {
                StorePlayerName(*text);
            }
        })
        .AddTo(_disposables);

    _inputFieldPresenter->InputStringReactiveProperty()
        .Subscribe([this](const std::optional<std::string>& text) {
            if (text) {
                ++_decidedTexts;
            }
            // Every decided text is an answer, also one equal to the last; the
            // holder ignores the "no text" a fresh dialog hands over first.
            _commandInput->SetValue(text);
        })
        .AddTo(_disposables);
}

void EventInputReceiver::Dispose() {
    _disposables.Dispose();
}

void EventInputReceiver::ChangeWeather(Weather weather, GameDate date) {
    const GameDate today = _timeEntity->DateReactiveProperty().Value();
    if (date == today) {
        _weatherEntity->ChangeWeather(weather);
    } else if (date == today + GameDate(0)) {
        // Today plus month 0 is tomorrow (the last month is followed by the first).
        _weatherEntity->SetTomorrowWeather(weather);
    }
    // Any other day is not kept by the game: the script's date was stale.
}

void EventInputReceiver::OverrideScene(CharacterEnum character) {
    const auto found = _characters.find(character);
    if (found == _characters.end()) {
        log::Warning("The scenario forced the room of {}, who has no position; ignored",
                     EnumName(character));
        return;
    }
    CharacterPositionEntity& entity = *found->second;
    const OverrideSceneExpired limit = _commandOverrideScene->ExpiredLimit();
    const OverrideSceneExpired current = entity.OverrideStatus();

    // An end-of-event room never replaces a room already forced, of any kind.
    if (limit == OverrideSceneExpired::EndOfEvent && current != OverrideSceneExpired::Disabled) {
        return;
    }
    // A character taken off the ship for good or for the day stays off,
    // whatever the script asks (a release included).
    if ((current == OverrideSceneExpired::None || current == OverrideSceneExpired::Day) &&
        entity.OverrideSceneName() == SceneName::Scenario) {
        return;
    }
    entity.OverrideField(_commandOverrideScene->OverrideScene(), limit);
}

void EventInputReceiver::StorePlayerName(const std::string& text) {
    ++_decidedTexts;
    if (text.empty()) {
        // The script still waits for an answer: it gets the name the player
        // keeps, and nothing is stored.
        log::Info("The player decided an empty name; the name stays {}",
                  _playerInformationEntity->PlayersName().Name());
        _commandInput->SetValue(_playerInformationEntity->PlayersName().Name());
        return;
    }
    PlayersName validated(text);
    _commandInput->SetValue(text);
    _playerInformationEntity->SetName(validated);
    _saveDataEntity->PlayersNameString = text;
    _systemDataEntity->UpdatePlayersName(std::move(validated));
}

void EventInputReceiver::Detach(tasks::Task<> flow, std::string what) {
    RunLoggedAsync(shared_from_this(), std::move(flow), std::move(what)).Forget();
}

tasks::Task<> EventInputReceiver::ActivateEffectsAsync(std::vector<ImageEffect> effects) {
    // Read from the holder when the effects arrive.
    std::vector<float> intensities = _commandEffect->Intensity();
    std::vector<std::string> options = _commandEffect->Option();
    const float duration = _commandEffect->Duration();
    tasks::Task<> shown = _scenarioEffectPresenter->ActivateAsync(effects, std::move(intensities),
                                                                  std::move(options), duration);
    co_await shown;
    // The holder is read again now: a later command may have changed it.
    EventSaveData& snapshot = _saveDataEntity->EventSaveData;
    snapshot.ImageEffects = std::move(effects);
    snapshot.EffectIntensities = _commandEffect->Intensity();
    snapshot.EffectOptions = _commandEffect->Option();
}

tasks::Task<> EventInputReceiver::FadeAsync(bool isFadeIn) {
    const Fade fade = isFadeIn ? Fade::In : Fade::Out;
    co_await _sceneTransitionPresenter->TransitionAsync(fade);
    // A load of a save made now resumes the stage dark exactly when it was dark.
    _saveDataEntity->EventSaveData.IsFaded = isFadeIn;
}

tasks::Task<> EventInputReceiver::ShowInputFieldAsync(std::string inputType,
                                                      std::string placeholder) {
    const std::int64_t decidedBefore = _decidedTexts;
    std::exception_ptr failure;
    try {
        // The decided text comes back on the dialog's streams, not from here.
        tasks::Task<> dialog = _inputFieldPresenter->ShowAsync(inputType, std::move(placeholder));
        co_await dialog;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) {
        co_return;
    }
    if (_decidedTexts == decidedBefore) {
        // The "_input" command waits for a text the broken dialog will never
        // decide: it gets the fallback answer, so the script goes on.
        const std::string fallback = inputType == PlayerNameParameter
                                         ? _playerInformationEntity->PlayersName().Name()
                                         : std::string();
        _commandInput->SetValue(fallback);
    }
    std::rethrow_exception(failure);
}

tasks::Task<> EventInputReceiver::TargetAsync(CharacterEnum character) {
    const float time = _commandTarget->MovingCameraTime();
    tasks::Task<engine::Vector2> glide = _fieldCameraPresenter->ChangeTargetAsync(character, time);
    const engine::Vector2 reached = co_await glide;
    _saveDataEntity->EventSaveData.CameraPosition = reached;
}

}  // namespace vt
