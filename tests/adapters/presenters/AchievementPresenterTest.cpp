// The achievements screen: the fourteen achievement rows with their messages,
// the endings collection by character, and a rebuild at every opening.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adapters/presenters/achievement/AchievementPresenter.hpp"
#include "rx/CompositeDisposable.hpp"

namespace vt::testing {
namespace {

// A row publishes its item only when obtained (the button of one that is not
// cannot be tapped); destroyed rows end their streams.
class FakeAchievementItemContainerView final : public IAchievementItemContainerView {
public:
    // The subject sits behind a pointer, so when the vector grows only the pointer moves and the
    // subject keeps its address.
    struct Row {
        AchievementItem item;
        std::unique_ptr<rx::Subject<AchievementItem>> taps;
    };
    std::vector<Row> rows;

    // Rows are numbered by the order of these calls, and Tap uses that number. The returned stream
    // belongs to the row's own subject, so a tap on one row cannot reach the stream of another.
    rx::Observable<AchievementItem> Construct(const AchievementItem& content) override {
        rows.push_back({content, std::make_unique<rx::Subject<AchievementItem>>()});
        return rows.back().taps->AsObservable();
    }
    void DestroyAll() override { rows.clear(); }
    void Tap(std::size_t row) {
        // The bounds check of at() throws for a row that was never built, so a wrong index fails
        // loudly. A tap on a row that is not obtained publishes nothing.
        if (rows.at(row).item.isObtained) {
            rows.at(row).taps->OnNext(rows.at(row).item);
        }
    }
};

class FakeAchievementMessageView final : public IAchievementMessageView {
public:
    std::vector<std::string> shown;
    void Show(const std::string& text) override { shown.push_back(text); }
};

class FakeSystemEndingsItemContainerView final : public ISystemEndingsItemContainerView {
public:
    std::vector<std::unique_ptr<rx::Subject<std::string>>> blocks;
    // Runs parallel to blocks: entry n is the stream of subject n. It is a stored member because
    // ClickedCollection returns a reference, which must stay valid after the call.
    std::vector<rx::Observable<std::string>> clicked;
    rx::Subject<rx::Unit> OpenSubject;

    void Construct(CharacterEnum, const std::vector<std::string>&) override {
        blocks.push_back(std::make_unique<rx::Subject<std::string>>());
        clicked.push_back(blocks.back()->AsObservable());
    }
    // Both lists are emptied together, or their indexes would no longer match after the next
    // Construct.
    void DestroyAll() override {
        blocks.clear();
        clicked.clear();
    }
    rx::Observable<rx::Unit> OpenObservable() const override { return OpenSubject.AsObservable(); }
    const std::vector<rx::Observable<std::string>>& ClickedCollection() const override {
        return clicked;
    }
};

// The fourteen rows: seven characters, six totals, then all events; every
// other one obtained.
std::vector<AchievementItem> FourteenRows() {
    std::vector<AchievementItem> rows;
    for (int i = 0; i < 14; ++i) {
        // Even rows are obtained: row 4 carries "message 4" and can be tapped, row 5 carries
        // "message 5" but stays silent.
        rows.push_back({fmt::format("title {}", i), i % 2 == 0, fmt::format("message {}", i)});
    }
    return rows;
}

struct AchievementWorld {
    // The presenter is declared after the three views, so they exist when it is built from them.
    // The body runs once all members are ready, including the subscriptions, which are declared
    // last and so are destroyed first.
    AchievementWorld() : presenter(achievements, message, endings) {
        presenter.ClickedEndingObservable()
            .Subscribe([this](const std::string& title) { clicked.push_back(title); })
            .AddTo(subscriptions);
    }
    // What the achievement rules do on each opening.
    void Open() {
        // The view records this call too, so each opening adds one "" to the shown messages before
        // any tap.
        presenter.ShowMessage("");
        // Clearing has to come before spawning. Without it a second opening would leave 28 rows
        // and four ending blocks instead of 14 and two.
        presenter.ResetItem();
        presenter.SpawnAchievementItems(FourteenRows());
        // The spawning order sets the block numbers used by the tests: Player is block 0 and
        // Daikoku is block 1.
        presenter.SpawnEndingItem(CharacterEnum::Player, {"？？？"});
        presenter.SpawnEndingItem(CharacterEnum::Daikoku, {"Harbour lights", "？？？", "？？？"});
    }

    std::shared_ptr<FakeAchievementItemContainerView> achievements =
        std::make_shared<FakeAchievementItemContainerView>();
    std::shared_ptr<FakeAchievementMessageView> message =
        std::make_shared<FakeAchievementMessageView>();
    std::shared_ptr<FakeSystemEndingsItemContainerView> endings =
        std::make_shared<FakeSystemEndingsItemContainerView>();
    AchievementPresenter presenter;
    std::vector<std::string> clicked;
    rx::CompositeDisposable subscriptions;
};

TEST(AchievementPresenter, TheFourteenRowsShowTheMessageOfAnObtainedOneWhenTapped) {
    AchievementWorld world;
    world.Open();
    // An assertion that stops the test, because the loop below indexes all 14 rows.
    ASSERT_EQ(world.achievements->rows.size(), 14U);
    for (std::size_t row = 0; row < 14; ++row) {
        EXPECT_EQ(world.achievements->rows[row].item.title, fmt::format("title {}", row));
        world.achievements->Tap(row);
    }
    // The list begins with the "" from Open. The messages of rows 0, 2, 4 and so on to 12 follow,
    // which makes eight entries in all.
    std::vector<std::string> expected{""};
    for (int row = 0; row < 14; row += 2) {
        expected.push_back(fmt::format("message {}", row));
    }
    EXPECT_EQ(world.message->shown, expected);
}

TEST(AchievementPresenter, OpeningTwiceRebuildsBothListsAndATapStillShowsOnce) {
    AchievementWorld world;
    world.Open();
    int opens = 0;
    world.presenter.OpenObservable()
        .Subscribe([&](const rx::Unit&) { ++opens; })
        .AddTo(world.subscriptions);
    // Only this event of the view counts as an opening. World.Open calls the presenter's methods
    // directly and publishes nothing, so the counter ends at 1.
    world.endings->OpenSubject.OnNext();
    world.Open();
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(world.achievements->rows.size(), 14U);
    EXPECT_EQ(world.endings->clicked.size(), 2U);
    // Drops the "" entries left by the two openings, so the list holds just what the tap brings. A
    // tap that was handled twice would show as a second "message 4".
    world.message->shown.clear();
    world.achievements->Tap(4);
    EXPECT_EQ(world.message->shown, std::vector<std::string>({"message 4"}));
}

TEST(AchievementPresenter, ATappedEndingTitleIsPublishedOnceAmongSeveralBlocks) {
    AchievementWorld world;
    world.Open();
    // The second block publishes first, and the expected list keeps that order: titles arrive as
    // they are tapped, not in block order. The hidden title is passed on like any other.
    world.endings->blocks[1]->OnNext("Harbour lights");
    world.endings->blocks[0]->OnNext("？？？");
    EXPECT_EQ(world.clicked, std::vector<std::string>({"Harbour lights", "？？？"}));
    world.presenter.ShowMessage("【Harbour lights】 A comment");
    EXPECT_EQ(world.message->shown.back(), "【Harbour lights】 A comment");
}

}  // namespace
}  // namespace vt::testing
