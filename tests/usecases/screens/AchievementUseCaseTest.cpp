/*
 * Tests how AchievementUseCase fills the achievement screen from the stored record and answers
 * taps on ending titles. The fixture joins a real SystemDataEntity with fakes: a test loads a
 * record through Seen, fires OpenSubject or ClickedEndingSubject on the presenter, and reads the
 * calls that the presenter recorded. The record has to be loaded before OpenSubject fires, because
 * the rows are built at the opening. Titles come from the content fake and comments from the
 * ending fake, both keyed by EventKey.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "domain/SystemData.hpp"
#include "domain/entities/SystemDataEntity.hpp"
#include "support/presenters/FakeAchievementPresenter.hpp"
#include "support/repositories/FakeAchievementItemRepository.hpp"
#include "support/repositories/FakeEndingInfoRepository.hpp"
#include "support/repositories/FakeEventContentRepository.hpp"
#include "usecases/screens/AchievementUseCase.hpp"

namespace vt {
namespace {

const std::string Unseen(AchievementUseCase::UnseenEndingTitle);

class AchievementUseCaseTest : public ::testing::Test {
protected:
    AchievementUseCaseTest() {
        // Every ending has a title and a comment; two of Daikoku's share a title.
        for (const auto& person : EnumMembers<CharacterEnum>()) {
            for (const EventKey key : AchievementUseCase::EndingKeys(person.value)) {
                _contents->Rows[key].Title = "title " + EnumName(key);
                _endings->Comments[key] = "comment " + EnumName(key);
            }
        }
        // Overwrites the title the loop gave, so a tap on this text matches two keys and the use
        // case has to choose one.
        _contents->Rows[EventKey::D_NORENWAKE].Title = "title D_HAKAITOSOZO";
        _useCase->Initialize();
    }
    // Runs after the last test's own Dispose as well, so Dispose has to bear a second call.
    ~AchievementUseCaseTest() override { _useCase->Dispose(); }

    // The first list holds the seen events, the second the seen endings; the 0.5 volumes play no
    // part in these tests.
    void Seen(std::vector<EventKey> events, std::vector<EventKey> endings) {
        _system->LoadAll(SystemData("Name", 0.5F, 0.5F, std::move(events), std::move(endings)));
    }

    std::shared_ptr<SystemDataEntity> _system = std::make_shared<SystemDataEntity>();
    std::shared_ptr<fakes::FakeAchievementPresenter> _presenter =
        std::make_shared<fakes::FakeAchievementPresenter>();
    std::shared_ptr<fakes::FakeEndingInfoRepository> _endings =
        std::make_shared<fakes::FakeEndingInfoRepository>();
    std::shared_ptr<fakes::FakeEventContentRepository> _contents =
        std::make_shared<fakes::FakeEventContentRepository>();
    std::shared_ptr<fakes::FakeAchievementItemRepository> _items =
        std::make_shared<fakes::FakeAchievementItemRepository>();
    // Has to stay below the other members: they are initialised in order of declaration, and this
    // initialiser copies their pointers.
    std::shared_ptr<AchievementUseCase> _useCase =
        std::make_shared<AchievementUseCase>(_system, _presenter, _endings, _contents, _items);
};

TEST_F(AchievementUseCaseTest, EveryPersonHasItsEndingsInKeyOrder) {
    EXPECT_EQ(AchievementUseCase::EndingKeys(CharacterEnum::Player),
              std::vector<EventKey>{EventKey::G_HATSUYUME});
    // The parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(
        AchievementUseCase::EndingKeys(CharacterEnum::Jurojin),
        (std::vector<EventKey>{EventKey::J_GOSENNENTOSANBYAKUJUKONEN, EventKey::J_YASASHISANONOROI,
                               EventKey::J_NANIKAWOWASURETASEKAI}));
}

TEST_F(AchievementUseCaseTest, WithNoEndingSeenEveryTitleIsThePlaceholderAndTapsDoNothing) {
    Seen({EventKey::D_CHUSAN}, {});
    _items->Items = {AchievementItem{"row", true, "message"}};
    _presenter->OpenSubject.OnNext({});

    EXPECT_EQ(_presenter->ShowMessageCalls.All(), std::vector<std::string>{""});
    EXPECT_EQ(_presenter->ResetItemCalls.Count(), 1u);
    EXPECT_EQ(_items->GetListCalls.All(), std::vector<std::vector<EventKey>>{{EventKey::D_CHUSAN}});
    EXPECT_EQ(_presenter->SpawnAchievementItemsCalls.All(),
              std::vector<std::vector<AchievementItem>>{_items->Items});
    const auto& rows = _presenter->SpawnEndingItemCalls.All();
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows[0], std::make_tuple(CharacterEnum::Player, std::vector<std::string>{Unseen}));
    for (std::size_t person = 1; person < rows.size(); ++person) {
        EXPECT_EQ(std::get<0>(rows[person]), static_cast<CharacterEnum>(person));
        // Row 0 has one ending and the other seven rows have three each, so 1 + 7 * 3 = 22
        // placeholders are expected in all.
        EXPECT_EQ(std::get<1>(rows[person]), std::vector<std::string>(3, Unseen));
    }

    _presenter->ClickedEndingSubject.OnNext(Unseen);
    // The one message came from the opening; the tap on the placeholder adds none.
    EXPECT_EQ(_presenter->ShowMessageCalls.Count(), 1u);
}

TEST_F(AchievementUseCaseTest, SeenEndingsShowTheirTitlesAndATapShowsTheComment) {
    Seen({}, {EventKey::G_HATSUYUME, EventKey::D_HAKAITOSOZO});
    _presenter->OpenSubject.OnNext({});
    const auto& rows = _presenter->SpawnEndingItemCalls.All();
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(std::get<1>(rows[0]), std::vector<std::string>{"title G_HATSUYUME"});
    // Of the three keys only the second was seen. Its neighbours keep the placeholder, so the row
    // does not shrink and the title stays in its place.
    EXPECT_EQ(std::get<1>(rows[1]),
              (std::vector<std::string>{Unseen, "title D_HAKAITOSOZO", Unseen}));

    _presenter->ClickedEndingSubject.OnNext("title G_HATSUYUME");
    EXPECT_EQ(_presenter->ShowMessageCalls.Last(), "【title G_HATSUYUME】 comment G_HATSUYUME");
    // Two endings with one title: the lower key's comment.
    _presenter->ClickedEndingSubject.OnNext("title D_HAKAITOSOZO");
    EXPECT_EQ(_presenter->ShowMessageCalls.Last(), "【title D_HAKAITOSOZO】 comment D_HAKAITOSOZO");
}

TEST_F(AchievementUseCaseTest, EveryOpeningRebuildsTheScreenAndDisposeEndsListening) {
    _presenter->OpenSubject.OnNext({});
    Seen({}, {EventKey::E_HINOMIKO});
    _presenter->OpenSubject.OnNext({});
    EXPECT_EQ(_presenter->ResetItemCalls.Count(), 2u);
    ASSERT_EQ(_presenter->SpawnEndingItemCalls.Count(), 16u);
    // Each opening spawns eight rows, so index 10 is 8 + 2: the third row of the second opening.
    EXPECT_EQ(std::get<1>(_presenter->SpawnEndingItemCalls.At(10)),
              (std::vector<std::string>{"title E_HINOMIKO", Unseen, Unseen}));

    _useCase->Dispose();
    _presenter->OpenSubject.OnNext({});
    _presenter->ClickedEndingSubject.OnNext("title E_HINOMIKO");
    EXPECT_EQ(_presenter->ResetItemCalls.Count(), 2u);
    // Both messages stem from the two openings; a tap heard after Dispose would have made a third.
    EXPECT_EQ(_presenter->ShowMessageCalls.Count(), 2u);
}

}  // namespace
}  // namespace vt
