/*
 * Checks the table client against a scripted HTTP double, so that the requests can be read back
 * without a server. The status mapping is tried on its own by handing responses straight to
 * AirtableBase::CheckStatus. The other tests build a TableWorld, give its fake client a script
 * where a request is expected, and then look at the task and the recorded calls. The scheduler is
 * never stepped here: each task must be complete as soon as the call that made it returns.
 */
#include "debug/tables/AirtableBase.hpp"

#include <gtest/gtest.h>

#include <map>
#include <typeindex>

#include "support/net/FakeHttpClient.hpp"
#include "tasks/FrameScheduler.hpp"

namespace vt::debug {
namespace {

using Fields = std::map<std::string, std::string>;

// Each member is built from the one above it, so the order of declaration matters. The base id
// holds a space and a slash to give the address something to encode.
struct TableWorld {
    tasks::ManualFrameScheduler scheduler;
    testing::FakeHttpClient http{scheduler};
    AirtableClient client{http, "http://127.0.0.1:1/", settings::Secret("key-123")};
    AirtableBase base = client.GetBase("app Base/1");
};

http::Response Answer(int status, std::string body = "{}") {
    return testing::JsonResponse(status, std::move(body));
}

// std::type_info cannot be copied; std::type_index can, and so fits in a table of cases.
template <typename Error>
std::type_index TypeOf() {
    return typeid(Error);
}

TEST(AirtableBase, EachErrorStatusHasItsOwnError) {
    struct Case {
        int status;
        std::type_index type;
        std::string message;
    };
    // Only 200 passes: 201 is an error although it lies in the 2xx range. The expected text names
    // some statuses in words, but 0, 422 and 429 by their number.
    const std::vector<Case> cases = {
        {400, TypeOf<AirtableBadRequestException>(),
         "Bad Request - BadRequest: The request encoding is invalid; the request can't be parsed "
         "as a valid JSON."},
        {401, TypeOf<AirtableUnauthorizedException>(), "Unauthorized - Unauthorized: "},
        {402, TypeOf<AirtablePaymentRequiredException>(), "Payment Required - PaymentRequired: "},
        {403, TypeOf<AirtableForbiddenException>(), "Forbidden - Forbidden: "},
        {404, TypeOf<AirtableNotFoundException>(), "Not Found - NotFound: "},
        {413, TypeOf<AirtableRequestEntityTooLargeException>(),
         "Request Entity Too Large - RequestEntityTooLarge: "},
        {422, TypeOf<AirtableInvalidRequestException>(), "Invalid Request - 422: "},
        {429, TypeOf<AirtableTooManyRequestsException>(), "Too Many Requests - 429: "},
        {201, TypeOf<AirtableUnrecognizedException>(),
         "Unrecognized Error - Created: Airtable returned HTTP status code Created"},
        {500, TypeOf<AirtableUnrecognizedException>(),
         "Unrecognized Error - InternalServerError: Airtable returned HTTP status code "
         "InternalServerError"},
        {0, TypeOf<AirtableUnrecognizedException>(),
         "Unrecognized Error - 0: Airtable returned HTTP status code 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        try {
            AirtableBase::CheckStatus(Answer(c.status));
            ADD_FAILURE() << "no error";
        } catch (const AirtableApiException& error) {
            // typeid on a reference gives the type that was really thrown. Catching the expected
            // type instead would also accept a class derived from it.
            EXPECT_EQ(std::type_index(typeid(error)), c.type);
            EXPECT_EQ(error.ErrorCode(), c.status);
            // rfind from position 0 can match only at the very start, so this compares a prefix
            // and leaves the rest of the text open.
            EXPECT_EQ(std::string(error.what()).rfind(c.message, 0), 0u) << error.what();
        }
    }
    EXPECT_NO_THROW(AirtableBase::CheckStatus(Answer(200)));
}

// An error given as a plain string and a body that is no JSON must both lead to an empty detail. A
// parse error that escaped from CheckStatus would miss the catch below and fail the test.
TEST(AirtableBase, AnInvalidRequestCarriesTheServicesDetail) {
    const struct {
        const char* body;
        const char* detail;
    } cases[] = {
        {R"({"error":{"type":"INVALID_RECORDS","message":"Record 3 lacks an id"}})",
         "Record 3 lacks an id"},
        {R"({"error":"INVALID_RECORDS"})", ""},
        {"not json", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        try {
            AirtableBase::CheckStatus(Answer(422, c.body));
            ADD_FAILURE() << "no error";
        } catch (const AirtableInvalidRequestException& error) {
            EXPECT_EQ(error.DetailedErrorMessage(), c.detail);
        }
    }
}

TEST(AirtableBase, AddressesAreEncodedAndCarryTheKey) {
    TableWorld world;
    // The answer holds no offset, which tells the client that there is no further page, so one
    // call is enough.
    world.http.Script = [](const http::Request&) {
        return testing::FakeAnswer(Answer(200, R"({"records":[]})"));
    };
    auto listing = world.base.ListRecordsAsync<Fields>("Texts & Names?");
    ASSERT_TRUE(listing.IsCompleted());
    ASSERT_EQ(world.http.CallCount(), 1u);
    const http::Request& request = world.http.Calls()[0].request;
    // The slash in the base id becomes %2F and the question mark in the table name %3F; unencoded
    // they would split the path or begin the query early.
    EXPECT_EQ(request.url,
              "http://127.0.0.1:1/v0/app%20Base%2F1/Texts%20%26%20Names%3F?offset=0&view=Grid%20view");
    EXPECT_EQ(request.method, http::Method::Get);
    ASSERT_EQ(request.headers.size(), 1u);
    EXPECT_EQ(request.headers[0], (http::Header{"Authorization", "Bearer key-123"}));
}

TEST(AirtableBase, ARepeatedCursorEndsTheList) {
    TableWorld world;
    int pages = 0;
    world.http.Script = [&](const http::Request&) {
        // Every answer names the same cursor. The first leads to a second request; the second
        // repeats it, so the list ends there with two records instead of asking forever.
        ++pages;
        return testing::FakeAnswer(Answer(
            200, R"({"records":[{"id":"rec)" + std::to_string(pages) +
                     R"(","createdTime":"t","fields":{"Name":"x"}}],"offset":"itrSame"})"));
    };
    // The capture has to exist before the call, because the whole listing, with its warning, runs
    // inside it.
    log::Capture logs;
    auto listing = world.base.ListRecordsAsync<Fields>("Names");
    ASSERT_TRUE(listing.IsCompleted());
    EXPECT_EQ(listing.Result().size(), 2u);
    EXPECT_EQ(pages, 2);
    EXPECT_EQ(logs.Count(log::Severity::Warning, "cursor of an earlier page"), 1);
}

TEST(AirtableBase, UpdatesGoInBatchesAndNothingGoesForNoUpdate) {
    TableWorld world;
    world.http.Script = [](const http::Request&) {
        return testing::FakeAnswer(Answer(200, R"({"records":[]})"));
    };
    auto none = world.base.UpdateRecords<Fields>("Names", {});
    EXPECT_TRUE(none.IsCompleted());
    EXPECT_EQ(world.http.CallCount(), 0u);

    std::vector<UpdateRecord<Fields>> updates;
    // One more than a batch of ten, so the second request holds rec10 alone. The quote in each
    // name shows that values are escaped in the JSON body.
    for (int i = 0; i < 11; ++i) {
        updates.emplace_back("rec" + std::to_string(i), Fields{{"Name", "n\"" + std::to_string(i)}});
    }
    auto some = world.base.UpdateRecords<Fields>("Names", std::move(updates));
    ASSERT_TRUE(some.IsCompleted());
    ASSERT_EQ(world.http.CallCount(), 2u);
    const http::Request& last = world.http.Calls()[1].request;
    EXPECT_EQ(last.method, http::Method::Patch);
    EXPECT_EQ(last.url, "http://127.0.0.1:1/v0/app%20Base%2F1/Names");
    EXPECT_EQ(std::string(last.body.begin(), last.body.end()),
              R"({"records":[{"id":"rec10","fields":{"Name":"n\"10"}}]})");
    EXPECT_EQ(last.headers.at(1), (http::Header{"Content-Type", "application/json"}));
}

TEST(AirtableBase, AnEmptySearchTextIsRefused) {
    TableWorld world;
    // The refusal comes through the task and not out of the call itself; Result() rethrows it. No
    // request has gone out by then, not even the listing.
    auto replacing = world.base.ReplaceRecordsAsync("Names", "", "x");
    ASSERT_TRUE(replacing.IsFaulted());
    EXPECT_THROW(replacing.Result(), std::invalid_argument);
    EXPECT_EQ(world.http.CallCount(), 0u);
}

}  // namespace
}  // namespace vt::debug
