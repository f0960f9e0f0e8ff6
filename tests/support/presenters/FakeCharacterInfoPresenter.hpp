/*
 * Plays the detail screen from both sides. Calls from the code under test land in logs, two of
 * them with a task the test completes, and the two subjects carry what the screen would send back.
 * Nothing connects the sides, so choosing a character opens no view, and a recorded call publishes
 * nothing.
 */
#pragma once
// A recording fake of the character detail screen; the test chooses
// characters, finishes the showing and answers whether a condition may show.

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "rx/Subject.hpp"
#include "support/FakeCalls.hpp"
#include "usecases/ports/presenters/ICharacterInfoPresenter.hpp"

namespace vt::fakes {

class FakeCharacterInfoPresenter final : public ICharacterInfoPresenter {
public:
    rx::Subject<CharacterEnum> CharacterTypeSubject;
    rx::Subject<bool> MuteSubject;
    // The three strings are name, sub-name and description, and the two sets are reachable events,
    // then watched events. Neighbours share a type, so a swapped pair would still compile and only
    // a test's expectations would show it. A missing set and an empty one stay distinct values.
    TaskCalls<void, CharacterEnum, std::string, std::string, std::string, std::vector<ScenarioInfo>,
              std::optional<std::set<EventKey>>, std::optional<std::set<EventKey>>>
        ShowDetailedViewAsyncCalls;
    CallLog<> SendMessageBackCalls;
    TaskCalls<bool, EventKey> CanShowCondAsyncCalls;

    rx::Observable<CharacterEnum> CharacterTypeObservable() const override {
        return CharacterTypeSubject.AsObservable();
    }
    rx::Observable<bool> MuteObservable() const override { return MuteSubject.AsObservable(); }
    tasks::Task<> ShowDetailedViewAsync(CharacterEnum character, std::string characterName,
                                        std::string subName, std::string description,
                                        std::vector<ScenarioInfo> scenarioInfo,
                                        std::optional<std::set<EventKey>> reachableEvents,
                                        std::optional<std::set<EventKey>> watchedEvents) override {
        return ShowDetailedViewAsyncCalls.Invoke(
            character, std::move(characterName), std::move(subName), std::move(description),
            std::move(scenarioInfo), std::move(reachableEvents), std::move(watchedEvents));
    }
    void SendMessageBack() override { SendMessageBackCalls.Record(); }
    // The task carries the answer itself, so the caller learns whether the condition may show only
    // once the test supplies a bool.
    tasks::Task<bool> CanShowCondAsync(EventKey result) override {
        return CanShowCondAsyncCalls.Invoke(result);
    }
};

}  // namespace vt::fakes
