// The table client against the local backend's table service: paging,
// batched updates, find and replace, and every error status the service sends.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <map>
#include <typeindex>

#include <nlohmann/json.hpp>

#include "debug/tables/AirtableBase.hpp"
#include "http/CurlHttpClient.hpp"
#include "http/TransportError.hpp"
#include "log/Log.hpp"
#include "support/net/LocalBackendFixture.hpp"
#include "support/net/PumpUntil.hpp"

namespace vt::debug {
namespace {

using Json = nlohmann::json;
using Fields = std::map<std::string, std::string>;

// The backend expects this key and the client sends it unless a test passes another. The log test
// searches for this exact text.
constexpr const char* TableKey = "key-of-the-table-service-that-must-stay-secret";
// The seed file is keyed by this id and the client's base is opened with it, so both must use the
// same constant.
constexpr const char* BaseId = "appLocalBase0001";

// Passes every request on and keeps its address and body.
class RecordingClient final : public http::IHttpClient {
public:
    // Keeps only a reference, so the wrapped client must outlive this one.
    explicit RecordingClient(http::IHttpClient& inner) : _inner(inner) {}
    tasks::Task<http::Response> SendAsync(http::Request request,
                                          tasks::CancellationToken token) override {
        // The copy is made before the request is moved on, and so a request that later fails is
        // recorded too.
        requests.push_back({request.method, request.url,
                            std::string(request.body.begin(), request.body.end())});
        return _inner.SendAsync(std::move(request), std::move(token));
    }

    struct Sent {
        http::Method method;
        std::string url;
        std::string body;
    };
    std::vector<Sent> requests;

private:
    http::IHttpClient& _inner;
};

// A backend seeded with one table, and a client whose requests all pass through the recorder.
// Record i has the id "rec" + (1000 + i) and holds "the ship" when i is even, "the deck" when it
// is odd: with 12 records, rec1000 to rec1011, six hold "ship".
struct TableWorld {
    // The key is the client's alone; the backend is set to TableKey in any case, so another value
    // here makes the client one with a wrong key.
    explicit TableWorld(int records, std::string key = TableKey)
        : backend([records](backend::BackendOptions& options) {
              options.tableKey = TableKey;
              // The fixture's folder does not exist yet here; the seed goes beside it.
              const auto seed = std::filesystem::temp_directory_path() /
                                ("vt-tables-seed-" + std::to_string(::getpid()) + ".json");
              Json names = Json::array();
              for (int i = 0; i < records; ++i) {
                  names.push_back({{"id", "rec" + std::to_string(1000 + i)},
                                   {"createdTime", "2026-12-29T10:00:00.000Z"},
                                   {"fields", {{"Name", "Name " + std::to_string(i)},
                                               {"Text", i % 2 == 0 ? "the ship" : "the deck"}}}});
              }
              // The stream is a temporary, closed at the end of this statement, so the file is
              // complete before its path is handed over. The nesting is base id, then table name,
              // then the array of records.
              std::ofstream(seed) << Json{{BaseId, {{"Grid Texts", names}}}}.dump();
              options.tablesSeed = seed;
          }),
          airtable(recording, backend.BaseUrl(), settings::Secret(std::move(key))) {}

    // The name is built from the process id just as in the constructor, and both must stay alike.
    // The overload with an error code does not throw when the file is already gone.
    ~TableWorld() {
        std::error_code ignored;
        std::filesystem::remove(std::filesystem::temp_directory_path() /
                                    ("vt-tables-seed-" + std::to_string(::getpid()) + ".json"),
                                ignored);
    }

    // Drives the scheduler until the task has ended and then takes its result, which throws if the
    // task failed. Tests that expect a failure mostly pump by themselves, so that only Result()
    // stands where the error is caught.
    template <typename T>
    T Run(tasks::Task<T> task) {
        EXPECT_TRUE(testing::PumpUntil(scheduler, task));
        return task.Result();
    }
    void Run(tasks::Task<> task) {
        EXPECT_TRUE(testing::PumpUntil(scheduler, task));
        task.Result();
    }

    // The order of these members is needed: the address of the backend goes into airtable, the
    // scheduler into client, and client into recording. Destruction runs the other way, so the
    // clients are gone before the scheduler and the backend they use.
    testing::LocalBackendFixture backend;
    tasks::ManualFrameScheduler scheduler;
    http::CurlHttpClient client{scheduler};
    RecordingClient recording{client};
    AirtableClient airtable;
    AirtableBase base = airtable.GetBase(BaseId);
};

TEST(AirtableIntegration, ListsEveryRecordAcrossPages) {
    TableWorld world(250);
    const std::vector<Record<Fields>> records =
        world.Run(world.base.ListRecordsAsync<Fields>("Grid Texts"));
    ASSERT_EQ(records.size(), 250u);
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i].Id, "rec" + std::to_string(1000 + i));
        EXPECT_EQ(records[i].Body.at("Name"), "Name " + std::to_string(i));
        EXPECT_EQ(records[i].CreatedTime, "2026-12-29T10:00:00.000Z");
    }
    // Checked before the next listing, which would add its own requests to the record.
    ASSERT_EQ(world.recording.requests.size(), 3u);
    EXPECT_THAT(world.recording.requests[0].url,
                ::testing::EndsWith("/v0/appLocalBase0001/Grid%20Texts?offset=0&view=Grid%20view"));
    // The first page is asked for with offset 0, each later one with the cursor that the service
    // gave in the answer before it.
    for (std::size_t i = 1; i < 3; ++i) {
        EXPECT_THAT(world.recording.requests[i].url, ::testing::HasSubstr("?offset=itr"));
    }
    // Reads the same table but yields the bodies alone, without id and creation time.
    const std::vector<Fields> bodies = world.Run(world.base.LoadTableAsync<Fields>("Grid Texts"));
    EXPECT_EQ(bodies.size(), 250u);
}

TEST(AirtableIntegration, UpdatesGoTenAtATimeAndMergeTheFields) {
    TableWorld world(30);
    std::vector<UpdateRecord<Fields>> updates;
    for (int i = 0; i < 25; ++i) {
        updates.emplace_back("rec" + std::to_string(1000 + i),
                             Fields{{"Text", "changed " + std::to_string(i)}});
    }
    world.Run(world.base.UpdateRecords<Fields>("Grid Texts", std::move(updates)));
    std::vector<std::size_t> batchSizes;
    // Nothing has been listed yet, so every recorded request must be an update. The 25 updates
    // split into 10, 10 and 5.
    for (const auto& request : world.recording.requests) {
        EXPECT_EQ(request.method, http::Method::Patch);
        batchSizes.push_back(Json::parse(request.body)["records"].size());
    }
    EXPECT_THAT(batchSizes, ::testing::ElementsAre(10, 10, 5));
    const auto records = world.Run(world.base.ListRecordsAsync<Fields>("Grid Texts"));
    // Record 24 is the last one updated. Only its Text was sent, so the Name still being there
    // shows that the service merged the fields. Record 25 is the first one left alone, and odd,
    // hence "the deck".
    EXPECT_EQ(records[24].Body, (Fields{{"Name", "Name 24"}, {"Text", "changed 24"}}));
    EXPECT_EQ(records[25].Body.at("Text"), "the deck");
}

TEST(AirtableIntegration, FindAndReplaceChangesOnlyTheRecordsThatHoldTheText) {
    TableWorld world(12);
    // The result tells whether anything was replaced. No record holds "cockpit", so it is false
    // and no update follows the listing.
    EXPECT_FALSE(world.Run(world.base.ReplaceRecordsAsync("Grid Texts", "cockpit", "bridge")));
    EXPECT_EQ(world.recording.requests.size(), 1u);  // the listing only
    EXPECT_TRUE(world.Run(world.base.ReplaceRecordsAsync("Grid Texts", "ship", "boat")));
    const auto records = world.Run(world.base.ListRecordsAsync<Fields>("Grid Texts"));
    EXPECT_EQ(records[0].Body.at("Text"), "the boat");
    EXPECT_EQ(records[1].Body.at("Text"), "the deck");
    // The record also holds the listings, so the updates are counted by their method.
    std::size_t patches = 0;
    for (const auto& request : world.recording.requests) {
        patches += request.method == http::Method::Patch ? 1 : 0;
    }
    EXPECT_EQ(patches, 1u);  // six changed records, one batch
}

template <typename Error>
std::type_index TypeOf() {
    return typeid(Error);
}

TEST(AirtableIntegration, EachErrorOfTheServiceBecomesItsOwnError) {
    struct Case {
        const char* name;
        const char* faults;
        std::string key;
        std::string table;
        std::type_index type;
    };
    // The first two cases need no fault rule, since the service itself refuses the key or the
    // table. With "after":1 the first request passes and the rule applies from the second on,
    // which is why each world holds enough records for two pages. 503 has no error type of its own
    // and falls to the unrecognized one.
    const std::vector<Case> cases = {
        {"wrong key", R"({"rules":[]})", "wrong-key", "Grid Texts",
         TypeOf<AirtableUnauthorizedException>()},
        {"unknown table", R"({"rules":[]})", TableKey, "No Such Table",
         TypeOf<AirtableNotFoundException>()},
        {"400", R"({"rules":[{"path":"/v0/*","status":400}]})", TableKey, "Grid Texts",
         TypeOf<AirtableBadRequestException>()},
        {"402", R"({"rules":[{"path":"/v0/*","status":402}]})", TableKey, "Grid Texts",
         TypeOf<AirtablePaymentRequiredException>()},
        {"403", R"({"rules":[{"path":"/v0/*","status":403}]})", TableKey, "Grid Texts",
         TypeOf<AirtableForbiddenException>()},
        {"413", R"({"rules":[{"path":"/v0/*","status":413}]})", TableKey, "Grid Texts",
         TypeOf<AirtableRequestEntityTooLargeException>()},
        {"429 on the second page", R"({"rules":[{"path":"/v0/*","after":1,"status":429}]})",
         TableKey, "Grid Texts", TypeOf<AirtableTooManyRequestsException>()},
        {"503", R"({"rules":[{"path":"/v0/*","status":503}]})", TableKey, "Grid Texts",
         TypeOf<AirtableUnrecognizedException>()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh world for each case keeps the fault rules and the requests of one case out of
        // the next.
        TableWorld world(150, c.key);
        world.backend.SetFaults(c.faults);
        auto listing = world.base.ListRecordsAsync<Fields>(c.table);
        ASSERT_TRUE(testing::PumpUntil(world.scheduler, listing));
        try {
            (void)listing.Result();
            // Reached only if the listing succeeded. An error that is no AirtableApiException,
            // such as one of the transport, passes the catch and fails the test as well.
            ADD_FAILURE() << "no error";
        } catch (const AirtableApiException& error) {
            EXPECT_EQ(std::type_index(typeid(error)), c.type) << error.what();
        }
    }
}

TEST(AirtableIntegration, AnInvalidUpdateReadsTheServicesDetail) {
    TableWorld world(5);
    // Both updates fit into one batch; the first is valid by itself and the second names a record
    // that is not in the seed.
    std::vector<UpdateRecord<Fields>> updates;
    updates.emplace_back("rec1000", Fields{{"Text", "kept?"}});
    updates.emplace_back("recMissing", Fields{{"Text", "nowhere"}});
    auto updating = world.base.UpdateRecords<Fields>("Grid Texts", std::move(updates));
    ASSERT_TRUE(testing::PumpUntil(world.scheduler, updating));
    try {
        updating.Result();
        ADD_FAILURE() << "no error";
    } catch (const AirtableInvalidRequestException& error) {
        EXPECT_EQ(error.DetailedErrorMessage(), "A record named in the update does not exist");
    }
    // One batch is all or nothing.
    const auto records = world.Run(world.base.ListRecordsAsync<Fields>("Grid Texts"));
    EXPECT_EQ(records[0].Body.at("Text"), "the ship");
}

TEST(AirtableIntegration, AnUnknownCursorIsAnInvalidRequest) {
    TableWorld world(5);
    // The address is put together by hand, because a listing sends only 0 or a cursor it was
    // given. Get hands back the response whatever its status; it is CheckStatus that turns the 422
    // into an error.
    auto getting = world.airtable.Get(
        world.base.TableUrl("Grid Texts") + "?offset=itrForged%2Frec1&view=Grid%20view",
        world.airtable.ApiKey());
    const http::Response response = world.Run(std::move(getting));
    EXPECT_EQ(response.status, 422);
    EXPECT_THROW(AirtableBase::CheckStatus(response), AirtableInvalidRequestException);
}

TEST(AirtableIntegration, TheKeyAppearsInNoLog) {
    // Opened before the world, so that what is logged while the backend and the client are built
    // is searched too.
    log::Capture logs;
    TableWorld world(150);
    // A dropped second page: the HTTP client's warning is the likeliest place.
    world.backend.SetFaults(R"({"rules":[{"path":"/v0/*","after":1,"drop":true}]})");
    auto listing = world.base.ListRecordsAsync<Fields>("Grid Texts");
    ASSERT_TRUE(testing::PumpUntil(world.scheduler, listing));
    // A dropped connection brings no HTTP status to map, so the error of the transport comes
    // through as it is.
    EXPECT_THROW((void)listing.Result(), http::TransportError);
    std::vector<std::string> texts;
    for (const log::Entry& entry : logs.Entries()) {
        texts.push_back(entry.message);
    }
    // The backend's own record of the requests is searched along with the log, since a key that
    // slipped into an address would show in the path.
    for (const backend::RequestRecord& record : world.backend.Requests()) {
        texts.push_back(record.path + " " + record.fault);
    }
    // Without any text the loop below would pass without having checked anything.
    EXPECT_FALSE(texts.empty());
    for (const std::string& text : texts) {
        EXPECT_EQ(text.find(TableKey), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace vt::debug
