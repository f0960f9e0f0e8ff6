/*
 * Logs each call made to the screen with its arguments, and passes what a test publishes on the
 * two subjects to whoever subscribed through the matching observables.
 */
#pragma once
// A recording fake of the achievements screen: the test opens it and taps
// endings by publishing.

#include <string>
#include <vector>

#include "rx/Subject.hpp"
#include "support/FakeCalls.hpp"
#include "usecases/ports/presenters/IAchievementPresenter.hpp"

namespace vt::fakes {

class FakeAchievementPresenter final : public IAchievementPresenter {
public:
    CallLog<std::vector<AchievementItem>> SpawnAchievementItemsCalls;
    CallLog<CharacterEnum, std::vector<std::string>> SpawnEndingItemCalls;
    CallLog<> ResetItemCalls;
    // A test calls `OnNext` here to open the screen; the code under test sees only the observable
    // side.
    rx::Subject<rx::Unit> OpenSubject;
    rx::Subject<std::string> ClickedEndingSubject;
    CallLog<std::string> ShowMessageCalls;

    void SpawnAchievementItems(const std::vector<AchievementItem>& achievementItem) override {
        SpawnAchievementItemsCalls.Record(achievementItem);
    }
    void SpawnEndingItem(CharacterEnum character, const std::vector<std::string>& titles) override {
        SpawnEndingItemCalls.Record(character, titles);
    }
    // Only the call is recorded: the two spawn logs keep their earlier entries, so a test that
    // reopens the screen finds the old spawns there too.
    void ResetItem() override { ResetItemCalls.Record(); }
    rx::Observable<rx::Unit> OpenObservable() const override { return OpenSubject.AsObservable(); }
    rx::Observable<std::string> ClickedEndingObservable() const override {
        return ClickedEndingSubject.AsObservable();
    }
    void ShowMessage(const std::string& message) override { ShowMessageCalls.Record(message); }
};

}  // namespace vt::fakes
