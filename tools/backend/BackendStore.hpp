#pragma once
// The local backend's data, in SQLite: players found by device id, their
// sessions, their user data, the title data and the catalog. A file database
// keeps the local cloud between runs; ":memory:" serves tests.
//
//   players(player_id, device_id UNIQUE, title_id, created_at, data_version)
//   sessions(ticket, player_id, expires_at)
//   user_data(player_id, key, value, last_updated, PK(player_id, key))
//   title_data(key, value)   catalog_items(item_id, item_class)
//   webhook_messages(id, webhook_id, received_at, content_type, body BLOB)
//   table_records(base, tbl, id, created_time, fields, position)
//
// Every statement binds its values; nothing from a request is ever spliced into
// SQL text. Safe to use from the server's threads (one connection, one lock).

#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;

namespace vt::backend {

class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct PlayerLogin {
    std::string playerId;
    bool newlyCreated = false;
};

struct UserDataValue {
    std::string value;
    std::int64_t lastUpdated = 0;  // seconds since the epoch
};

struct PlayerData {
    std::map<std::string, UserDataValue> values;
    std::uint32_t dataVersion = 0;
};

// One message the chat webhook received, exactly as it arrived.
struct WebhookMessage {
    std::int64_t id = 0;
    std::string webhookId;
    std::int64_t receivedAtMs = 0;  // since the epoch
    std::string contentType;
    std::string body;
};

// One record of the table service; `fields` is its JSON object text.
struct TableRecord {
    std::string id;
    std::string createdTime;
    std::string fields;
};

class BackendStore {
public:
    explicit BackendStore(const std::string& path);
    ~BackendStore();
    BackendStore(const BackendStore&) = delete;
    BackendStore& operator=(const BackendStore&) = delete;

    PlayerLogin FindOrCreatePlayer(const std::string& deviceId, const std::string& titleId);
    void AddSession(const std::string& ticket, const std::string& playerId,
                    std::int64_t expiresAt);
    std::optional<std::string> PlayerOfTicket(const std::string& ticket, std::int64_t now);
    // Every session ends: the next call with an old ticket is not authenticated.
    void ExpireSessions();
    // Every ticket ever handed out (tests look for them where they must not be).
    std::vector<std::string> SessionTickets();

    std::map<std::string, std::string> TitleData();
    void SetTitleData(const std::string& key, const std::string& value);

    // Item id to item class, in id order.
    std::vector<std::pair<std::string, std::string>> CatalogItems();
    void SetCatalogItem(const std::string& itemId, const std::string& itemClass);

    PlayerData UserData(const std::string& playerId);
    // Sets each value, deletes a key given no value; one version step in all.
    std::uint32_t UpdateUserData(const std::string& playerId,
                                 const std::map<std::string, std::optional<std::string>>& changes,
                                 std::int64_t now);
    std::optional<PlayerData> UserDataOfDevice(const std::string& deviceId);

    // Keeps a message; its id (1, 2, ...).
    std::int64_t AddWebhookMessage(const std::string& webhookId, std::int64_t receivedAtMs,
                                   const std::string& contentType, const std::string& body);
    std::vector<WebhookMessage> WebhookMessages();

    // Appends a record to a table (which then exists); an empty id gets a new one.
    // Returns the record's id.
    std::string AddTableRecord(const std::string& base, const std::string& table,
                               std::string id, const std::string& createdTime,
                               const std::string& fields);
    bool TableExists(const std::string& base, const std::string& table);
    // At most `count` records from the `position`-th on, in table order.
    std::vector<TableRecord> TableRecords(const std::string& base, const std::string& table,
                                          std::int64_t position, std::int64_t count);
    std::int64_t TableSize(const std::string& base, const std::string& table);
    // Merges the given fields (a JSON object text each) into each record, all or
    // none (one transaction); no value when a record id is not in the table.
    std::optional<std::vector<TableRecord>> UpdateTableRecords(
        const std::string& base, const std::string& table,
        const std::vector<std::pair<std::string, std::string>>& fieldsById);
    std::optional<TableRecord> FindTableRecord(const std::string& base, const std::string& table,
                                               const std::string& id);

private:
    void Execute(const char* sql);

    std::mutex _mutex;
    sqlite3* _db = nullptr;
};

}  // namespace vt::backend
