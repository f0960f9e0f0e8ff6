// The local backend's chat webhook as a client other than the game's sees it:
// what it accepts, what it refuses and with which answer, and what it keeps.
#include <gtest/gtest.h>
#include <httplib.h>

#include <unistd.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "backend/MultipartBody.hpp"
#include "support/net/LocalBackendFixture.hpp"

namespace vt::backend {
namespace {

using Json = nlohmann::json;

// The id and the token are separate segments of this path. The refusal cases change one at a time:
// another id answers 404, this id with another token 401.
constexpr const char* Path = "/api/v7/webhooks/000000000000000000/local-webhook-token";

// The payload part always comes first and the file second, and the checks on kept messages index
// the parts in that order. With fileBytes at 0 there is no file part at all, rather than an empty
// one.
httplib::MultipartFormDataItems Form(const std::string& payload, std::size_t fileBytes = 0) {
    httplib::MultipartFormDataItems items = {{"payload_json", payload, "", ""}};
    if (fileBytes > 0) {
        items.push_back({"file", std::string(fileBytes, '\x5A'), "screen_shot.jpg", "Image/jpeg"});
    }
    return items;
}

// The JSON library writes object keys in sorted order, so equal arguments give equal text, and a
// stored part can be compared with a second call. Embeds(1, 3) gives
// {"embeds":[{"color":1,"description":"ddd"}]}.
std::string Embeds(std::size_t count, std::size_t descriptionLength) {
    Json embeds = Json::array();
    for (std::size_t i = 0; i < count; ++i) {
        embeds.push_back({{"description", std::string(descriptionLength, 'd')}, {"color", 1}});
    }
    return Json{{"embeds", embeds}}.dump();
}

TEST(WebhookSinkIntegration, RefusesWhatTheChatServiceRefuses) {
    testing::LocalBackendFixture backend;
    httplib::Client client("127.0.0.1", backend.Backend().Port());
    // The three size cases stand one step past what the next test sends and gets accepted: 11
    // embeds against 10, 4097 characters against 4096, and 8 MiB plus one byte against 8 MiB.
    // Together the two tests pin each limit from both sides.
    const struct {
        const char* name;
        std::string path;
        httplib::MultipartFormDataItems form;
        int status;
        int code;
    } cases[] = {
        {"unknown id", "/api/v7/webhooks/1/local-webhook-token", Form(Embeds(1, 10)), 404, 10015},
        {"wrong token", "/api/v7/webhooks/000000000000000000/other", Form(Embeds(1, 10)), 401,
         50027},
        {"no payload", Path, {{"file", "x", "a.jpg", "Image/jpeg"}}, 400, 50035},
        {"payload not JSON", Path, Form("{embeds"), 400, 50035},
        {"eleven embeds", Path, Form(Embeds(11, 10)), 400, 50035},
        {"a description too long", Path, Form(Embeds(1, 4097)), 400, 50035},
        {"a file too large", Path, Form(Embeds(1, 10), (8u << 20) + 1), 400, 50035},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = client.Post(c.path, c.form);
        // The result is false when no answer arrived, and reading a status from it would then be
        // invalid, so the test stops here.
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, c.status);
        EXPECT_EQ(Json::parse(result->body)["code"], c.code);
    }
    // The same embeds pass inside a form, so this 400 comes from sending them as a bare JSON body.
    const auto plain = client.Post(Path, Embeds(1, 10), "application/json");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->status, 400);
    EXPECT_TRUE(backend.Backend().Store().WebhookMessages().empty());
    // Accepted or not, a request is recorded with its id and token masked, so the wrong id and the
    // wrong token leave the same path as the right ones.
    for (const RequestRecord& record : backend.Requests()) {
        EXPECT_EQ(record.path, "/api/v7/webhooks/{id}/***");
    }
}

TEST(WebhookSinkIntegration, KeepsWhatItAcceptsAndAnswersAsAsked) {
    const auto reports = std::filesystem::temp_directory_path() /
                         ("vt-webhook-reports-" + std::to_string(::getpid()));
    std::filesystem::remove_all(reports);
    testing::LocalBackendFixture backend(
        [&](BackendOptions& options) { options.reportsDir = reports; });
    httplib::Client client("127.0.0.1", backend.Backend().Port());

    const std::string limit = Embeds(10, 4096);  // at the limits, still accepted
    // Without wait=true an accepted message is answered with 204; with it, as below, the answer is
    // 200 and the message itself.
    const auto quiet = client.Post(Path, Form(limit, 8u << 20));
    ASSERT_TRUE(quiet);
    EXPECT_EQ(quiet->status, 204);
    const auto waited = client.Post(std::string(Path) + "?wait=true", Form(Embeds(1, 3)));
    ASSERT_TRUE(waited);
    EXPECT_EQ(waited->status, 200);
    const Json message = Json::parse(waited->body);
    // Ids count the accepted messages from 1 and are strings. The quiet post took 1 although its
    // answer did not say so, and the report files are named by the same numbers.
    EXPECT_EQ(message["id"], "2");
    EXPECT_EQ(message["embeds"][0]["description"], "ddd");

    const auto kept = backend.Backend().Store().WebhookMessages();
    ASSERT_EQ(kept.size(), 2u);
    // The boundary between the parts is named in the content type, so the body can only be split
    // with the header it came with.
    const auto parts = ReadMultipart(kept[0].contentType, kept[0].body);
    ASSERT_TRUE(parts.has_value());
    ASSERT_EQ(parts->size(), 2u);
    EXPECT_EQ((*parts)[0].data, limit);
    EXPECT_EQ((*parts)[1].fileName, "screen_shot.jpg");
    EXPECT_EQ((*parts)[1].data.size(), 8u << 20);
    EXPECT_TRUE(std::filesystem::exists(reports / "1.json"));
    EXPECT_EQ(std::filesystem::file_size(reports / "1.jpg"), 8u << 20);
    EXPECT_TRUE(std::filesystem::exists(reports / "2.json"));
    EXPECT_FALSE(std::filesystem::exists(reports / "2.jpg"));

    const auto listed = client.Get("/_backend/webhook/messages");
    ASSERT_TRUE(listed);
    const Json messages = Json::parse(listed->body)["messages"];
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0]["parts"][1]["size"], 8u << 20);
    EXPECT_EQ(messages[1]["parts"][0]["data"], Embeds(1, 3));
    std::filesystem::remove_all(reports);
}

}  // namespace
}  // namespace vt::backend
