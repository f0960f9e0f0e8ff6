/*
 * Adds the table service's authorization to requests and hands the responses back unjudged. Get
 * and Patch share NewRequest, which sets everything but the body and its content type.
 * AirtableBase builds the addresses from ApiHost and calls both.
 */
#include "debug/tables/AirtableClient.hpp"

#include "debug/tables/AirtableBase.hpp"

namespace vt::debug {
namespace {

http::Request NewRequest(http::Method method, std::string url, const settings::Secret& apiKey,
                         std::string logName) {
    http::Request request;
    request.method = method;
    request.url = std::move(url);
    request.headers.push_back({"Authorization", "Bearer " + apiKey.Reveal()});
    request.logName = std::move(logName);
    return request;
}

}  // namespace

AirtableClient::AirtableClient(http::IHttpClient& client, std::string apiHost,
                               settings::Secret apiKey)
    : _client(client), _apiHost(std::move(apiHost)), _apiKey(std::move(apiKey)) {
    // TableUrl appends "/v0/", so a leftover slash would be doubled: "host//" is cut to "host".
    // The empty check comes first because back() needs a character.
    while (!_apiHost.empty() && _apiHost.back() == '/') {
        _apiHost.pop_back();
    }
}

// The base points back at this client, which must therefore stay alive and in place while the base
// is used.
AirtableBase AirtableClient::GetBase(std::string baseId) {
    return AirtableBase(*this, std::move(baseId));
}

tasks::Task<http::Response> AirtableClient::Get(std::string url, const settings::Secret& apiKey) {
    http::Request request = NewRequest(http::Method::Get, std::move(url), apiKey, "tables/list");
    tasks::Task<http::Response> sending = _client.SendAsync(std::move(request));
    http::Response response = co_await sending;
    co_return response;
}

tasks::Task<http::Response> AirtableClient::Patch(std::string url, std::vector<std::uint8_t> data,
                                                  const settings::Secret& apiKey) {
    http::Request request =
        NewRequest(http::Method::Patch, std::move(url), apiKey, "tables/update");
    request.headers.push_back({"Content-Type", "application/json"});
    request.body = std::move(data);
    tasks::Task<http::Response> sending = _client.SendAsync(std::move(request));
    http::Response response = co_await sending;
    co_return response;
}

}  // namespace vt::debug
