/*
 * Keeps the backend's data in one SQLite connection that is shared by the calling threads. Public
 * methods take _mutex, or leave that to the method they delegate to, then prepare a local
 * Statement, bind its values, step it and copy the rows into plain structs, so no SQLite pointer
 * leaves a call. Changes that span several statements run inside an explicit transaction, which is
 * rolled back when a step throws. SQLite failures while opening, preparing or stepping surface as
 * StoreError.
 */
#include "backend/BackendStore.hpp"

#include <sqlite3.h>

#include <random>

#include <nlohmann/json.hpp>

namespace vt::backend {
namespace {

// One prepared statement; values are bound, never spliced into the text.
class Statement {
public:
    // When preparing fails, SQLite leaves _statement null, so there is nothing to finalize even
    // though the destructor doesn't run after this throw. The length -1 means the SQL is read up
    // to its terminating zero.
    Statement(sqlite3* db, const char* sql) : _db(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &_statement, nullptr) != SQLITE_OK) {
            throw StoreError(std::string("the backend store cannot prepare a statement: ") +
                             sqlite3_errmsg(db));
        }
    }
    ~Statement() { sqlite3_finalize(_statement); }
    // The object owns its statement handle; a copy would finalize the same handle twice.
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Parameter indexes start at 1, unlike the column indexes of the readers below, which start at
    // 0. SQLITE_TRANSIENT makes SQLite take its own copy, so the string may go away before Step.
    // Returning the statement lets calls be chained.
    Statement& Bind(int index, const std::string& text) {
        sqlite3_bind_text(_statement, index, text.data(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT);
        return *this;
    }
    // Binding as a blob stores the bytes unchanged, with no text encoding applied, which suits
    // bodies that hold arbitrary binary data.
    Statement& BindBlob(int index, const std::string& bytes) {
        sqlite3_bind_blob(_statement, index, bytes.data(), static_cast<int>(bytes.size()),
                          SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Bind(int index, std::int64_t value) {
        sqlite3_bind_int64(_statement, index, value);
        return *this;
    }
    // True while there is a row.
    bool Step() {
        // The statement runs here, not at Bind: an INSERT or UPDATE has no effect until it is
        // stepped, and then reports SQLITE_DONE, so Step returns false for a successful write.
        // Only results other than a row or done throw.
        const int result = sqlite3_step(_statement);
        if (result == SQLITE_ROW) {
            return true;
        }
        if (result != SQLITE_DONE) {
            throw StoreError(std::string("the backend store failed: ") + sqlite3_errmsg(_db));
        }
        return false;
    }
    // The text is fetched before its size, since fetching may convert the value and change its
    // byte count. SQLite's pointer is valid only until the next step or finalize, so the bytes are
    // copied; SQL NULL becomes an empty string.
    std::string Text(int column) const {
        const auto* text = sqlite3_column_text(_statement, column);
        const int size = sqlite3_column_bytes(_statement, column);
        return text == nullptr ? std::string()
                               : std::string(reinterpret_cast<const char*>(text),
                                             static_cast<std::size_t>(size));
    }
    std::int64_t Int(int column) const { return sqlite3_column_int64(_statement, column); }
    // SQLite returns a null pointer for a zero-length blob as well as for NULL, so an empty body
    // reads back as an empty string.
    std::string Blob(int column) const {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(_statement, column));
        const int size = sqlite3_column_bytes(_statement, column);
        return bytes == nullptr ? std::string()
                                : std::string(bytes, static_cast<std::size_t>(size));
    }

private:
    // Borrowed from the store and used only to fetch the error message when a step fails.
    sqlite3* _db;
    sqlite3_stmt* _statement = nullptr;
};

// Each digit uses the low four bits of one draw. The engine is per thread, seeded once, so callers
// need no lock for it.
std::string RandomHex(std::size_t digits) {
    static thread_local std::mt19937_64 engine{std::random_device{}()};
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string text;
    for (std::size_t i = 0; i < digits; ++i) {
        text.push_back(Hex[engine() & 0xF]);
    }
    return text;
}

}  // namespace

// SQLite can hand back a connection even when opening fails, so it has to be closed here. The
// message is copied first because it belongs to that connection; a null connection means that none
// could be allocated.
BackendStore::BackendStore(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &_db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        const std::string message = _db ? sqlite3_errmsg(_db) : "out of memory";
        sqlite3_close(_db);
        throw StoreError("the backend store cannot open " + path + ": " + message);
    }
    // When another connection holds the database lock, a statement retries for up to five seconds
    // before it fails.
    sqlite3_busy_timeout(_db, 5000);
    // A development store: the write-ahead log keeps commits cheap, and a
    // clean stop (or a crash of the program) loses nothing.
    if (path != ":memory:") {
        // Skipped for an in-memory database, which has no file for a write-ahead log to stand
        // beside.
        Execute("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;");
    }
    // IF NOT EXISTS lets a database file from an earlier run open with its rows intact, but it
    // also leaves an existing table's columns as they are, so editing a definition here doesn't
    // alter old files.
    Execute(
        "CREATE TABLE IF NOT EXISTS players(player_id TEXT PRIMARY KEY, device_id TEXT UNIQUE "
        "NOT NULL, title_id TEXT NOT NULL, created_at INTEGER NOT NULL, data_version INTEGER "
        "NOT NULL DEFAULT 0);"
        "CREATE TABLE IF NOT EXISTS sessions(ticket TEXT PRIMARY KEY, player_id TEXT NOT NULL, "
        "expires_at INTEGER NOT NULL);"
        "CREATE TABLE IF NOT EXISTS user_data(player_id TEXT NOT NULL, key TEXT NOT NULL, value "
        "TEXT NOT NULL, last_updated INTEGER NOT NULL, PRIMARY KEY(player_id, key));"
        "CREATE TABLE IF NOT EXISTS title_data(key TEXT PRIMARY KEY, value TEXT NOT NULL);"
        "CREATE TABLE IF NOT EXISTS catalog_items(item_id TEXT PRIMARY KEY, item_class TEXT NOT "
        "NULL);"
        "CREATE TABLE IF NOT EXISTS webhook_messages(id INTEGER PRIMARY KEY AUTOINCREMENT, "
        "webhook_id TEXT NOT NULL, received_at INTEGER NOT NULL, content_type TEXT NOT NULL, "
        "body BLOB NOT NULL);"
        "CREATE TABLE IF NOT EXISTS table_records(base TEXT NOT NULL, tbl TEXT NOT NULL, id TEXT "
        "NOT NULL, created_time TEXT NOT NULL, fields TEXT NOT NULL, position INTEGER NOT NULL, "
        "PRIMARY KEY(base, tbl, id));");
}

// The connection can close because each Statement is local to a method and already finalized;
// sqlite3_close refuses while statements remain.
BackendStore::~BackendStore() {
    sqlite3_close(_db);
}

// Runs fixed SQL that has no values to bind, possibly several statements in one string. It takes
// no lock itself: methods call it with _mutex already held, and locking again here would block on
// a mutex that isn't recursive. SQLite allocates the error text, so it is copied and then freed
// before the throw.
void BackendStore::Execute(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(_db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw StoreError("the backend store failed: " + message);
    }
}

// Lookup and insert share one lock, so two simultaneous logins from one device can't both find
// nothing and insert twice. The title id matters only on creation; a known device keeps the title
// it was first stored with.
PlayerLogin BackendStore::FindOrCreatePlayer(const std::string& deviceId,
                                             const std::string& titleId) {
    const std::scoped_lock lock(_mutex);
    {
        Statement find(_db, "SELECT player_id FROM players WHERE device_id = ?");
        find.Bind(1, deviceId);
        if (find.Step()) {
            return {find.Text(0), false};
        }
    }
    PlayerLogin login{RandomHex(16), true};
    Statement add(_db,
                  "INSERT INTO players(player_id, device_id, title_id, created_at) VALUES(?, ?, "
                  "?, strftime('%s','now'))");
    add.Bind(1, login.playerId).Bind(2, deviceId).Bind(3, titleId);
    add.Step();
    return login;
}

// The ticket is the primary key, so adding one that is already stored throws StoreError instead of
// moving it to another player.
void BackendStore::AddSession(const std::string& ticket, const std::string& playerId,
                              std::int64_t expiresAt) {
    const std::scoped_lock lock(_mutex);
    Statement add(_db, "INSERT INTO sessions(ticket, player_id, expires_at) VALUES(?, ?, ?)");
    add.Bind(1, ticket).Bind(2, playerId).Bind(3, expiresAt);
    add.Step();
}

// The comparison is strict: a session with expires_at 100 still counts at now = 99 but no longer
// at 100. An expired ticket and an unknown one give the same empty result.
std::optional<std::string> BackendStore::PlayerOfTicket(const std::string& ticket,
                                                        std::int64_t now) {
    const std::scoped_lock lock(_mutex);
    Statement find(_db, "SELECT player_id FROM sessions WHERE ticket = ? AND expires_at > ?");
    find.Bind(1, ticket).Bind(2, now);
    if (find.Step()) {
        return find.Text(0);
    }
    return std::nullopt;
}

// Expiry is set to 0 instead of deleting the rows, so PlayerOfTicket refuses the tickets for any
// non-negative time while SessionTickets can still list them.
void BackendStore::ExpireSessions() {
    const std::scoped_lock lock(_mutex);
    Execute("UPDATE sessions SET expires_at = 0");
}

std::vector<std::string> BackendStore::SessionTickets() {
    const std::scoped_lock lock(_mutex);
    std::vector<std::string> tickets;
    Statement all(_db, "SELECT ticket FROM sessions");
    while (all.Step()) {
        tickets.push_back(all.Text(0));
    }
    return tickets;
}

std::map<std::string, std::string> BackendStore::TitleData() {
    const std::scoped_lock lock(_mutex);
    std::map<std::string, std::string> data;
    Statement all(_db, "SELECT key, value FROM title_data");
    while (all.Step()) {
        data.emplace(all.Text(0), all.Text(1));
    }
    return data;
}

// Replaces the whole row when the key exists, so setting a key twice keeps only the last value.
void BackendStore::SetTitleData(const std::string& key, const std::string& value) {
    const std::scoped_lock lock(_mutex);
    Statement set(_db, "INSERT OR REPLACE INTO title_data(key, value) VALUES(?, ?)");
    set.Bind(1, key).Bind(2, value);
    set.Step();
}

std::vector<std::pair<std::string, std::string>> BackendStore::CatalogItems() {
    const std::scoped_lock lock(_mutex);
    std::vector<std::pair<std::string, std::string>> items;
    Statement all(_db, "SELECT item_id, item_class FROM catalog_items ORDER BY item_id");
    while (all.Step()) {
        items.emplace_back(all.Text(0), all.Text(1));
    }
    return items;
}

void BackendStore::SetCatalogItem(const std::string& itemId, const std::string& itemClass) {
    const std::scoped_lock lock(_mutex);
    Statement set(_db, "INSERT OR REPLACE INTO catalog_items(item_id, item_class) VALUES(?, ?)");
    set.Bind(1, itemId).Bind(2, itemClass);
    set.Step();
}

// Both reads happen under one lock, so the values and the version belong to the same state as far
// as this store's own writers go. An unknown player yields no values and version 0, not an error.
PlayerData BackendStore::UserData(const std::string& playerId) {
    const std::scoped_lock lock(_mutex);
    PlayerData data;
    Statement all(_db, "SELECT key, value, last_updated FROM user_data WHERE player_id = ?");
    all.Bind(1, playerId);
    while (all.Step()) {
        data.values.emplace(all.Text(0), UserDataValue{all.Text(1), all.Int(2)});
    }
    Statement version(_db, "SELECT data_version FROM players WHERE player_id = ?");
    version.Bind(1, playerId);
    if (version.Step()) {
        data.dataVersion = static_cast<std::uint32_t>(version.Int(0));
    }
    return data;
}

std::uint32_t BackendStore::UpdateUserData(
    const std::string& playerId, const std::map<std::string, std::optional<std::string>>& changes,
    std::int64_t now) {
    const std::scoped_lock lock(_mutex);
    // IMMEDIATE claims the write lock at the start, so waiting for another connection happens here
    // and not halfway through the changes.
    Execute("BEGIN IMMEDIATE");
    try {
        for (const auto& [key, value] : changes) {
            if (value) {
                Statement set(_db,
                              "INSERT OR REPLACE INTO user_data(player_id, key, value, "
                              "last_updated) VALUES(?, ?, ?, ?)");
                set.Bind(1, playerId).Bind(2, key).Bind(3, *value).Bind(4, now);
                set.Step();
            } else {
                // Deleting a key that isn't there matches no row and isn't an error.
                Statement remove(_db, "DELETE FROM user_data WHERE player_id = ? AND key = ?");
                remove.Bind(1, playerId).Bind(2, key);
                remove.Step();
            }
        }
        // Sits outside the loop, so one call is one step: three changes take version 4 to 5, and
        // an empty change map does the same.
        Statement bump(_db,
                       "UPDATE players SET data_version = data_version + 1 WHERE player_id = ?");
        bump.Bind(1, playerId);
        bump.Step();
        Execute("COMMIT");
    } catch (...) {
        Execute("ROLLBACK");
        throw;
    }
    // Still under the lock, so another thread using this store can't bump the version between the
    // commit and this read. A player without a row gives 0.
    Statement version(_db, "SELECT data_version FROM players WHERE player_id = ?");
    version.Bind(1, playerId);
    return version.Step() ? static_cast<std::uint32_t>(version.Int(0)) : 0;
}

// No value means that the device is unknown; a known device without stored data returns a
// PlayerData with empty values. The inner scope releases the lock before UserData takes it again,
// since _mutex isn't recursive.
std::optional<PlayerData> BackendStore::UserDataOfDevice(const std::string& deviceId) {
    std::string playerId;
    {
        const std::scoped_lock lock(_mutex);
        Statement find(_db, "SELECT player_id FROM players WHERE device_id = ?");
        find.Bind(1, deviceId);
        if (!find.Step()) {
            return std::nullopt;
        }
        playerId = find.Text(0);
    }
    return UserData(playerId);
}

std::int64_t BackendStore::AddWebhookMessage(const std::string& webhookId,
                                             std::int64_t receivedAtMs,
                                             const std::string& contentType,
                                             const std::string& body) {
    const std::scoped_lock lock(_mutex);
    Statement add(_db,
                  "INSERT INTO webhook_messages(webhook_id, received_at, content_type, body) "
                  "VALUES(?, ?, ?, ?)");
    add.Bind(1, webhookId).Bind(2, receivedAtMs).Bind(3, contentType).BindBlob(4, body);
    add.Step();
    // SQLite keeps the last row id per connection, and all threads share this one, so it has to be
    // read before the lock is released or another thread's insert could replace it.
    return sqlite3_last_insert_rowid(_db);
}

std::vector<WebhookMessage> BackendStore::WebhookMessages() {
    const std::scoped_lock lock(_mutex);
    std::vector<WebhookMessage> messages;
    Statement all(_db,
                  "SELECT id, webhook_id, received_at, content_type, body FROM webhook_messages "
                  "ORDER BY id");
    while (all.Step()) {
        messages.push_back({all.Int(0), all.Text(1), all.Int(2), all.Text(3), all.Blob(4)});
    }
    return messages;
}

// The subquery places the record after the last one of its own table: an empty table gives -1 + 1
// = 0, and positions 0 to 2 give 3. A supplied id that the table already holds breaks the primary
// key and throws.
std::string BackendStore::AddTableRecord(const std::string& base, const std::string& table,
                                         std::string id, const std::string& createdTime,
                                         const std::string& fields) {
    const std::scoped_lock lock(_mutex);
    if (id.empty()) {
        id = "rec" + RandomHex(14);
    }
    Statement add(_db,
                  "INSERT INTO table_records(base, tbl, id, created_time, fields, position) "
                  "VALUES(?, ?, ?, ?, ?, (SELECT COALESCE(MAX(position), -1) + 1 FROM "
                  "table_records WHERE base = ? AND tbl = ?))");
    add.Bind(1, base).Bind(2, table).Bind(3, id).Bind(4, createdTime).Bind(5, fields);
    // Each question mark is its own parameter, so base and table are bound a second time for the
    // subquery.
    add.Bind(6, base).Bind(7, table);
    add.Step();
    return id;
}

// Tables have no entry of their own; one exists exactly when it holds a record. The lock is left
// to TableSize, as taking it here too would lock it twice.
bool BackendStore::TableExists(const std::string& base, const std::string& table) {
    return TableSize(base, table) > 0;
}

std::int64_t BackendStore::TableSize(const std::string& base, const std::string& table) {
    const std::scoped_lock lock(_mutex);
    Statement count(_db, "SELECT COUNT(*) FROM table_records WHERE base = ? AND tbl = ?");
    count.Bind(1, base).Bind(2, table);
    return count.Step() ? count.Int(0) : 0;
}

// The position argument counts rows in table order and isn't compared with the position column:
// position 4 with count 2 returns the fifth and sixth records. Starting past the end gives an
// empty list. LIMIT comes before OFFSET in the SQL, which is why count is bound first.
std::vector<TableRecord> BackendStore::TableRecords(const std::string& base,
                                                    const std::string& table,
                                                    std::int64_t position, std::int64_t count) {
    const std::scoped_lock lock(_mutex);
    std::vector<TableRecord> records;
    Statement page(_db,
                   "SELECT id, created_time, fields FROM table_records WHERE base = ? AND tbl = ? "
                   "ORDER BY position LIMIT ? OFFSET ?");
    page.Bind(1, base).Bind(2, table).Bind(3, count).Bind(4, position);
    while (page.Step()) {
        records.push_back({page.Text(0), page.Text(1), page.Text(2)});
    }
    return records;
}

std::optional<TableRecord> BackendStore::FindTableRecord(const std::string& base,
                                                         const std::string& table,
                                                         const std::string& id) {
    const std::scoped_lock lock(_mutex);
    Statement find(_db,
                   "SELECT id, created_time, fields FROM table_records WHERE base = ? AND tbl = ? "
                   "AND id = ?");
    find.Bind(1, base).Bind(2, table).Bind(3, id);
    if (!find.Step()) {
        return std::nullopt;
    }
    return TableRecord{find.Text(0), find.Text(1), find.Text(2)};
}

// Records are handled in the order given, and each merge reads what the transaction has written so
// far, so an id listed twice gets both merges and appears twice in the result.
std::optional<std::vector<TableRecord>> BackendStore::UpdateTableRecords(
    const std::string& base, const std::string& table,
    const std::vector<std::pair<std::string, std::string>>& fieldsById) {
    const std::scoped_lock lock(_mutex);
    Execute("BEGIN IMMEDIATE");
    std::vector<TableRecord> updated;
    try {
        for (const auto& [id, fields] : fieldsById) {
            Statement find(_db,
                           "SELECT created_time, fields FROM table_records WHERE base = ? AND "
                           "tbl = ? AND id = ?");
            find.Bind(1, base).Bind(2, table).Bind(3, id);
            if (!find.Step()) {
                // This return bypasses the catch block, so the transaction has to be ended here;
                // otherwise it would stay open and the next BEGIN would fail.
                Execute("ROLLBACK");
                return std::nullopt;
            }
            // The given fields replace theirs; the others stay as they were.
            nlohmann::json merged = nlohmann::json::parse(find.Text(1), nullptr, false);
            // The stored text is parsed with exceptions off, so unreadable JSON comes back as a
            // discarded value. That isn't an object, and the merge then starts from an empty one.
            if (!merged.is_object()) {
                merged = nlohmann::json::object();
            }
            // The incoming text is parsed with exceptions on, so bad JSON, or JSON that isn't an
            // object, throws and undoes the earlier records too. The merge is shallow:
            // {"a":1,"b":{"x":1}} updated with {"b":{"y":2}} becomes {"a":1,"b":{"y":2}}. A null
            // is stored as null and doesn't remove the field.
            merged.update(nlohmann::json::parse(fields));
            // Writes compact JSON on one line; bytes that aren't valid UTF-8 become the
            // replacement character, where the default handler would throw.
            const std::string text = merged.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
            Statement set(_db,
                          "UPDATE table_records SET fields = ? WHERE base = ? AND tbl = ? AND id = ?");
            set.Bind(1, text).Bind(2, base).Bind(3, table).Bind(4, id);
            set.Step();
            updated.push_back({id, find.Text(0), text});
        }
        Execute("COMMIT");
    } catch (...) {
        Execute("ROLLBACK");
        throw;
    }
    return updated;
}

}  // namespace vt::backend
