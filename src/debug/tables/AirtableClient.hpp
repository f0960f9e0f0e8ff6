#pragma once
// A development client of the table service's REST API: it holds the API key
// and makes the requests; `AirtableBase` holds the table operations of one base.
// Nothing in the game constructs it; a developer's tool does, with the host and
// key from the service settings (the `tables` section).
//
// Both requests complete with the response whatever its status (judging it is
// `AirtableBase::CheckStatus`'s job) and fail with http::TransportError when no
// answer came. The key goes only into the Authorization header: a failure is
// logged by the HTTP client under the request's log name, never with the
// address or a header.

#include <cstdint>
#include <string>
#include <vector>

#include "http/IHttpClient.hpp"
#include "settings/Secret.hpp"
#include "tasks/Task.hpp"

namespace vt::debug {

class AirtableBase;

class AirtableClient {
public:
    // `apiHost` is the service's address without a trailing slash
    // ("https://api.airtable.com").
    AirtableClient(http::IHttpClient& client, std::string apiHost, settings::Secret apiKey);

    const settings::Secret& ApiKey() const { return _apiKey; }
    const std::string& ApiHost() const { return _apiHost; }

    AirtableBase GetBase(std::string baseId);

    // GET with "Authorization: Bearer <key>".
    tasks::Task<http::Response> Get(std::string url, const settings::Secret& apiKey);
    // PATCH of a JSON body with "Authorization: Bearer <key>".
    tasks::Task<http::Response> Patch(std::string url, std::vector<std::uint8_t> data,
                                      const settings::Secret& apiKey);

private:
    http::IHttpClient& _client;
    std::string _apiHost;
    settings::Secret _apiKey;
};

}  // namespace vt::debug
