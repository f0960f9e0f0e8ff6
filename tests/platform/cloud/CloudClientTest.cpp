/*
 * Checks what the cloud client sends, how it reads answers and when it repeats a call. Each test
 * scripts answers by call name in a CloudWorld, starts a task, steps frames until it ends, and
 * then looks at both the result and the recorded requests. Service errors and unreadable answers
 * come back as a CloudError inside the result, while a login that fails in transport throws from
 * Result. Except in the two tests of the login itself, the world logs in first, so the recorded
 * calls begin with that login.
 */
#include "cloud/CloudClient.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "CloudWorld.hpp"
#include "http/TransportError.hpp"
#include "log/Log.hpp"

namespace vt::cloud {
namespace {

using namespace std::chrono_literals;
using namespace testing;
using Json = nlohmann::json;

TEST(CloudClient, LoginSendsTheDeviceAndLaterCallsCarryTheTicket) {
    CloudWorld world;
    EXPECT_FALSE(world.client.IsClientLoggedIn());
    auto login = world.client.LoginWithAndroidDeviceIdAsync(world.Device());
    world.Finish(login);
    const CloudResult<LoginResult> result = login.Result();
    ASSERT_EQ(ErrorOf(result), nullptr);
    EXPECT_EQ(std::get<LoginResult>(result).playFabId, "P1");
    EXPECT_TRUE(std::get<LoginResult>(result).newlyCreated);
    EXPECT_TRUE(world.client.IsClientLoggedIn());

    const http::Request& sent = world.http.Calls()[0].request;
    EXPECT_EQ(sent.url, "http://127.0.0.1:1/Client/LoginWithAndroidDeviceID");
    EXPECT_EQ(sent.method, http::Method::Post);
    // Comparing parsed JSON keeps the test independent of key order and spacing. The title id
    // comes from the world's settings; the model, the id and the OS come from Device().
    const Json body = Json::parse(std::string(sent.body.begin(), sent.body.end()));
    EXPECT_EQ(body, Json::parse(R"({"TitleId":"LOCAL","AndroidDevice":"Desktop",
        "AndroidDeviceId":"DEVICE-SECRET-1","OS":"Linux","CreateAccount":true})"));
    EXPECT_EQ(sent.limits.total, 10s);

    auto read = world.client.GetUserDataAsync();
    world.Finish(read);
    const http::Request& next = world.http.Calls()[1].request;
    bool ticket = false;
    // A single matching header anywhere in the list is enough, so the order of the headers does
    // not matter.
    for (const http::Header& header : next.headers) {
        ticket |= header.name == "X-Authorization" && header.value == "TICKET-SECRET-1";
    }
    EXPECT_TRUE(ticket);
    EXPECT_EQ(next.logName, "cloud/GetUserData");
    // Ordinary calls get 15 s in total where the login gets 10 s. The size limit of 16u << 20 is
    // 16,777,216 bytes.
    EXPECT_EQ(next.limits.total, 15s);
    EXPECT_EQ(next.limits.maxResponseBytes, 16u << 20);
}

TEST(CloudClient, AnswersThatAreNoEnvelopeBecomeInvalidResponse) {
    const struct {
        const char* name;
        http::Response response;
        const char* error;
        int httpCode;
    } cases[] = {
        {"proxy page", JsonResponse(502, "<html>" + std::string(300, 'x') + "</html>"),
         "InvalidResponse", 502},
        {"empty 200", JsonResponse(200, ""), "InvalidResponse", 200},
        {"envelope without data", JsonResponse(200, R"({"code":200,"status":"OK"})"),
         "InvalidResponse", 200},
        {"error object", Error(400, "InvalidParams", 1000, {},
                               R"(,"errorDetails":{"Keys":["bad","worse"]})"),
         "InvalidParams", 400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CloudWorld world;
        world.LogIn();
        // The answer is queued three times because a read that gets a 5xx is tried three times,
        // and the 502 has to be seen on the last attempt too. Copies that no attempt asks for
        // simply stay in the queue.
        world.answers["GetTitleData"] = {c.response, c.response, c.response};
        auto task = world.client.GetTitleDataAsync();
        world.Finish(task);
        // ErrorOf gives a pointer that is null on success, so the result is kept in a named local
        // for as long as the pointer is used.
        const auto result = task.Result();
        const CloudError* error = ErrorOf(result);
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->error, c.error);
        EXPECT_EQ(error->httpCode, c.httpCode);
        EXPECT_FALSE(error->requestId.empty());
        if (c.httpCode == 502) {
            // The page is 6 + 300 + 7 = 313 characters long, so the message is its first 200
            // characters and not the whole body.
            EXPECT_EQ(error->errorMessage.size(), 200u);
            EXPECT_TRUE(error->errorMessage.starts_with("<html>xxx"));
        }
        if (c.httpCode == 400) {
            EXPECT_EQ(error->errorCode, 1000);
            EXPECT_EQ(error->errorDetails.at("Keys"), (std::vector<std::string>{"bad", "worse"}));
        }
    }
}

TEST(CloudClient, ReadsRetryTransportErrorsAnd5xxThreeTimesButNever4xx) {
    // A row lists just the answers that matter. Once they are used up the world gives its default
    // success, which is how the first two rows succeed on their third call.
    const struct {
        const char* name;
        std::deque<FakeAnswer> answers;
        std::size_t calls;
        bool succeeds;
    } cases[] = {
        {"500, 500, ok", {Error(500, "InternalServerError", 1110), Error(500, "I", 1110)}, 3, true},
        {"refused twice", {http::Failure::Refused, http::Failure::Timeout}, 3, true},
        {"three failures", {http::Failure::Refused, http::Failure::Refused, Error(503, "S", 1110)},
         3, false},
        {"400 is final", {Error(400, "InvalidParams", 1000)}, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CloudWorld world;
        world.LogIn();
        world.answers["GetUserData"] = c.answers;
        auto task = world.client.GetUserDataAsync();
        world.Finish(task);
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_EQ(world.Calls("GetUserData"), c.calls);
        const auto result = task.Result();
        EXPECT_EQ(ErrorOf(result) == nullptr, c.succeeds);
        if (c.calls == 3) {
            const auto& calls = world.http.Calls();
            // Counted from the end of the list, because the login is recorded ahead of the three
            // attempts. The waits are checked as lower bounds: 800 ms before the second attempt
            // and twice that before the third.
            const std::size_t n = calls.size();
            EXPECT_GE(calls[n - 2].at - calls[n - 3].at, 800ms);
            EXPECT_GE(calls[n - 1].at - calls[n - 2].at, 1600ms);
        }
    }
}

TEST(CloudClient, TransportFailuresOfTheLoginAreThrownAfterOneAttempt) {
    CloudWorld world;
    // Just one of the two refusals should be used; the second is there so that an unwanted retry
    // would fail as well. Unlike the reads, the login is not repeated.
    world.answers["LoginWithAndroidDeviceID"] = {http::Failure::Refused, http::Failure::Refused};
    auto login = world.client.LoginWithAndroidDeviceIdAsync(world.Device());
    world.Finish(login);
    EXPECT_EQ(world.Calls("LoginWithAndroidDeviceID"), 1u);
    // The failure surfaces when the result is taken, not when the call is started or while the
    // frames run.
    EXPECT_THROW((void)login.Result(), http::TransportError);
    EXPECT_FALSE(world.client.IsClientLoggedIn());
}

TEST(CloudClient, ThrottlingWaitsAsAskedAndALongWaitLetsTheErrorStand) {
    // The second row is a plain HTTP 400, which is final for other errors, yet the rate-limit
    // error is still repeated after its wait. The last row asks for 61 s, and there the client
    // does not wait but returns the error after one call.
    const struct {
        const char* name;
        http::Response throttled;
        tasks::Duration least;
        std::size_t calls;
    } cases[] = {
        {"Retry-After header", Error(429, "APIClientRequestRateLimitExceeded", 1199,
                                     {{"Retry-After", "3"}}),
         3s, 2},
        {"retryAfterSeconds", Error(400, "APIClientRequestRateLimitExceeded", 1199, {},
                                    R"(,"retryAfterSeconds":1.5)"),
         1500ms, 2},
        {"neither: 2 s", Error(429, "Throttled", 1342), 2s, 2},
        {"over a minute", Error(429, "APIClientRequestRateLimitExceeded", 1199,
                                {{"Retry-After", "61"}}),
         0s, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CloudWorld world;
        world.LogIn();
        // A success is queued behind the throttled answer, so a repeated call must succeed and an
        // error in the result means that no repeat was made.
        world.answers["GetCatalogItems"] = {c.throttled, Ok(R"({"Catalog":[]})")};
        auto task = world.client.GetCatalogItemsAsync();
        world.Finish(task);
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_EQ(world.Calls("GetCatalogItems"), c.calls);
        if (c.calls == 2) {
            const auto& calls = world.http.Calls();
            // The login is recorded first, so the throttled call and its repeat are the last two
            // entries.
            EXPECT_GE(calls.back().at - calls[calls.size() - 2].at, c.least);
            EXPECT_EQ(ErrorOf(task.Result()), nullptr);
        } else {
            EXPECT_NE(ErrorOf(task.Result()), nullptr);
        }
    }
}

TEST(CloudClient, AnExpiredSessionLogsInOnceMoreAndRepeatsTheCallOnce) {
    CloudWorld world;
    world.LogIn();
    world.answers["UpdateUserData"] = {Error(401, "NotAuthenticated", 1074)};
    world.answers["LoginWithAndroidDeviceID"] = {
        Ok(R"({"SessionTicket":"TICKET-2","PlayFabId":"P1","NewlyCreated":false})")};
    auto write = world.client.UpdateUserDataAsync("3", "value");
    world.Finish(write);
    EXPECT_EQ(ErrorOf(write.Result()), nullptr);
    EXPECT_EQ(world.Calls("LoginWithAndroidDeviceID"), 2u);
    EXPECT_EQ(world.Calls("UpdateUserData"), 2u);
    // The recorded order is 0 the first login, 1 the refused update, 2 the new login and 3 the
    // repeated update. The new login must send the same device id again, and the repeat must carry
    // the new ticket.
    const Json login = Json::parse(std::string(world.http.Calls()[2].request.body.begin(),
                                               world.http.Calls()[2].request.body.end()));
    EXPECT_EQ(login["AndroidDeviceId"], "DEVICE-SECRET-1");
    bool newTicket = false;
    for (const http::Header& header : world.http.Calls()[3].request.headers) {
        newTicket |= header.value == "TICKET-2";
    }
    EXPECT_TRUE(newTicket);

    // Still refused after the new login: the error stands, no loop.
    world.answers["UpdateUserData"] = {Error(401, "NotAuthenticated", 1074),
                                       Error(401, "NotAuthenticated", 1074),
                                       Error(401, "NotAuthenticated", 1074)};
    // Two of the three refusals are used: updates go from 2 to 4 and logins from 2 to 3. The third
    // is left over, and a client that kept looping would take it and raise the counts.
    auto again = world.client.UpdateUserDataAsync("3", "value");
    world.Finish(again);
    ASSERT_NE(ErrorOf(again.Result()), nullptr);
    EXPECT_EQ(world.Calls("UpdateUserData"), 4u);
    EXPECT_EQ(world.Calls("LoginWithAndroidDeviceID"), 3u);
}

TEST(CloudClient, CallsDecodeTheirData) {
    CloudWorld world;
    world.LogIn();
    world.answers["GetTitleData"] = {Ok(R"({"Data":{"MaintenanceInfo":"down at 3"}})")};
    world.answers["GetCatalogItems"] = {
        Ok(R"({"Catalog":[{"ItemId":"EndingInfo","ItemClass":"[1]"},{"ItemId":"X"}]})")};
    world.answers["GetUserData"] = {Ok(
        R"({"Data":{"0":{"Value":"{}","LastUpdated":"t","Permission":"Private"}},"DataVersion":7})")};
    world.answers["UpdateUserData"] = {Ok(R"({"DataVersion":8})")};

    auto title = world.client.GetTitleDataAsync();
    auto catalog = world.client.GetCatalogItemsAsync();
    auto user = world.client.GetUserDataAsync();
    auto update = world.client.UpdateUserDataAsync("System", "{\"a\":\"\\u00e9\"}");
    // Four calls are under way together and only the last one is waited for; the other results are
    // read on the understanding that calls started earlier have ended by then.
    world.Finish(update);
    // Index 0 of a result is the decoded value, so these reads also fail the test if a call came
    // back as an error.
    EXPECT_EQ(std::get<0>(title.Result()).at("MaintenanceInfo"), "down at 3");
    const auto items = std::get<0>(catalog.Result());
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].itemId, "EndingInfo");
    EXPECT_EQ(items[0].itemClass, "[1]");
    // An item without an ItemClass gets an empty string and is not dropped.
    EXPECT_EQ(items[1].itemClass, "");
    const auto data = std::get<0>(user.Result());
    EXPECT_EQ(data.dataVersion, 7u);
    EXPECT_EQ(data.data.at("0").value, "{}");
    EXPECT_EQ(std::get<0>(update.Result()), 8u);
    const Json body = Json::parse(std::string(world.http.Calls().back().request.body.begin(),
                                              world.http.Calls().back().request.body.end()));
    EXPECT_EQ(body, Json::parse(R"({"Data":{"System":"{\"a\":\"\\u00e9\"}"}})"));
}

}  // namespace
}  // namespace vt::cloud
