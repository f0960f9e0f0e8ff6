#pragma once
// An HTTP client for fuzz targets of server answers: it answers every request at
// once with the same response (the fuzzer's input) and counts the requests, so a
// target can check that a client gives up after a bounded number of tries.
// Header-only: the targets that use it link the HTTP module themselves.

#include <utility>

#include "http/IHttpClient.hpp"

namespace vt::fuzz {

class EchoHttpClient : public http::IHttpClient {
public:
    explicit EchoHttpClient(http::Response response) : _response(std::move(response)) {}
    tasks::Task<http::Response> SendAsync(http::Request, tasks::CancellationToken) override {
        ++requests;
        co_return _response;
    }
    int requests = 0;

private:
    http::Response _response;
};

}  // namespace vt::fuzz
