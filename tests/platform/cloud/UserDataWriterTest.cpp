/*
 * Tests the writer that puts user data writes in order on top of the cloud client: its pacing, its
 * one call at a time per key, its retries and its end. Each write returns a task whose outcome
 * says whether the value was stored, replaced by a newer one for the same key, skipped unsent or
 * given up. The tests step frames by hand and compare these outcomes with the update calls that
 * the fake transport recorded.
 */
#include "cloud/UserDataWriter.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "CloudWorld.hpp"
#include "log/Log.hpp"

namespace vt::cloud {
namespace {

using namespace std::chrono_literals;
using namespace testing;
using Json = nlohmann::json;

// The value an UpdateUserData call sent for its one key.
std::pair<std::string, std::string> Sent(const http::Request& request) {
    const Json body = Json::parse(std::string(request.body.begin(), request.body.end()));
    const auto& data = body.at("Data");
    // Reads the first pair only, so the request must hold at least one key.
    return {data.begin().key(), data.begin().value().get<std::string>()};
}

struct WriterWorld : CloudWorld {
    // The base class is built first, so the client and the scheduler exist before the writer takes
    // them, and the writer is destroyed before they are.
    UserDataWriter writer{client, scheduler};
    WriterWorld() { LogIn(); }

    // Gives positions in the full list of calls, which also holds the login, so that they can be
    // used directly as indexes into http.Calls().
    std::vector<std::size_t> UpdateIndexes() {
        std::vector<std::size_t> found;
        for (std::size_t i = 0; i < http.Calls().size(); ++i) {
            if (http.Calls()[i].request.url.ends_with("/UpdateUserData")) {
                found.push_back(i);
            }
        }
        return found;
    }
};

TEST(UserDataWriter, PacesCallsToTenInAnyFifteenSeconds) {
    WriterWorld world;
    std::vector<tasks::Task<WriteOutcome>> writes;
    for (int key = 0; key < 12; ++key) {
        // Twelve different keys, so no write replaces another and only the pacing can hold one
        // back.
        writes.push_back(world.writer.WriteAsync("k" + std::to_string(key), "v"));
    }
    world.scheduler.Advance(14'900ms);
    // Ten calls have gone out by 14.9 s and the other two are held. At 15.1 s the first calls have
    // left the window and the last two follow.
    EXPECT_EQ(world.Calls("UpdateUserData"), 10u);
    world.scheduler.Advance(200ms);
    EXPECT_EQ(world.Calls("UpdateUserData"), 12u);
    for (auto& write : writes) {
        ASSERT_TRUE(write.IsCompleted());
        EXPECT_EQ(write.Result(), WriteOutcome::Stored);
    }
    EXPECT_EQ(world.writer.Busy(), 0u);
}

TEST(UserDataWriter, ANewerValueWaitsForTheOneInFlightAndReplacesOlderWaitingOnes) {
    WriterWorld world;
    world.answers["UpdateUserData"] = {std::monostate{}};  // the first call stays pending
    auto first = world.writer.WriteAsync("1", "v1");
    auto second = world.writer.WriteAsync("1", "v2");
    auto third = world.writer.WriteAsync("1", "v3");
    world.scheduler.StepFrame();
    EXPECT_TRUE(second.IsCompleted());
    // The second value was replaced by the third before it was ever sent, so its task ends without
    // waiting for the call in flight.
    EXPECT_EQ(second.Result(), WriteOutcome::Superseded);
    EXPECT_EQ(world.Calls("UpdateUserData"), 1u);  // one in flight per key

    const std::size_t pending = world.UpdateIndexes().front();
    // Answering the held call by hand frees the key, and the newest waiting value goes out next;
    // v2 never appears among the requests.
    world.http.Respond(pending, Ok(R"({"DataVersion":1})"));
    world.Finish(third);
    EXPECT_EQ(first.Result(), WriteOutcome::Stored);
    EXPECT_EQ(third.Result(), WriteOutcome::Stored);
    const auto updates = world.UpdateIndexes();
    ASSERT_EQ(updates.size(), 2u);
    EXPECT_EQ(Sent(world.http.Calls()[updates[0]].request).second, "v1");
    EXPECT_EQ(Sent(world.http.Calls()[updates[1]].request).second, "v3");
}

TEST(UserDataWriter, ARetryAlwaysSendsTheNewestValue) {
    WriterWorld world;
    world.answers["UpdateUserData"] = {http::Failure::Refused};
    auto old = world.writer.WriteAsync("2", "old");
    // One frame lets the first attempt go out and fail, so the newer value arrives while the
    // writer is waiting to retry.
    world.scheduler.StepFrame();
    auto newer = world.writer.WriteAsync("2", "new");  // during the 2 s backoff
    world.Finish(newer);
    // The old value had been tried once but never stored, so it counts as superseded. The retry
    // carries the new value, and two calls are enough for both writes.
    EXPECT_EQ(old.Result(), WriteOutcome::Superseded);
    EXPECT_EQ(newer.Result(), WriteOutcome::Stored);
    const auto updates = world.UpdateIndexes();
    ASSERT_EQ(updates.size(), 2u);
    EXPECT_EQ(Sent(world.http.Calls()[updates[1]].request).second, "new");
}

TEST(UserDataWriter, BacksOffAndGivesUpAfterFiveAttemptsWithoutTellingTheValue) {
    WriterWorld world;
    log::Capture capture;
    // Five failures of different kinds, each of which allows another attempt. The success behind
    // them would be used by a sixth attempt and turn the outcome into Stored.
    world.answers["UpdateUserData"] = {http::Failure::Refused, Error(503, "S", 1110),
                                       http::Failure::Timeout, JsonResponse(502, "<html>"),
                                       http::Failure::Dropped, Ok("{}")};
    auto write = world.writer.WriteAsync("Event_4", "VALUE-SECRET-9");
    world.Finish(write);
    EXPECT_EQ(write.Result(), WriteOutcome::GaveUp);
    const auto updates = world.UpdateIndexes();
    ASSERT_EQ(updates.size(), 5u);
    const tasks::Duration backoff[] = {2s, 4s, 8s, 16s};
    for (std::size_t i = 1; i < updates.size(); ++i) {
        // The wait doubles from 2 s up to 16 s. The 20 ms of slack leave room for the frame in
        // which a wait runs out, so a longer pause would fail as well.
        const auto gap = world.http.Calls()[updates[i]].at - world.http.Calls()[updates[i - 1]].at;
        EXPECT_GE(gap, backoff[i - 1]);
        EXPECT_LT(gap, backoff[i - 1] + 20ms);
    }
    EXPECT_EQ(capture.Count(log::Severity::Warning, "gave up writing key Event_4"), 1);
    // The warning may name the key, but no captured entry may contain the value or the device id.
    for (const auto& entry : capture.Entries()) {
        EXPECT_EQ(entry.message.find("VALUE-SECRET-9"), std::string::npos);
        EXPECT_EQ(entry.message.find("DEVICE-SECRET-1"), std::string::npos);
    }
}

TEST(UserDataWriter, ThrottlingWaitsAndStoresTheFinalValueOnce) {
    WriterWorld world;
    // Two throttled answers and then the world's default success make three calls for one write,
    // and the gap after the first must respect the header's one second.
    world.answers["UpdateUserData"] = {
        Error(429, "APIClientRequestRateLimitExceeded", 1199, {{"Retry-After", "1"}}),
        Error(429, "APIClientRequestRateLimitExceeded", 1199, {{"Retry-After", "1"}})};
    auto write = world.writer.WriteAsync("System", "final");
    world.Finish(write);
    EXPECT_EQ(write.Result(), WriteOutcome::Stored);
    const auto updates = world.UpdateIndexes();
    ASSERT_EQ(updates.size(), 3u);
    EXPECT_GE(world.http.Calls()[updates[1]].at - world.http.Calls()[updates[0]].at, 1s);
}

TEST(UserDataWriter, OtherRefusalsEndTheWriteAndOversizedValuesAreNeverSent) {
    WriterWorld world;
    log::Capture capture;
    world.answers["UpdateUserData"] = {Error(400, "InvalidParams", 1000)};
    auto refused = world.writer.WriteAsync("0", "x");
    world.Finish(refused);
    EXPECT_EQ(refused.Result(), WriteOutcome::GaveUp);
    // Unlike the failures above, a 400 for bad parameters is not tried again.
    EXPECT_EQ(world.Calls("UpdateUserData"), 1u);

    // One byte over the limit: the task is complete on return, with no frame stepped and no call
    // made. Exactly 300,000 bytes still go out, so the total below is the refused call plus this
    // one.
    auto large = world.writer.WriteAsync("0", std::string(300'001, 'a'));
    ASSERT_TRUE(large.IsCompleted());
    EXPECT_EQ(large.Result(), WriteOutcome::Skipped);
    auto limit = world.writer.WriteAsync("1", std::string(300'000, 'a'));
    world.Finish(limit);
    EXPECT_EQ(limit.Result(), WriteOutcome::Stored);
    EXPECT_EQ(world.Calls("UpdateUserData"), 2u);
    EXPECT_EQ(capture.Count(log::Severity::Warning, "300001 bytes"), 1);
}

TEST(UserDataWriter, FlushWaitsForTheWritesAtMostItsLimitAndDestructionGivesUp) {
    // The plain world is used because the writer itself has to be destroyed in the middle of the
    // test.
    CloudWorld world;
    world.LogIn();
    world.answers["UpdateUserData"] = {std::monostate{}};
    // Declared outside the block so that both tasks can still be read after the writer is gone.
    tasks::Task<WriteOutcome> stuck;
    tasks::Task<WriteOutcome> waiting;
    {
        UserDataWriter writer(world.client, world.scheduler);
        stuck = writer.WriteAsync("3", "a");
        waiting = writer.WriteAsync("3", "b");
        auto flush = writer.FlushAsync(2s);
        // At 1.9 s the flush is still waiting for the stuck write; at 2.1 s its limit of 2 s has
        // passed and it ends, although neither write has.
        world.scheduler.Advance(1900ms);
        EXPECT_FALSE(flush.IsCompleted());
        world.scheduler.Advance(200ms);
        EXPECT_TRUE(flush.IsCompleted());
    }
    // No frame is stepped after the block, so the writer's destruction itself must complete both
    // tasks, the one in flight and the one still waiting.
    ASSERT_TRUE(stuck.IsCompleted());
    ASSERT_TRUE(waiting.IsCompleted());
    EXPECT_EQ(stuck.Result(), WriteOutcome::GaveUp);
    EXPECT_EQ(waiting.Result(), WriteOutcome::GaveUp);
}

}  // namespace
}  // namespace vt::cloud
