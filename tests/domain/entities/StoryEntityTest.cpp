/*
 * Checks that igniting an event key reaches the subscribers of that key's stream and no others,
 * and that the next event is a stored value that starts as EMPTY. Recorders subscribe before
 * anything is ignited and are then compared item by item.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "StreamRecorder.hpp"
#include "domain/entities/StoryEntity.hpp"

namespace vt {
namespace {

using testing::StreamRecorder;

TEST(StoryEntity, EveryEventKeyHasItsOwnIgnitionStream) {
    StoryEntity story;
    EXPECT_EQ(story.IgniteObservables().size(), EnumMembers<EventKey>().size());

    StreamRecorder<EventKey> opening(story.IgniteObservable(EventKey::G_OPENING));
    // Taken from the whole map instead of the single accessor: both ways must lead to the stream
    // that Ignite publishes on.
    StreamRecorder<EventKey> chusan(story.IgniteObservables().at(EventKey::D_CHUSAN));
    StreamRecorder<EventKey> chusanPart(story.IgniteObservable(EventKey::G_OPENING_P01));

    story.Ignite(EventKey::D_CHUSAN);
    story.Ignite(EventKey::G_OPENING);
    // A repeated key is published again, not filtered as a duplicate, so the chusan recorder ends
    // with two items.
    story.Ignite(EventKey::D_CHUSAN);

    EXPECT_EQ(opening.items, std::vector<EventKey>{EventKey::G_OPENING});
    EXPECT_EQ(chusan.items, (std::vector<EventKey>{EventKey::D_CHUSAN, EventKey::D_CHUSAN}));
    EXPECT_TRUE(chusanPart.items.empty());
}

TEST(StoryEntity, AValueThatIsNoEventHasNoStream) {
    StoryEntity story;
    // The cast compiles although no key has this value. The lookup must throw and not add a stream
    // for it.
    const auto undefined = static_cast<EventKey>(5);
    EXPECT_THROW(story.Ignite(undefined), std::out_of_range);
    EXPECT_THROW((void)story.IgniteObservable(undefined), std::out_of_range);
}

TEST(StoryEntity, TheNextEventStartsEmpty) {
    StoryEntity story;
    EXPECT_EQ(story.NextEvent(), EventKey::EMPTY);
    story.SetNext(EventKey::E_KANNADUKI_S01);
    EXPECT_EQ(story.NextEvent(), EventKey::E_KANNADUKI_S01);
}

}  // namespace
}  // namespace vt
