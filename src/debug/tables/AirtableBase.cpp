/*
 * Builds the table service's addresses, turns error statuses into exceptions and rewrites text
 * across a whole table. ReplaceRecordsAsync reads all records first, works out the changes in
 * memory and only then sends them, so a failed listing writes nothing. Both network steps go
 * through the header's templates, which call CheckStatus on each answer.
 */
#include "debug/tables/AirtableBase.hpp"

#include <map>

#include <nlohmann/json.hpp>

namespace vt::debug {
namespace {

using Fields = std::map<std::string, std::string>;

// The service's own account of a 422: the body's error.message, "" when the
// body has none.
std::string DetailOf(std::string_view body) {
    // With exceptions turned off, a malformed body yields a discarded value, so the caller still
    // gets to throw its 422, with an empty detail.
    const nlohmann::json parsed = nlohmann::json::parse(body, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        return {};
    }
    const auto error = parsed.find("error");
    if (error == parsed.end() || !error->is_object()) {
        return {};
    }
    const auto message = error->find("message");
    return message != error->end() && message->is_string() ? message->get<std::string>()
                                                           : std::string();
}

std::string ReplaceAll(std::string text, const std::string& find, const std::string& replace) {
    std::size_t at = 0;
    // The search resumes after the inserted text, so replacing "a" by "aa" turns "aba" into
    // "aabaa" and ends. An empty `find` would match for ever; ReplaceRecordsAsync refuses it
    // beforehand.
    while ((at = text.find(find, at)) != std::string::npos) {
        text.replace(at, find.size(), replace);
        at += replace.size();
    }
    return text;
}

}  // namespace

// Keeps a plain pointer, so the client must outlive this object.
AirtableBase::AirtableBase(AirtableClient& client, std::string baseId)
    : _client(&client), _baseId(std::move(baseId)) {}

std::string AirtableBase::TableUrl(std::string_view tableName) const {
    return _client->ApiHost() + "/v0/" + http::PercentEncode(_baseId) + "/" +
           http::PercentEncode(tableName);
}

std::string AirtableBase::PageUrl(std::string_view tableName, std::string_view offset) const {
    return TableUrl(tableName) + "?offset=" + http::PercentEncode(offset) +
           "&view=" + http::PercentEncode(View);
}

// An empty text counts as blank too, which ends the listing loop when no cursor comes back.
bool AirtableBase::IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n\f\v") == std::string_view::npos;
}

void AirtableBase::CheckStatus(const http::Response& response) {
    switch (response.status) {
        case 200:
            return;
        case 400:
            throw AirtableBadRequestException();
        case 401:
            throw AirtableUnauthorizedException();
        case 402:
            throw AirtablePaymentRequiredException();
        case 403:
            throw AirtableForbiddenException();
        case 404:
            throw AirtableNotFoundException();
        case 413:
            throw AirtableRequestEntityTooLargeException();
        case 422:
            throw AirtableInvalidRequestException(DetailOf(response.Text()));
        case 429:
            throw AirtableTooManyRequestsException();
        default:
            throw AirtableUnrecognizedException(response.status);
    }
}

tasks::Task<bool> AirtableBase::ReplaceRecordsAsync(std::string tableName, std::string find,
                                                    std::string replace) {
    if (find.empty()) {
        throw std::invalid_argument("the text to find must not be empty");
    }
    // The name is copied here because the update below needs it again.
    tasks::Task<std::vector<Record<Fields>>> listing = ListRecordsAsync<Fields>(tableName);
    const std::vector<Record<Fields>> records = co_await listing;
    std::vector<UpdateRecord<Fields>> updates;
    for (const Record<Fields>& record : records) {
        bool found = false;
        for (const auto& [name, value] : record.Body) {
            if (value.find(find) != std::string::npos) {
                found = true;
                break;
            }
        }
        if (!found) {
            continue;
        }
        Fields fields;
        for (const auto& [name, value] : record.Body) {
            // Every field of a matching record is sent, the unchanged ones included.
            fields.emplace(name, ReplaceAll(value, find, replace));
        }
        updates.emplace_back(record.Id, std::move(fields));
    }
    if (updates.empty()) {
        co_return false;
    }
    // 23 matching records go out as batches of 10, 10 and 3.
    tasks::Task<> updating = UpdateRecords<Fields>(std::move(tableName), std::move(updates));
    co_await updating;
    co_return true;
}

}  // namespace vt::debug
