/*
 * Checks the entity that passes on requests to talk to a character or inspect a prop as two
 * streams. It starts out paused, and requests made during a pause are lost. Disposing completes
 * both streams.
 */
#include <gtest/gtest.h>

#include <vector>

#include "StreamRecorder.hpp"
#include "domain/entities/ChatEntity.hpp"

namespace vt {
namespace {

using testing::StreamRecorder;

TEST(ChatEntity, RequestsWhilePausedAreDroppedNotQueued) {
    ChatEntity chat;
    StreamRecorder<CharacterEnum> talks(chat.ChatObservable());
    StreamRecorder<PropKey> props(chat.InspectPropObservable());
    // Which prop is used does not matter, so the first of the enum will do.
    const PropKey prop = EnumMembers<PropKey>().front().value;

    chat.Chat(CharacterEnum::Hotei);  // paused from the start
    chat.InspectProps(prop);
    chat.Resume(ResumeSignal{});
    // Checked after the resume, when a queued request would have come out.
    EXPECT_TRUE(talks.items.empty());
    EXPECT_TRUE(props.items.empty());

    chat.Chat(CharacterEnum::Ebisu);
    chat.InspectProps(prop);
    chat.Pause(PauseSignal{});
    chat.Pause(PauseSignal{});
    chat.Chat(CharacterEnum::Jurojin);
    chat.Resume(ResumeSignal{});  // one resume ends both pauses
    chat.Chat(CharacterEnum::Benten);

    // The request for Jurojin fell into the pause and is missing.
    EXPECT_EQ(talks.items,
              (std::vector<CharacterEnum>{CharacterEnum::Ebisu, CharacterEnum::Benten}));
    EXPECT_EQ(props.items, std::vector<PropKey>{prop});
}

TEST(ChatEntity, DisposeEndsBothStreams) {
    ChatEntity chat;
    StreamRecorder<CharacterEnum> talks(chat.ChatObservable());
    StreamRecorder<PropKey> props(chat.InspectPropObservable());
    // Resumed first, so that the missing talk below is due to the disposal and not to a pause.
    chat.Resume(ResumeSignal{});
    chat.Dispose();
    // A request after the disposal is allowed and has no effect.
    chat.Chat(CharacterEnum::Ebisu);
    EXPECT_TRUE(talks.completed);
    EXPECT_TRUE(props.completed);
    EXPECT_TRUE(talks.items.empty());
}

}  // namespace
}  // namespace vt
