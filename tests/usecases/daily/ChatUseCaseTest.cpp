// Free-play chat: the texts of props and characters with and without a story
// event waiting for the request, the pause around them, an ignition during
// the delay, and chats whose lookup or texts fail.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "DailyWorld.hpp"
#include "domain/GameTime.hpp"
#include "domain/EventKey.hpp"
#include "domain/PropKey.hpp"
#include "log/Log.hpp"
#include "support/commands/FakeCommands.hpp"
#include "usecases/daily/ChatUseCase.hpp"

namespace vt {
namespace {

using testing::DailyWorld;
using Texts = std::vector<std::string>;

// A running ChatUseCase on the fakes of a DailyWorld. Tests send requests through world.chat, let
// time pass with world.Milliseconds and read the shown texts from the presenter. Texts count as
// read at once unless a test asks for CompleteLater.
struct Chat {
    Chat() {
        world.chatPresenter->DisplayTextsAsyncCalls.CompleteAtOnce();
        rules = std::make_shared<ChatUseCase>(world.signalBus, world.chat, world.story,
                                              world.chatPresenter, world.conditions, commandSleep,
                                              world.scheduler);
        rules->Initialize();
    }
    ~Chat() { rules->Dispose(); }
    Texts Shown() const { return world.chatPresenter->DisplayTextsAsyncCalls.All(); }

    // The world and the sleep command stand above the rules because members are destroyed in
    // reverse order: the use case goes before the fakes it was built with.
    DailyWorld world;
    std::shared_ptr<fakes::FakeCommandSleep> commandSleep = std::make_shared<fakes::FakeCommandSleep>();
    std::shared_ptr<ChatUseCase> rules;
};

struct ChatCase {
    const char* name;
    // The story's next event and what it starts with.
    EventKey next;
    // The targets go into the event's conditions row, and only when next is not EMPTY. In the
    // cases without an event these two fields are mere fillers.
    PropKey nextProp;
    CharacterEnum nextCharacter;
    // The request: a prop, else a character.
    PropKey prop;
    CharacterEnum character;
    // Empty when the event takes the request or when there is no target. The test then expects
    // neither a pause nor a resume.
    Texts shown;
};

class ChatRequests : public ::testing::TestWithParam<ChatCase> {};

TEST_P(ChatRequests, ShowTheTextsUnlessTheNextEventTakesTheRequest) {
    const ChatCase& c = GetParam();
    Chat chat;
    chat.world.story->SetNext(c.next);
    if (c.next != EventKey::EMPTY) {
        chat.world.conditions->Rows[c.next].TargetProp = c.nextProp;
        chat.world.conditions->Rows[c.next].TargetCharacter = c.nextCharacter;
    }
    // The prop decides first: the character counts only when the prop is Empty. Empty together
    // with Player is the request without a target.
    if (c.prop != PropKey::Empty) {
        chat.world.chat->InspectProps(c.prop);
    } else {
        chat.world.chat->Chat(c.character);
    }
    // The pause belongs to showing texts: a request that shows none must leave play running.
    const int pauses = c.shown.empty() ? 0 : 1;
    EXPECT_EQ(chat.world.pauseCount, pauses);
    // The pause comes with the request itself, but the texts must wait for the delay.
    EXPECT_TRUE(chat.Shown().empty());
    // Long enough for the delay to pass. The tests below step in after 50 ms, when it is still
    // running.
    chat.world.Milliseconds(120);
    EXPECT_EQ(chat.Shown(), c.shown);
    EXPECT_EQ(chat.world.resumeCount, pauses);
}

using E = EventKey;
using P = PropKey;
using C = CharacterEnum;

// The waiting event has both a prop (Calendar) and a character (Benten) as targets, and a request
// for either one is taken by it, while Lock and Hotei still get their texts. The lambda at the end
// turns each name into part of the test's name, so names must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    PendingEventOrNot, ChatRequests,
    ::testing::Values(
        ChatCase{"LockWithoutAnEvent", E::EMPTY, P::Empty, C::Player, P::Lock, C::Player, {"Lock"}},
        ChatCase{
            "TalkWithoutAnEvent", E::EMPTY, P::Empty, C::Player, P::Empty, C::Daikoku, {"Daikoku"}},
        ChatCase{"PropOfThePendingEvent",
                 E::B_AYATSURUMONO,
                 P::Calendar,
                 C::Benten,
                 P::Calendar,
                 C::Player,
                 {}},
        ChatCase{"OtherPropWhileAnEventWaits",
                 E::B_AYATSURUMONO,
                 P::Calendar,
                 C::Benten,
                 P::Lock,
                 C::Player,
                 {"Lock"}},
        ChatCase{"CharacterOfThePendingEvent",
                 E::B_AYATSURUMONO,
                 P::Calendar,
                 C::Benten,
                 P::Empty,
                 C::Benten,
                 {}},
        ChatCase{"OtherCharacterWhileAnEventWaits",
                 E::B_AYATSURUMONO,
                 P::Calendar,
                 C::Benten,
                 P::Empty,
                 C::Hotei,
                 {"Hotei"}},
        ChatCase{"NoTargetIsNoText", E::EMPTY, P::Empty, C::Player, P::Empty, C::Player, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChatUseCase, ANextEventWithoutARowCountsAsNoTargetWithAWarning) {
    Chat chat;
    // The event is set without a row in the conditions, so looking up its target fails.
    chat.world.story->SetNext(EventKey::B_AYATSURUMONO);
    log::Capture capture;
    chat.world.chat->Chat(CharacterEnum::Benten);
    chat.world.Milliseconds(120);
    // The failed lookup does not swallow the request: Benten's texts come up as if no event were
    // waiting.
    EXPECT_EQ(chat.Shown(), Texts{"Benten"});
    EXPECT_EQ(capture.Count(log::Severity::Warning, "no target character"), 1);
}

TEST(ChatUseCase, AnIgnitionDuringTheDelayEndsTheChatsForGood) {
    Chat chat;
    chat.world.chat->InspectProps(PropKey::Lock);
    chat.world.Milliseconds(50);
    // The ignition comes 50 ms into the delay, after the pause but before the texts.
    chat.world.story->Ignite(EventKey::B_AYATSURUMONO);
    chat.world.Milliseconds(100);
    EXPECT_TRUE(chat.Shown().empty());
    EXPECT_EQ(chat.world.pauseCount, 1);
    // The chat leaves play paused here. Resuming would let the clock run after the event has
    // ignited.
    EXPECT_EQ(chat.world.resumeCount, 0);

    // Even with play resumed by someone else, a new request is not answered: the ignition ended
    // the chats and did not merely cancel this one.
    chat.world.signalBus->Fire<ResumeSignal>();
    chat.world.chat->Chat(CharacterEnum::Hotei);
    chat.world.Milliseconds(120);
    EXPECT_TRUE(chat.Shown().empty());
}

TEST(ChatUseCase, ARequestDuringTheDelayIsDroppedAndTheTextsRunUntilRead) {
    Chat chat;
    // Replaces the fixture's setting, so the texts stay open until Complete is called.
    chat.world.chatPresenter->DisplayTextsAsyncCalls.CompleteLater();
    chat.world.chat->InspectProps(PropKey::Lock);
    chat.world.Milliseconds(50);
    chat.world.chat->Chat(CharacterEnum::Hotei);
    chat.world.Milliseconds(100);
    // 150 ms after the first request only its own text has come up. Hotei's was dropped and not
    // queued behind it.
    EXPECT_EQ(chat.Shown(), Texts{"Lock"});
    EXPECT_EQ(chat.world.resumeCount, 0);
    chat.world.chatPresenter->DisplayTextsAsyncCalls.Complete();
    EXPECT_EQ(chat.world.resumeCount, 1);
}

TEST(ChatUseCase, TextsThatCannotBeShownStillResumePlay) {
    Chat chat;
    chat.world.chatPresenter->DisplayTextsAsyncCalls.CompleteLater();
    log::Capture capture;
    chat.world.chat->InspectProps(PropKey::Lock);
    chat.world.Milliseconds(120);
    // The texts fail after they were asked for, while the use case is waiting for them.
    chat.world.chatPresenter->DisplayTextsAsyncCalls.Fail(
        std::make_exception_ptr(std::runtime_error("no texts filed")));
    EXPECT_EQ(chat.world.resumeCount, 1);
    EXPECT_EQ(capture.Count(log::Severity::Warning, "no texts filed"), 1);

    // The failed chat must not block later ones: Hotei is answered as usual.
    chat.world.chatPresenter->DisplayTextsAsyncCalls.CompleteAtOnce();
    chat.world.chat->Chat(CharacterEnum::Hotei);
    chat.world.Milliseconds(120);
    EXPECT_EQ(chat.Shown(), (Texts{"Lock", "Hotei"}));
}

// The bed's texts send the player to sleep, and "Good night." is often read
// while the screen darkens: the sleep holds the pause from then on, so the end
// of those texts must not let the clock run under the dark screen. The next
// chat resumes play as usual.
TEST(ChatUseCase, TextsThatSendThePlayerToSleepLeavePlayToTheSleep) {
    Chat chat;
    chat.world.chatPresenter->DisplayTextsAsyncCalls.CompleteLater();
    chat.world.chat->InspectProps(PropKey::PlayersRoomBed);
    chat.world.Milliseconds(120);
    // The order matters: the sleep begins while the texts are still open, and only then do they
    // end.
    chat.commandSleep->Sleep(GameTime(0, 0));
    chat.world.chatPresenter->DisplayTextsAsyncCalls.Complete();
    EXPECT_EQ(chat.world.pauseCount, 1);
    EXPECT_EQ(chat.world.resumeCount, 0);

    // Morning: the sleep resumes play; a later chat resumes it itself.
    chat.world.signalBus->Fire<ResumeSignal>();
    chat.world.chatPresenter->DisplayTextsAsyncCalls.CompleteAtOnce();
    chat.world.chat->InspectProps(PropKey::Lock);
    chat.world.Milliseconds(120);
    EXPECT_EQ(chat.Shown(), (Texts{"PlayersRoomBed", "Lock"}));
    // One resume is the signal fired by the test in place of the sleep, the other comes from the
    // Lock chat. The bed's texts added none.
    EXPECT_EQ(chat.world.resumeCount, 2);
}

}  // namespace
}  // namespace vt
