/*
 * Drives the curl client against a local backend and a throwaway TLS server, so real sockets,
 * time-outs and certificates are involved. A request starts as a task, and frames of a manual
 * scheduler move it on until the task holds a response or an error. The backend echoes what it
 * received, or misbehaves as a request header tells it to. Most tests share one bundle of backend,
 * scheduler and client, while those about client lifetime or URL checks build their own. Together
 * they fix how each transfer ends: answered, failed with a kind, or cancelled, with nothing left
 * in flight.
 */
#include "http/CurlHttpClient.hpp"

#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdlib>
#include <optional>
#include <thread>

#include <nlohmann/json.hpp>

#include "http/TransportError.hpp"
#include "log/Log.hpp"
#include "support/net/LocalBackendFixture.hpp"
#include "support/net/PumpUntil.hpp"

namespace vt::http {
namespace {

using namespace std::chrono_literals;
using Json = nlohmann::json;

// Form parts carry raw bytes, so the text is copied without a terminating zero.
std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// Member order matters: the client takes the scheduler in its constructor, and members are
// destroyed in reverse, so the client goes first while scheduler and backend still exist.
struct ClientWorld {
    testing::LocalBackendFixture backend;
    tasks::ManualFrameScheduler scheduler;
    CurlHttpClient client{scheduler};

    Response Send(Request request) {
        auto task = client.SendAsync(std::move(request));
        EXPECT_TRUE(testing::PumpUntil(scheduler, task));
        // Result rethrows a stored error, so a transport failure in a request that should succeed
        // leaves Send as an exception and fails the test.
        return task.Result();
    }
    // The failure kind of a request that must fail.
    std::optional<Failure> FailureOf(Request request) {
        auto task = client.SendAsync(std::move(request));
        EXPECT_TRUE(testing::PumpUntil(scheduler, task));
        try {
            (void)task.Result();
        } catch (const TransportError& error) {
            return error.Kind();
        }
        // Reached when the request succeeded. An empty optional equals no Failure, so the caller's
        // comparison reports it.
        return std::nullopt;
    }
};

TEST(CurlHttpClient, RequestsReachTheServerAsSent) {
    ClientWorld world;
    struct Case {
        const char* name;
        Request request;
        const char* method;
        const char* body;
    };
    std::vector<Case> cases;
    {
        Request get;
        get.url = world.backend.Url("/_backend/echo");
        get.headers = {{"X-Test", "one"}};
        cases.push_back({"GET", get, "GET", ""});
        // Each request is copied from the one before, so the X-Test header set once on the GET is
        // also sent by POST and PATCH, and the loop can expect it in every case.
        Request post = get;
        post.method = Method::Post;
        post.SetBody(R"({"a":1})");
        post.headers.push_back({"Content-Type", "application/json"});
        cases.push_back({"POST", post, "POST", R"({"a":1})"});
        Request patch = post;
        patch.method = Method::Patch;
        // The copied JSON body must be replaced, not added to: the echo has to show the new text
        // alone.
        patch.SetBody("raw patch body");
        cases.push_back({"PATCH", patch, "PATCH", "raw patch body"});
    }
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Response response = world.Send(c.request);
        // An ASSERT, because the lines below parse the body as an echo, which an error answer need
        // not be.
        ASSERT_EQ(response.status, 200);
        const Json echo = Json::parse(response.Text());
        EXPECT_EQ(echo["method"], c.method);
        // The header went out as X-Test; the echo lists names in lower case.
        EXPECT_EQ(echo["headers"]["x-test"], "one");
        EXPECT_EQ(echo["body"], c.body);
        ASSERT_NE(response.FindHeader("content-type"), nullptr);
    }

    Request form;
    form.method = Method::Post;
    form.url = world.backend.Url("/_backend/echo");
    // Each part is name, data, file name and content type. Plain fields leave the last two empty.
    // The checks below go by index, so the order of the parts must be kept too.
    form.form = {{"payload_json", Bytes(R"({"embeds":[]})"), "", ""},
                 {"file", Bytes("JPEGDATA"), "shot.jpg", "image/jpeg"},
                 {"another", Bytes("3"), "", ""}};
    const Json echo = Json::parse(world.Send(form).Text());
    ASSERT_TRUE(echo["multipart"].get<bool>());
    ASSERT_EQ(echo["parts"].size(), 3u);
    EXPECT_EQ(echo["parts"][0]["name"], "payload_json");
    EXPECT_EQ(echo["parts"][0]["data"], R"({"embeds":[]})");
    EXPECT_EQ(echo["parts"][1]["name"], "file");
    EXPECT_EQ(echo["parts"][1]["fileName"], "shot.jpg");
    EXPECT_EQ(echo["parts"][1]["contentType"], "image/jpeg");
    EXPECT_EQ(echo["parts"][1]["data"], "JPEGDATA");
    EXPECT_EQ(echo["parts"][2]["name"], "another");
    EXPECT_EQ(world.client.InFlight(), 0u);
}

TEST(CurlHttpClient, EachFaultEndsAsItsFailureKind) {
    ClientWorld world;
    struct Case {
        const char* name;
        const char* fault;
        const char* query;
        Limits limits;
        Failure expected;
    };
    // The backend holds its answer for 3000 ms, ten times this limit, so a slow machine can't turn
    // the time-out into a success.
    Limits quick;
    quick.total = 300ms;
    Limits small;
    // 1 MiB against a body of 8388608 bytes, which is 8 MiB.
    small.maxResponseBytes = 1u << 20;
    // A body cut short counts as Dropped, the same kind as a connection closed without an answer,
    // so callers don't take a partial body for a complete one.
    const Case cases[] = {
        {"delay over the time-out", "delay=3000", "", quick, Failure::Timeout},
        {"drop", "drop", "", Limits{}, Failure::Dropped},
        {"truncate", "truncate=10", "?size=5000", Limits{}, Failure::Dropped},
        {"over the size limit", "", "?size=8388608", small, Failure::TooLarge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Request request;
        request.url = world.backend.Url("/_backend/echo") + c.query;
        request.limits = c.limits;
        // The size case needs no fault header: the large echo alone exceeds the limit.
        if (*c.fault != '\0') {
            request.headers = {{"X-VT-Fault", c.fault}};
        }
        EXPECT_EQ(world.FailureOf(request), c.expected);
    }
    EXPECT_EQ(world.client.InFlight(), 0u);

    // This comes last because the cases above need the backend running. Its URL can still be built
    // after the stop, but nothing listens there, so the connection is refused.
    world.backend.Stop();
    Request request;
    request.url = world.backend.Url("/_backend/health");
    EXPECT_EQ(world.FailureOf(request), Failure::Refused);
}

TEST(CurlHttpClient, AFailureIsLoggedOnceByNameWithoutPathQueryOrHeaders) {
    ClientWorld world;
    log::Capture capture;
    Request request;
    request.url = world.backend.Url("/_backend/echo?token=QUERY-SECRET-77");
    request.logName = "test/Echo";
    // The query, header and body markers all end in the same text, so the single search below
    // covers all three.
    request.headers = {{"X-VT-Fault", "drop"}, {"Authorization", "Bearer HEADER-SECRET-77"}};
    request.SetBody("BODY-SECRET-77");
    EXPECT_EQ(world.FailureOf(request), Failure::Dropped);
    // Exactly one warning, which also makes front() on the next line valid.
    ASSERT_EQ(capture.Count(log::Severity::Warning), 1);
    const std::string warning = capture.Messages(log::Severity::Warning).front();
    EXPECT_NE(warning.find("test/Echo"), std::string::npos) << warning;
    // The method was not set, and a body doesn't change it: the request is still a GET.
    EXPECT_NE(warning.find("GET"), std::string::npos) << warning;
    EXPECT_NE(warning.find("127.0.0.1"), std::string::npos) << warning;
    EXPECT_NE(warning.find("Dropped"), std::string::npos) << warning;
    // Entries of every severity are searched, so a detail moved from the warning to a lower level
    // would be caught as well.
    for (const auto& entry : capture.Entries()) {
        EXPECT_EQ(entry.message.find("SECRET-77"), std::string::npos) << entry.message;
        EXPECT_EQ(entry.message.find("/_backend/echo"), std::string::npos) << entry.message;
    }
}

TEST(CurlHttpClient, CancelEndsTheFlowInsideCancel) {
    ClientWorld world;
    tasks::CancellationTokenSource source;
    Request request;
    request.url = world.backend.Url("/_backend/echo");
    request.headers = {{"X-VT-Fault", "delay=5000"}};
    auto task = world.client.SendAsync(request, source.Token());
    // A few frames get the transfer going. The backend delays its answer by 5 s, so the task must
    // still be open afterwards.
    for (int i = 0; i < 5; ++i) {
        world.scheduler.StepFrame();
    }
    ASSERT_FALSE(task.IsCompleted());
    ASSERT_EQ(world.client.InFlight(), 1u);
    source.Cancel();
    // No frame runs between Cancel and this check: the task has to end inside the call, and the
    // transfer has to leave the in-flight count with it.
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(world.client.InFlight(), 0u);

    // An already cancelled token never starts a transfer.
    auto late = world.client.SendAsync(request, source.Token());
    EXPECT_TRUE(late.IsCanceled());
    EXPECT_EQ(world.client.InFlight(), 0u);
}

TEST(CurlHttpClient, DestroyingTheClientCancelsItsTransfers) {
    testing::LocalBackendFixture backend;
    tasks::ManualFrameScheduler scheduler;
    // Declared outside the inner block so that the tasks outlive the client. They must then be
    // cancelled, not left waiting for a client that no longer exists.
    std::vector<tasks::Task<Response>> tasks;
    {
        CurlHttpClient client(scheduler);
        for (int i = 0; i < 3; ++i) {
            Request request;
            request.url = backend.Url("/_backend/echo");
            request.headers = {{"X-VT-Fault", "delay=5000"}};
            tasks.push_back(client.SendAsync(request));
        }
        scheduler.StepFrame();
        EXPECT_EQ(client.InFlight(), 3u);
    }
    for (auto& task : tasks) {
        EXPECT_TRUE(task.IsCanceled());
    }
    scheduler.StepFrame();  // the poller went with the client
}

TEST(CurlHttpClient, PlainHttpBeyondLoopbackFailsBeforeAnySocket) {
    tasks::ManualFrameScheduler scheduler;
    CurlHttpClient client(scheduler);
    Request request;
    request.url = "http://example.com/api";
    auto task = client.SendAsync(request);
    ASSERT_TRUE(task.IsCompleted());  // no frame ran: nothing was opened
    EXPECT_EQ(client.InFlight(), 0u);
    // SendAsync doesn't throw for a refused URL; the error is stored in the task and appears when
    // the result is read.
    try {
        (void)task.Result();
        ADD_FAILURE() << "no error";
    } catch (const TransportError& error) {
        EXPECT_EQ(error.Kind(), Failure::InsecureUrl);
    }
}

TEST(CurlHttpClient, TlsIsVerifiedAgainstASelfSignedServer) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() /
                        ("vt-tls-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string key = (folder / "key.pem").string();
    const std::string cert = (folder / "cert.pem").string();
    // The certificate signs itself, so no trusted issuer vouches for it. The key has no
    // passphrase, which lets the server load it unattended.
    const std::string command = "openssl req -x509 -newkey rsa:2048 -nodes -subj /CN=localhost "
                                "-days 1 -keyout " + key + " -out " + cert + " 2>/dev/null";
    // ASSERT returns from the test at once. That is fine only before the thread starts, since
    // destroying a joinable std::thread ends the process; after that point the test uses EXPECT
    // until the join.
    ASSERT_EQ(std::system(command.c_str()), 0) << "openssl is needed to make a certificate";
    httplib::SSLServer server(cert.c_str(), key.c_str());
    ASSERT_TRUE(server.is_valid());
    server.Get("/x", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("secret page", "text/plain");
    });
    // Binding first makes the free port known here, before the blocking listen call moves to its
    // own thread.
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread([&server] { server.listen_after_bind(); });
    // The request waits until the server loop runs, so a failure can't come from connecting too
    // early.
    while (!server.is_running()) {
        std::this_thread::sleep_for(1ms);
    }

    tasks::ManualFrameScheduler scheduler;
    std::optional<Failure> kind;
    {
        CurlHttpClient client(scheduler);
        Request request;
        // The host is the certificate's own CN, which leaves the missing trust as the reason to
        // fail.
        request.url = "https://localhost:" + std::to_string(port) + "/x";
        auto task = client.SendAsync(request);
        EXPECT_TRUE(testing::PumpUntil(scheduler, task));
        try {
            (void)task.Result();
        } catch (const TransportError& error) {
            kind = error.Kind();
        }
    }
    // Stopping makes the listen call return; without it the join would wait forever.
    server.stop();
    thread.join();
    std::filesystem::remove_all(folder);
    EXPECT_EQ(kind, Failure::Tls);
}

}  // namespace
}  // namespace vt::http

namespace vt::http {
namespace {

// A flow that sends its next request once the last one is answered (a login,
// then the title data) spends one frame a request: the request made in the
// update phase goes out in that frame's late update, and its answer is read at
// the next frame's poll.
TEST(CurlHttpClient, ARequestMadeInTheUpdateGoesOutInThatFrame) {
    ClientWorld world;
    Request request;
    request.url = world.backend.Url("/_backend/echo");
    bool firstAnswered = false;
    // The captures live in this lambda object, not in the coroutine, so it must stay alive until
    // the flow has ended.
    auto flow = [&]() -> tasks::Task<int> {
        Response first = co_await world.client.SendAsync(request);
        firstAnswered = true;
        // The coroutine runs straight on to this call after setting the flag, so the second
        // request is made within the frame that delivered the first answer.
        Response second = co_await world.client.SendAsync(request);
        co_return first.status + second.status;
    };
    tasks::Task<int> both = flow();
    // The sleeps give the real socket time to work. The loop gives up after 500 frames, about 5 s.
    for (int frame = 0; frame < 500 && !firstAnswered; ++frame) {
        std::this_thread::sleep_for(10ms);
        world.scheduler.StepFrame(16ms);
    }
    ASSERT_TRUE(firstAnswered);
    ASSERT_FALSE(both.IsCompleted());
    // The second went out in the frame that read the first; the server has
    // answered while nothing ran.
    std::this_thread::sleep_for(200ms);
    // Only one frame is run. Had the second request waited for this frame to go out, the task
    // would still be open after it.
    world.scheduler.StepFrame(16ms);
    ASSERT_TRUE(both.IsCompleted());
    // Both answers count: 200 + 200.
    EXPECT_EQ(both.Result(), 400);
}

}  // namespace
}  // namespace vt::http
