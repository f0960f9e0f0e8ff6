/*
 * Provides builders for success and error answers, and a world that joins the client to a fake
 * transport and a scheduler stepped by hand. Each request reaches the Script callback, which takes
 * the call's name from the end of the URL and gives the next scripted answer, or a default success
 * when none is left. A test queues answers, starts a task, calls Finish and then inspects the
 * recorded calls.
 */
#pragma once
// A cloud client over the scripted HTTP client, on manual frames: the world of
// the tests that need exact timing. Answers are written as the backend's
// envelopes.

#include <deque>
#include <string>

#include "cloud/CloudClient.hpp"
#include "support/net/FakeHttpClient.hpp"
#include "tasks/FrameScheduler.hpp"

namespace vt::cloud::testing {

using vt::testing::FakeAnswer;
using vt::testing::JsonResponse;

// The data is pasted in as it stands, so it must already be valid JSON text.
inline http::Response Ok(const std::string& data) {
    return JsonResponse(200, R"({"code":200,"status":"OK","data":)" + data + "}");
}

// The extra text goes in right after the last field and must therefore begin with its own comma,
// as in ,"retryAfterSeconds":1.5.
inline http::Response Error(int code, const std::string& error, int errorCode,
                            std::vector<http::Header> headers = {},
                            const std::string& extra = "") {
    return JsonResponse(code,
                        "{\"code\":" + std::to_string(code) + ",\"status\":\"S\",\"error\":\"" +
                            error + "\",\"errorCode\":" + std::to_string(errorCode) +
                            ",\"errorMessage\":\"message of " + error + "\"" + extra + "}",
                        std::move(headers));
}

inline const std::string LoginData =
    R"({"SessionTicket":"TICKET-SECRET-1","PlayFabId":"P1","NewlyCreated":true})";

struct CloudWorld {
    tasks::ManualFrameScheduler scheduler;
    vt::testing::FakeHttpClient http{scheduler};
    settings::CloudSettings settings{"http://127.0.0.1:1", "LOCAL"};
    // Built from the three members above it, so it has to stay below them.
    CloudClient client{http, scheduler, settings};
    // Answers per call name ("UpdateUserData"), taken in order; when a call's
    // list is empty the default answer for it is given.
    std::map<std::string, std::deque<FakeAnswer>> answers;

    CloudWorld() {
        // The callback holds this world's address, so a copied or moved world would still answer
        // from the old one.
        http.Script = [this](const http::Request& request) -> FakeAnswer {
            // For example, a URL ending in /Client/GetUserData gives "GetUserData".
            const std::string call = request.url.substr(request.url.rfind('/') + 1);
            auto& queue = answers[call];
            if (!queue.empty()) {
                // Taken out before pop_front, which destroys the element that front refers to.
                FakeAnswer next = queue.front();
                queue.pop_front();
                return next;
            }
            if (call == "LoginWithAndroidDeviceID") {
                return Ok(LoginData);
            }
            if (call == "UpdateUserData") {
                return Ok(R"({"DataVersion":1})");
            }
            return Ok(R"({"Data":{}})");
        };
    }

    DeviceLogin Device() const { return {settings::Secret("DEVICE-SECRET-1"), "Desktop", "Linux"}; }

    void LogIn() {
        auto login = client.LoginWithAndroidDeviceIdAsync(Device());
        Finish(login);
    }

    template <typename T>
    void Finish(const tasks::Task<T>& task, int frames = 20'000) {
        // The frame limit keeps a task that never ends from hanging the test. Finish reports
        // nothing in that case, so callers check IsCompleted where it matters.
        for (int i = 0; i < frames && !task.IsCompleted(); ++i) {
            scheduler.StepFrame();
        }
    }
    std::size_t Calls(std::string_view call) const {
        // The leading slash makes the whole name match, so a longer call name with the same ending
        // is not counted.
        return http.CountEndingWith("/" + std::string(call));
    }
};

}  // namespace vt::cloud::testing
