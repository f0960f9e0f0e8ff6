/*
 * Checks how a list of seen events turns into the fourteen achievement rows. The expected counts
 * come from WholeEvents, which filters the enum itself, so the tests follow the event keys and not
 * a copied list. Obtained reduces the repository's rows to flags and Rows builds the flags to
 * compare with. The first seven rows belong to characters and the rest to totals, with thresholds
 * probed one event below and at the limit.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/repositories/AchievementItemRepository.hpp"
#include "domain/EventKeyExtend.hpp"
#include "domain/ITextResourceReader.hpp"
#include "domain/LocalizeManager.hpp"

namespace vt {
namespace {

// Every achievement text, "ja:<key>" and "en:<key>".
std::shared_ptr<LocalizeManager> AchievementTexts() {
    // The rows are built from the enum, so each text names its own key and language and a mixed-up
    // title or message is easy to spot.
    std::string rows = "Key,Japanese,English\n";
    // Walks the numeric values between two members, which relies on the achievement keys lying
    // next to each other in the enum.
    for (std::int32_t key = ToInt(LocalizeKey::AchievementDaikoku10);
         key <= ToInt(LocalizeKey::AchievementCommentTotalAll); ++key) {
        const std::string name = EnumName(static_cast<LocalizeKey>(key));
        rows += name + ",ja:" + name + ",en:" + name + "\n";
    }
    return std::make_shared<LocalizeManager>(std::make_shared<InMemoryTextResources>(
        std::string(LocalizeManager::ResourceName), std::move(rows)));
}

// The whole events of the game in member order; with `character`, only its own.
std::vector<EventKey> WholeEvents(std::optional<CharacterEnum> character = std::nullopt) {
    std::vector<EventKey> events;
    for (const auto& member : EnumMembers<EventKey>()) {
        const EventKey key = member.value;
        // EMPTY, parts and sections are left out because they do not count as events of their own.
        if (key == EventKey::EMPTY || EventKeyExtend::IsPartEvent(key) ||
            EventKeyExtend::IsSectionEvent(key)) {
            continue;
        }
        if (!character || EventKeyExtend::GetCharacter(key) == *character) {
            events.push_back(key);
        }
    }
    return events;
}

// Keeps the order of the rows, so a position in the result is the row number less one.
std::vector<bool> Obtained(const std::vector<AchievementItem>& items) {
    std::vector<bool> obtained;
    for (const AchievementItem& item : items) {
        obtained.push_back(item.isObtained);
    }
    return obtained;
}

// Which of the fourteen rows are obtained, by their numbers from 1.
std::vector<bool> Rows(std::initializer_list<int> numbers) {
    std::vector<bool> rows(14, false);
    for (const int number : numbers) {
        // Row numbers start at 1, so 14 sets index 13. A number outside 1 to 14 would index past
        // the vector.
        rows[static_cast<std::size_t>(number - 1)] = true;
    }
    return rows;
}

class AchievementItemRepositoryTest : public ::testing::Test {
protected:
    // Declared before the repository because members are initialised in this order and the
    // repository takes it. Both share one manager, so a change of language here reaches the
    // repository.
    std::shared_ptr<LocalizeManager> _texts = AchievementTexts();
    AchievementItemRepository _repository{_texts};
};

TEST_F(AchievementItemRepositoryTest, FourteenRowsWithTheirTextsInTheCurrentLanguage) {
    // The list has all its rows even when nothing was seen; only the flags differ.
    const auto items = _repository.GetList({});
    ASSERT_EQ(items.size(), 14u);
    EXPECT_EQ(Obtained(items), Rows({}));
    EXPECT_EQ(items[0].title, "ja:AchievementDaikoku10");
    EXPECT_EQ(items[0].message, "ja:AchievementCommentDaikoku10");
    EXPECT_EQ(items[13].title, "ja:AchievementTotalAll");
    _texts->ChangeLanguage(Language::English);
    // The texts are looked up at each call, so the same repository answers in the new language.
    EXPECT_EQ(_repository.GetList({})[7].message, "en:AchievementCommentTotal20");
}

TEST_F(AchievementItemRepositoryTest, TheGameHas138WholeEvents) {
    // The count in the repository and the filter above must agree. Adding a whole event to the
    // enum changes both checks.
    EXPECT_EQ(AchievementItemRepository::TotalEventCount(), 138);
    EXPECT_EQ(WholeEvents().size(), 138u);
}

TEST_F(AchievementItemRepositoryTest, ACharacterRowNeedsTenOfItsWholeEvents) {
    const std::vector<EventKey> hotei = WholeEvents(CharacterEnum::Hotei);
    // Stops the test before the iterator and index below could run past the end.
    ASSERT_GE(hotei.size(), 10u);
    std::vector<EventKey> nine(hotei.begin(), hotei.begin() + 9);
    // Sections and parts are pieces of events and earn nothing.
    for (const auto& member : EnumMembers<EventKey>()) {
        if (EventKeyExtend::GetCharacter(member.value) == CharacterEnum::Hotei &&
            (EventKeyExtend::IsPartEvent(member.value) ||
             EventKeyExtend::IsSectionEvent(member.value))) {
            nine.push_back(member.value);
        }
    }
    // Nine whole events plus all of this character's sections and parts still earn nothing.
    EXPECT_EQ(Obtained(_repository.GetList(nine)), Rows({}));
    // The tenth whole event is the only difference, and it earns row 5.
    nine.push_back(hotei[9]);
    EXPECT_EQ(Obtained(_repository.GetList(nine)), Rows({5}));
}

TEST_F(AchievementItemRepositoryTest, TheTotalsCountAtTheirThresholds) {
    const std::vector<EventKey> all = WholeEvents();
    // Taken across the characters so that no character row is earned on the way.
    std::vector<EventKey> spread;
    // Each pass takes the event at position i from every character in turn. With twenty events
    // spread this way no character gets more than three, far from the ten a character row needs.
    for (std::size_t i = 0; spread.size() < 20; ++i) {
        for (int character = 0; character <= 7 && spread.size() < 20; ++character) {
            const auto own = WholeEvents(static_cast<CharacterEnum>(character));
            // A character with fewer events is skipped, and the others fill the list.
            if (i < own.size()) {
                spread.push_back(own[i]);
            }
        }
    }
    // Nineteen events earn nothing, and the twentieth earns row 8.
    EXPECT_EQ(Obtained(_repository.GetList({spread.begin(), spread.end() - 1})), Rows({}));
    EXPECT_EQ(Obtained(_repository.GetList(spread)), Rows({8}));

    const auto first = [&](std::size_t count) {
        return std::vector<EventKey>(all.begin(), all.begin() + static_cast<long>(count));
    };
    // Only index 12 is compared, since this many events also earn other rows. Row 13 turns at
    // exactly 120.
    EXPECT_EQ(Obtained(_repository.GetList(first(119)))[12], false);
    EXPECT_EQ(Obtained(_repository.GetList(first(120)))[12], true);
    EXPECT_EQ(Obtained(_repository.GetList(first(137)))[13], false);
}

TEST_F(AchievementItemRepositoryTest, EveryEventOnceEarnsAllButOneTooManyMissesTheLast) {
    std::vector<EventKey> all = WholeEvents();
    EXPECT_EQ(Obtained(_repository.GetList(all)),
              Rows({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
    // The repeat is counted, which makes 139. The last row asks for exactly 138 and is lost, while
    // the rows with a lower bound stay.
    all.push_back(all.front());
    EXPECT_EQ(Obtained(_repository.GetList(all)),
              Rows({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
}

TEST_F(AchievementItemRepositoryTest, EmptyIsNoEvent) {
    std::vector<EventKey> all = WholeEvents();
    // The list still has 138 entries, but only 137 count, so the last row stays closed.
    all.back() = EventKey::EMPTY;
    EXPECT_FALSE(_repository.GetList(all)[13].isObtained);
}

}  // namespace
}  // namespace vt
