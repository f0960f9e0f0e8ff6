// The table service's list answers, whatever they hold: every page request is
// answered with the input (its first byte picks the status, the rest is the
// body). A list must end with its records or with one of the documented
// failures (an error status's exception, the JSON reader's error for an answer
// of the wrong shape), after a bounded number of pages, whatever the cursors.
#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "data/json/JsonErrors.hpp"
#include "debug/tables/AirtableBase.hpp"
#include "fuzz/EchoHttpClient.hpp"
#include "fuzz/Fuzz.hpp"

using namespace vt;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Start();
    constexpr std::array<int, 8> Statuses{200, 200, 200, 401, 404, 422, 429, 503};
    const std::string_view input = fuzz::AsText(data, size);
    http::Response response;
    response.status = input.empty() ? 200 : Statuses[static_cast<std::uint8_t>(input.front()) % Statuses.size()];
    const std::string_view body = input.empty() ? input : input.substr(1);
    response.body.assign(body.begin(), body.end());

    fuzz::EchoHttpClient echo(std::move(response));
    debug::AirtableClient client(echo, "http://127.0.0.1:1", settings::Secret("fuzz-key"));
    debug::AirtableBase base = client.GetBase("appFuzz");
    tasks::Task<std::vector<debug::Record<std::map<std::string, std::string>>>> list =
        base.ListRecordsAsync<std::map<std::string, std::string>>("Grid Texts");
    fuzz::Check(list.IsCompleted(), "a list of answered pages ends at once");
    // The same answer every time repeats its cursor on the second page at the latest.
    fuzz::Check(echo.requests <= 2, "a repeated cursor stops the list");
    try {
        (void)list.Result();
    } catch (const debug::AirtableApiException&) {
        // an error status, or an answer that is no list
    } catch (const json::JsonError&) {
        // a list answer of the wrong shape
    } catch (const json::JsonUndefinedNameError&) {
    }
    return 0;
}
