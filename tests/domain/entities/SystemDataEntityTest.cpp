/*
 * Checks when the system record is saved and when the volumes are announced. Loading a record
 * announces both volumes and saves nothing, while updates save the whole record and leave the
 * volume streams silent. Three recorders, attached before each test body runs, tell these paths
 * apart.
 */
#include <gtest/gtest.h>

#include <vector>

#include "StreamRecorder.hpp"
#include "domain/entities/SystemDataEntity.hpp"

namespace vt {
namespace {

using testing::StreamRecorder;
using Keys = std::vector<EventKey>;

// The entity is declared before the recorders because their initialisers subscribe to its streams.
// Members are destroyed in reverse order, so the recorders also go before the entity. Each test
// gets a fresh set.
class SystemDataEntityTest : public ::testing::Test {
protected:
    SystemDataEntity entity;
    StreamRecorder<SystemData> saved{entity.SaveObservable()};
    StreamRecorder<float> bgm{entity.BgmVolumeObservable()};
    StreamRecorder<float> se{entity.SeVolumeObservable()};
};

TEST_F(SystemDataEntityTest, LoadingTheStoredRecordAnnouncesTheVolumesAndSavesNothing) {
    EXPECT_FALSE(entity.PlayersName().has_value());
    entity.LoadAll(SystemData("", 0.2f, 0.9f, {EventKey::G_OPENING}, {EventKey::D_NORENWAKE}));

    // This stops the test when there is no name, since the next line dereferences the optional.
    ASSERT_TRUE(entity.PlayersName().has_value());
    EXPECT_EQ(entity.PlayersName()->Name(), PlayersName::DefaultName());
    EXPECT_EQ(bgm.items, std::vector<float>{0.2f});
    EXPECT_EQ(se.items, std::vector<float>{0.9f});
    EXPECT_EQ(entity.EventList(), Keys{EventKey::G_OPENING});
    EXPECT_EQ(entity.EndingList(), Keys{EventKey::D_NORENWAKE});
    EXPECT_TRUE(saved.items.empty());
}

TEST_F(SystemDataEntityTest, EveryUpdateSavesTheWholeRecordButVolumesAreNotAnnounced) {
    entity.LoadAll(SystemData("Mio", 0.5f, 0.5f));
    // Loading has just announced 0.5 on both streams. Emptying the recorders leaves only what the
    // updates would publish.
    bgm.items.clear();
    se.items.clear();

    entity.UpdateBgmVolume(0.8f);
    entity.UpdateSeVolume(0.3f);
    entity.UpdatePlayersName(PlayersName("Ren"));
    EXPECT_TRUE(bgm.items.empty());
    EXPECT_TRUE(se.items.empty());
    ASSERT_EQ(saved.items.size(), 3u);
    EXPECT_FLOAT_EQ(saved.items[0].BgmVolume, 0.8f);
    // The third save was caused by the name alone, yet it carries 0.8 and 0.3 from the two updates
    // before it.
    EXPECT_EQ(saved.items[2], SystemData("Ren", 0.8f, 0.3f));
}

TEST_F(SystemDataEntityTest, EventsAndEndingsAreAddedOnceAndSavedWhenNew) {
    entity.UpdateEventList(EventKey::D_CHUSAN);
    // Adding a key that is already listed neither grows the list nor saves, so the four calls here
    // give two saves. For endings, the return value also tells whether the key was new.
    entity.UpdateEventList(EventKey::D_CHUSAN);
    EXPECT_TRUE(entity.UpdateEndingList(EventKey::E_HINOMIKO));
    EXPECT_FALSE(entity.UpdateEndingList(EventKey::E_HINOMIKO));

    EXPECT_EQ(entity.EventList(), Keys{EventKey::D_CHUSAN});
    EXPECT_EQ(entity.EndingList(), Keys{EventKey::E_HINOMIKO});
    EXPECT_EQ(saved.items.size(), 2u);
}

TEST_F(SystemDataEntityTest, ASavedRecordHoldsCopiesOfTheLists) {
    entity.UpdateEventList(EventKey::D_CHUSAN);
    // Copied out before the later updates. If a published record shared its lists with the entity,
    // D_KURIYA and D_NORENWAKE would turn up in it afterwards.
    const SystemData first = saved.items.at(0);
    entity.UpdateEventList(EventKey::D_KURIYA);
    EXPECT_TRUE(entity.UpdateEndingList(EventKey::D_NORENWAKE));

    EXPECT_EQ(first.EventList, Keys{EventKey::D_CHUSAN});
    EXPECT_TRUE(first.EndingList.empty());
    EXPECT_EQ(saved.items.at(0).EventList, Keys{EventKey::D_CHUSAN});
    EXPECT_EQ(saved.items.at(1).EventList, (Keys{EventKey::D_CHUSAN, EventKey::D_KURIYA}));
}

}  // namespace
}  // namespace vt
