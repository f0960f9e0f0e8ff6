/*
 * Runs two parallel pipelines, one for props and one for characters, from the chat entity to the
 * text presenter. Each filters the request, fires the pause, relays the key through a private
 * subject and waits out the delay before ChatAsync shows the texts. ChatAsync then settles the
 * pause its pipeline fired: it resumes play, or leaves that to a sleep. Both pipelines share the
 * busy flag, and both ask the story for its next event at each request, so the filters follow the
 * story as it moves on.
 */
#include "usecases/daily/ChatUseCase.hpp"

#include <exception>
#include <stdexcept>
#include <utility>
#include <vector>

#include "di/SignalBus.hpp"
#include "domain/EventKey.hpp"
#include "domain/PauseSignals.hpp"
#include "domain/entities/ChatEntity.hpp"
#include "domain/entities/StoryEntity.hpp"
#include "log/Log.hpp"
#include "rx/OperatorsMerge.hpp"
#include "rx/Subscription.hpp"
#include "tasks/TaskExceptions.hpp"
#include "usecases/ports/commands/ICommandSleep.hpp"
#include "usecases/ports/presenters/IChatPresenter.hpp"
#include "usecases/ports/repositories/IEventConditionRepository.hpp"

namespace vt {

namespace {

// Every story event's ignition in one stream.
rx::Observable<EventKey> AnyIgnition(const StoryEntity& story) {
    std::vector<rx::Observable<EventKey>> streams;
    for (const auto& [key, stream] : story.IgniteObservables()) {
        streams.push_back(stream);
    }
    return rx::Merge(std::move(streams));
}

}  // namespace

ChatUseCase::ChatUseCase(std::shared_ptr<di::SignalBus> signalBus,
                         std::shared_ptr<ChatEntity> chatEntity,
                         std::shared_ptr<StoryEntity> storyEntity,
                         std::shared_ptr<IChatPresenter> chatPresenter,
                         std::shared_ptr<IEventConditionRepository> eventConditionRepository,
                         std::shared_ptr<const ICommandSleep> commandSleep,
                         tasks::FrameScheduler& scheduler)
    : _signalBus(std::move(signalBus)),
      _chatEntity(std::move(chatEntity)),
      _storyEntity(std::move(storyEntity)),
      _chatPresenter(std::move(chatPresenter)),
      _eventConditionRepository(std::move(eventConditionRepository)),
      _commandSleep(std::move(commandSleep)),
      _scheduler(scheduler) {
    if (!_signalBus || !_chatEntity || !_storyEntity || !_chatPresenter ||
        !_eventConditionRepository || !_commandSleep) {
        throw std::invalid_argument("ChatUseCase needs every collaborator");
    }
}

void ChatUseCase::Initialize() {
    // Needs a shared_ptr that already owns the instance, so Initialize cannot be called from the
    // constructor.
    const std::weak_ptr<ChatUseCase> weak = weak_from_this();
    const rx::Observable<EventKey> ignition = AnyIgnition(*_storyEntity);

    // The request is looked at when it is made; the pause follows at once, so
    // the chat entity drops further requests until the texts are over.
    _chatEntity->InspectPropObservable()
        .Where([this](const PropKey& prop) {
            // The cheap test for Empty comes first, so an empty request never reaches the
            // repository lookup or its warning. If the next event starts with the Calendar,
            // inspecting the Calendar stops here while another prop passes.
            return prop != PropKey::Empty && prop != NextTargetProp() && !_isBusy;
        })
        .Subscribe([this](const PropKey& prop) {
            _signalBus->Fire<PauseSignal>();
            _props.OnNext(prop);
        })
        .AddTo(_disposables);
    // TakeUntil stands after Delay so that an ignition also drops a request still waiting: asked
    // for at 0 ms with an ignition at 40 ms, the texts due at 100 ms never start.
    _props.AsObservable()
        .Delay(TextDelay, _scheduler)
        .TakeUntil(ignition)
        .Subscribe([weak](const PropKey& prop) {
            // The delay may end after the last owner has let go. The lock also guarantees the
            // living owner that shared_from_this in ChatAsync requires.
            if (const auto self = weak.lock()) {
                self->ChatAsync(std::string(EnumName(prop))).Forget();
            }
        })
        .AddTo(_disposables);

    _chatEntity->ChatObservable()
        .Where([this](const CharacterEnum& character) {
            // Player plays the part that Empty plays for props: it is never a chat partner, so
            // NextTargetCharacter can return it to mean "no target" without blocking a real
            // request.
            return character != CharacterEnum::Player && character != NextTargetCharacter() &&
                   !_isBusy;
        })
        .Subscribe([this](const CharacterEnum& character) {
            _signalBus->Fire<PauseSignal>();
            _talks.OnNext(character);
        })
        .AddTo(_disposables);
    _talks.AsObservable()
        .Delay(TextDelay, _scheduler)
        .TakeUntil(ignition)
        .Subscribe([weak](const CharacterEnum& character) {
            if (const auto self = weak.lock()) {
                self->ChatAsync(std::string(EnumName(character))).Forget();
            }
        })
        .AddTo(_disposables);

    _commandSleep->SleepObservable()
        .Subscribe([this](const GameTime&) {
            // A sleep that starts with no texts under way is not recorded, as there is no resume
            // here to hold back.
            if (_isBusy) {
                _sentToSleep = true;
            }
        })
        .AddTo(_disposables);
}

// Ends the subscriptions but not texts already under way: their ChatAsync holds its own reference
// and runs to its end.
void ChatUseCase::Dispose() {
    _disposables.Dispose();
}

// ShowTextAsync comes straight here, without pause, busy flag or catch, so its caller receives a
// failure.
tasks::Task<> ChatUseCase::ShowTextsAsync(std::string key) {
    co_await _chatPresenter->DisplayTextsAsync(std::move(key));
}

tasks::Task<> ChatUseCase::ChatAsync(std::string key) {
    // Lives in the coroutine's frame and keeps the members valid across the await.
    const auto self = shared_from_this();
    _isBusy = true;
    _sentToSleep = false;
    try {
        // The key is copied, not moved, because the handler below still prints it.
        co_await ShowTextsAsync(key);
    } catch (const std::exception& error) {
        // Play was paused for these texts: it must resume without them.
        log::Warning("The chat texts \"{}\" could not be shown: {}", key, error.what());
    }
    // Cleared before the resume is fired, so a request made in answer to that signal is not
    // refused as busy.
    _isBusy = false;
    if (_sentToSleep) {
        // The sleep resumes play when the player wakes (or when it fails).
        _sentToSleep = false;
        co_return;
    }
    _signalBus->Fire<ResumeSignal>();
}

PropKey ChatUseCase::NextTargetProp() const {
    const EventKey next = _storyEntity->NextEvent();
    // Having no next event is a normal state, so it returns before the lookup and logs nothing.
    if (next == EventKey::EMPTY) {
        return PropKey::Empty;
    }
    try {
        return _eventConditionRepository->TargetProp(next);
    } catch (const std::exception& error) {
        log::Warning("The next event {} has no target prop, the inspection is a chat: {}",
                     EnumName(next), error.what());
        // The filter has already turned Empty away, so this result differs from whatever prop is
        // being tested and the inspection goes on as a chat.
        return PropKey::Empty;
    }
}

CharacterEnum ChatUseCase::NextTargetCharacter() const {
    const EventKey next = _storyEntity->NextEvent();
    if (next == EventKey::EMPTY) {
        return CharacterEnum::Player;
    }
    // A failed lookup must not escape into the filter that called this; it becomes "no target"
    // instead.
    try {
        return _eventConditionRepository->TargetCharacter(next);
    } catch (const std::exception& error) {
        log::Warning("The next event {} has no target character, the talk is a chat: {}",
                     EnumName(next), error.what());
        return CharacterEnum::Player;
    }
}

}  // namespace vt
