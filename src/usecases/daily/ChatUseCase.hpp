#pragma once
// The everyday texts of free play: when the player inspects a prop or talks to
// a character and no story event takes the request, play pauses, the texts
// filed under the prop's or the character's name are shown, and play resumes.
// A request aimed at the story's next event is left to the event judge, and
// once any story event ignites this instance shows no more texts (the event
// replaces the daily scene, and the next one brings fresh chat rules).
//
// A next event whose condition row is missing counts as having no target,
// with a warning; texts that cannot be shown are logged and play resumes, so
// a chat can never leave the game paused. The one exception is a chat that
// sent the player to sleep (the bed's "Sleep till morning"): the sleep holds
// the pause from then on and resumes play when the player wakes, so the end of
// its texts ("Good night.", often read while the screen darkens) leaves play
// paused instead of letting the clock run under the dark screen.
//
// Built with the `Daily` base scene and rebuilt at every transit. Main thread only.

#include <memory>
#include <string>

#include "di/Lifecycle.hpp"
#include "domain/Enumerations.hpp"
#include "domain/PropKey.hpp"
#include "rx/CompositeDisposable.hpp"
#include "rx/Subject.hpp"
#include "tasks/FrameScheduler.hpp"
#include "tasks/Task.hpp"

namespace vt {

namespace di {
class SignalBus;
}

class ChatEntity;
class StoryEntity;
class IChatPresenter;
class ICommandSleep;
class IEventConditionRepository;

class ChatUseCase final : public di::IInitializable,
                          public di::IDisposable,
                          public std::enable_shared_from_this<ChatUseCase> {
public:
    // Between the pause and the texts, so that an event igniting on the same
    // request takes over first.
    static constexpr tasks::Duration TextDelay = std::chrono::milliseconds(100);

    // The collaborators in the order the game binds them, then the frame loop
    // the delay runs on (it must outlive the instance).
    ChatUseCase(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<ChatEntity> chatEntity,
                std::shared_ptr<StoryEntity> storyEntity,
                std::shared_ptr<IChatPresenter> chatPresenter,
                std::shared_ptr<IEventConditionRepository> eventConditionRepository,
                std::shared_ptr<const ICommandSleep> commandSleep,
                tasks::FrameScheduler& scheduler);
    ChatUseCase(const ChatUseCase&) = delete;
    ChatUseCase& operator=(const ChatUseCase&) = delete;

    void Initialize() override;
    void Dispose() override;

    // Shows the texts filed under the member's name ("Calendar", "Daikoku").
    template <typename T>
    tasks::Task<> ShowTextAsync(T target) {
        return ShowTextsAsync(std::string(EnumName(target)));
    }

private:
    tasks::Task<> ShowTextsAsync(std::string key);
    tasks::Task<> ChatAsync(std::string key);
    // The prop and the character the story's next event starts with; none
    // when there is no next event or its row is missing.
    PropKey NextTargetProp() const;
    CharacterEnum NextTargetCharacter() const;

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<ChatEntity> _chatEntity;
    std::shared_ptr<StoryEntity> _storyEntity;
    std::shared_ptr<IChatPresenter> _chatPresenter;
    std::shared_ptr<IEventConditionRepository> _eventConditionRepository;
    std::shared_ptr<const ICommandSleep> _commandSleep;
    tasks::FrameScheduler& _scheduler;

    bool _isBusy = false;
    // The texts under way have sent the player to sleep.
    bool _sentToSleep = false;
    // The requests that passed the filters, on their way through the delay.
    rx::Subject<PropKey> _props;
    rx::Subject<CharacterEnum> _talks;
    rx::CompositeDisposable _disposables;
};

}  // namespace vt
