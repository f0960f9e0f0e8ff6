// The achievements screen over the real achievement list: what the player has
// seen reaches the screen as the fourteen rows.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/repositories/AchievementItemRepository.hpp"
#include "domain/EventKeyExtend.hpp"
#include "domain/ITextResourceReader.hpp"
#include "domain/LocalizeManager.hpp"
#include "domain/SystemData.hpp"
#include "domain/entities/SystemDataEntity.hpp"
#include "support/presenters/FakeAchievementPresenter.hpp"
#include "support/repositories/FakeEndingInfoRepository.hpp"
#include "support/repositories/FakeEventContentRepository.hpp"
#include "usecases/screens/AchievementUseCase.hpp"

namespace vt {
namespace {

// The whole events of one character (or of the game), in member order.
std::vector<EventKey> WholeEvents(std::optional<CharacterEnum> character = std::nullopt) {
    std::vector<EventKey> events;
    for (const auto& member : EnumMembers<EventKey>()) {
        const EventKey key = member.value;
        // Applies the same rule as the achievement list: only whole events remain, and without a
        // character those of all characters.
        if (key != EventKey::EMPTY && !EventKeyExtend::IsPartEvent(key) &&
            !EventKeyExtend::IsSectionEvent(key) &&
            (!character || EventKeyExtend::GetCharacter(key) == *character)) {
            events.push_back(key);
        }
    }
    return events;
}

// The first `count` whole events of a character.
std::vector<EventKey> FirstOf(CharacterEnum character, long count) {
    // The list is kept in a local because both iterators must come from the same vector.
    const std::vector<EventKey> own = WholeEvents(character);
    // The count may not exceed the character's number of whole events, as the iterator is moved
    // without a check.
    return {own.begin(), own.begin() + count};
}

// Ten is the number at which a character's own row is earned.
std::vector<EventKey> TenOf(CharacterEnum character) {
    return FirstOf(character, 10);
}

// Appends the lists in the order given and keeps repeats, so lists that overlap would count an
// event twice.
std::vector<EventKey> Joined(std::initializer_list<std::vector<EventKey>> lists) {
    std::vector<EventKey> joined;
    for (const auto& list : lists) {
        joined.insert(joined.end(), list.begin(), list.end());
    }
    return joined;
}

// Which of the fourteen rows are obtained, by their numbers from 1.
std::vector<bool> Rows(std::initializer_list<int> numbers) {
    std::vector<bool> rows(14, false);
    for (const int number : numbers) {
        // Turns a row number into an index: row 1 is index 0 and row 14 is index 13.
        rows[static_cast<std::size_t>(number - 1)] = true;
    }
    return rows;
}

TEST(AchievementScreenTest, TheFourteenRowsFollowTheEventsEverSeen) {
    // Holds each key once, with sections and parts but without EMPTY. The pieces add nothing to
    // the count, so this list must give the same rows as the whole events alone.
    std::vector<EventKey> everyKey;
    for (const auto& member : EnumMembers<EventKey>()) {
        if (member.value != EventKey::EMPTY) {
            everyKey.push_back(member.value);
        }
    }
    // The name appears in the trace of a failing case, and the rows are the flags expected on the
    // screen.
    struct Case {
        std::string name;
        std::vector<EventKey> seen;
        std::vector<bool> rows;
    };
    // The totals follow from the sums: two characters with ten events each make 20 and earn row 8
    // besides their own rows, and seven characters make 70 and earn rows 8 to 10 but not yet 11.
    const std::vector<Case> cases{
        {"nothing seen", {}, Rows({})},
        {"nine of Daikoku's", FirstOf(CharacterEnum::Daikoku, 9), Rows({})},
        {"ten of Daikoku's", TenOf(CharacterEnum::Daikoku), Rows({1})},
        {"ten each of Benten's and Jurojin's",
         Joined({TenOf(CharacterEnum::Benten), TenOf(CharacterEnum::Jurojin)}), Rows({3, 7, 8})},
        {"ten of every character's",
         Joined({TenOf(CharacterEnum::Daikoku), TenOf(CharacterEnum::Ebisu),
                 TenOf(CharacterEnum::Benten), TenOf(CharacterEnum::Vishamon),
                 TenOf(CharacterEnum::Hotei), TenOf(CharacterEnum::Fukurokuju),
                 TenOf(CharacterEnum::Jurojin)}),
         Rows({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})},
        {"every whole event", WholeEvents(), Rows({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14})},
        {"every key, sections and parts too", everyKey,
         Rows({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14})},
    };

    // The table has a header and no rows, because this test compares only the flags and not the
    // titles or messages.
    const auto texts = std::make_shared<LocalizeManager>(std::make_shared<InMemoryTextResources>(
        std::string(LocalizeManager::ResourceName), "Key,Japanese,English\n"));
    // Shared with the use case, so events loaded here later are the ones it works from.
    const auto system = std::make_shared<SystemDataEntity>();
    const auto presenter = std::make_shared<fakes::FakeAchievementPresenter>();
    // The achievement repository is the real one; the presenter and the other two repositories are
    // fakes, so the rows can be caught where they would reach the screen.
    AchievementUseCase useCase(system, presenter,
                               std::make_shared<fakes::FakeEndingInfoRepository>(),
                               std::make_shared<fakes::FakeEventContentRepository>(),
                               std::make_shared<AchievementItemRepository>(texts));
    // Runs once before the loop, and the same use case then serves all the cases. Later cases thus
    // also show that nothing is carried over from earlier ones.
    useCase.Initialize();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The record has to be in place before the screen is opened, since the rows are worked out
        // from it at that moment. The seen events go in the event list, and the ending list stays
        // empty.
        system->LoadAll(SystemData("Name", 0.5F, 0.5F, c.seen, {}));
        // Stands for the player opening the screen. The rows are handed over during this call, so
        // the next line can read them without waiting.
        presenter->OpenSubject.OnNext({});
        // The fake keeps the calls of earlier cases too, so the last one belongs to the case at
        // hand.
        const std::vector<AchievementItem>& items = presenter->SpawnAchievementItemsCalls.Last();
        // Ends the test on a wrong count, as comparing flags would then say little.
        ASSERT_EQ(items.size(), 14u);
        std::vector<bool> obtained;
        for (const AchievementItem& item : items) {
            obtained.push_back(item.isObtained);
        }
        EXPECT_EQ(obtained, c.rows);
    }
    // Comes after the last opening, because the use case has to stay active through the whole
    // loop.
    useCase.Dispose();
}

}  // namespace
}  // namespace vt
