#pragma once
// One base (database) of the table service, with the table operations of the
// development tools: list every record page by page, load a table's fields,
// update records ten at a time, and find-and-replace over the text fields.
//
// Every failure is an exception that ends the operation: one class per error
// status (AirtableApiException.hpp), http::TransportError when no answer came,
// the JSON reader's errors for an answer of the wrong shape. Nothing is
// retried; the batches of an update that were answered before a failure stay
// written.
//
// The base id and table name become part of the address percent-encoded, so a
// name with a blank, a slash or a "?" names that table and nothing else. A list
// whose next-page cursor repeats one already followed stops there, with a
// warning, rather than loop for ever on a faulty answer.

#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/json/Json.hpp"
#include "debug/tables/AirtableApiException.hpp"
#include "debug/tables/AirtableClient.hpp"
#include "debug/tables/AirtableRecords.hpp"
#include "http/Response.hpp"
#include "http/Url.hpp"
#include "log/Log.hpp"
#include "tasks/Task.hpp"

namespace vt::debug {

// A record type that names its table: `static constexpr std::string_view TableName`.
template <typename T>
concept NamedTable = requires {
    { T::TableName } -> std::convertible_to<std::string_view>;
};

class AirtableBase {
public:
    static constexpr std::size_t UpdateBatchSize = 10;
    static constexpr std::string_view View = "Grid view";

    AirtableBase(AirtableClient& client, std::string baseId);

    const std::string& BaseId() const { return _baseId; }
    // <host>/v0/<base>/<table>, both percent-encoded.
    std::string TableUrl(std::string_view tableName) const;

    // Every record of the table, in listing order.
    template <json::HasJsonForm T>
    tasks::Task<std::vector<Record<T>>> ListRecordsAsync(std::string tableName);

    // The fields of every record, in listing order.
    template <json::HasJsonForm T>
    tasks::Task<std::vector<T>> LoadTableAsync(std::string tableName);
    template <json::HasJsonForm T>
        requires NamedTable<T>
    tasks::Task<std::vector<T>> LoadTableAsync() {
        return LoadTableAsync<T>(std::string(T::TableName));
    }

    // Sends the updates in batches of ten, in order, each after the previous
    // one was answered. No update sends nothing.
    template <json::HasJsonForm T>
    tasks::Task<> UpdateRecords(std::string tableName, std::vector<UpdateRecord<T>> updates);

    // Replaces every occurrence of `find` in every text field of the table;
    // true when some record changed. An empty `find` is refused
    // (std::invalid_argument): it would match every record everywhere.
    tasks::Task<bool> ReplaceRecordsAsync(std::string tableName, std::string find,
                                          std::string replace);

    // Nothing for 200; the error of the status otherwise.
    static void CheckStatus(const http::Response& response);

private:
    // The address of one page of the list.
    std::string PageUrl(std::string_view tableName, std::string_view offset) const;
    static bool IsBlank(std::string_view text);

    AirtableClient* _client;
    std::string _baseId;
};

template <json::HasJsonForm T>
tasks::Task<std::vector<Record<T>>> AirtableBase::ListRecordsAsync(std::string tableName) {
    std::vector<Record<T>> records;
    std::set<std::string> followed;
    std::string offset = "0";
    while (!IsBlank(offset)) {
        if (!followed.insert(offset).second) {
            log::Warning("The table service sent the cursor of an earlier page of {:?} again; the "
                         "list stops after {} records",
                         tableName, records.size());
            break;
        }
        tasks::Task<http::Response> getting =
            _client->Get(PageUrl(tableName, offset), _client->ApiKey());
        const http::Response response = co_await getting;
        CheckStatus(response);
        JsonBody<T> page = json::DecodeText<JsonBody<T>>(response.Text());
        for (Record<T>& record : page.Records) {
            records.push_back(std::move(record));
        }
        offset = std::move(page.Offset);
    }
    co_return records;
}

template <json::HasJsonForm T>
tasks::Task<std::vector<T>> AirtableBase::LoadTableAsync(std::string tableName) {
    tasks::Task<std::vector<Record<T>>> listing = ListRecordsAsync<T>(std::move(tableName));
    std::vector<Record<T>> records = co_await listing;
    std::vector<T> bodies;
    bodies.reserve(records.size());
    for (Record<T>& record : records) {
        bodies.push_back(std::move(record.Body));
    }
    co_return bodies;
}

template <json::HasJsonForm T>
tasks::Task<> AirtableBase::UpdateRecords(std::string tableName,
                                          std::vector<UpdateRecord<T>> updates) {
    const std::string url = TableUrl(tableName);
    for (std::size_t start = 0; start < updates.size(); start += UpdateBatchSize) {
        const std::size_t end = std::min(updates.size(), start + UpdateBatchSize);
        UpdateJsonBody<T> batch;
        batch.Records.assign(std::make_move_iterator(updates.begin() + static_cast<std::ptrdiff_t>(start)),
                             std::make_move_iterator(updates.begin() + static_cast<std::ptrdiff_t>(end)));
        tasks::Task<http::Response> patching =
            _client->Patch(url, json::EncodeBytes(batch), _client->ApiKey());
        const http::Response response = co_await patching;
        CheckStatus(response);
    }
}

}  // namespace vt::debug
