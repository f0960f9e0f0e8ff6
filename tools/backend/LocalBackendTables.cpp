// The table service of the development tools: list a table page by page with
// opaque cursors, and update up to ten records at once by merging their
// fields. Seeded from --tables-seed, a JSON file of the form
//   {"<base>": {"<table>": [{"id": "rec...", "createdTime": "...", "fields": {...}}]}}
// where id and createdTime may be left out.
#include <httplib.h>

#include <charconv>
#include <fstream>
#include <iterator>
#include <random>

#include <nlohmann/json.hpp>

#include "backend/LocalBackend.hpp"

namespace vt::backend {
namespace {

using Json = nlohmann::json;

constexpr std::int64_t MaxPageSize = 100;
constexpr std::size_t MaxRecordsPerUpdate = 10;

void TableError(httplib::Response& response, int status, const std::string& type,
                const std::string& message) {
    const Json body = {{"error", {{"type", type}, {"message", message}}}};
    response.status = status;
    response.set_content(body.dump(-1, ' ', false, Json::error_handler_t::replace),
                         "application/json");
}

Json RecordJson(const TableRecord& record) {
    Json fields = Json::parse(record.fields, nullptr, false);
    if (fields.is_discarded()) {
        fields = Json::object();
    }
    return {{"id", record.id}, {"createdTime", record.createdTime}, {"fields", std::move(fields)}};
}

std::string NewCursor(const std::string& lastId) {
    static thread_local std::mt19937_64 engine{std::random_device{}()};
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string cursor = "itr";
    for (int i = 0; i < 14; ++i) {
        cursor.push_back(Letters[engine() % (sizeof Letters - 1)]);
    }
    return cursor + "/" + lastId;
}

std::string CreatedTimeNow() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S.000Z", &parts);
    return text;
}

}  // namespace

void LocalBackend::SeedTables(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + file.string());
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const Json seed = Json::parse(text);
    for (const auto& [base, tables] : seed.items()) {
        for (const auto& [table, records] : tables.items()) {
            for (const Json& record : records) {
                const Json fields = record.value("fields", Json::object());
                _store->AddTableRecord(base, table, record.value("id", std::string()),
                                       record.value("createdTime", CreatedTimeNow()),
                                       fields.dump());
            }
        }
    }
}

void LocalBackend::InstallTableRoutes() {
    const auto authorized = [this](const httplib::Request& request, httplib::Response& response) {
        if (request.get_header_value("Authorization") != "Bearer " + _options.tableKey) {
            TableError(response, 401, "AUTHENTICATION_REQUIRED",
                       "Authentication required");
            return false;
        }
        return true;
    };
    const auto known = [this](const std::string& base, const std::string& table,
                              httplib::Response& response) {
        if (!_store->TableExists(base, table)) {
            TableError(response, 404, "NOT_FOUND", "Could not find what you are looking for");
            return false;
        }
        return true;
    };

    Route("GET", R"(/v0/([^/]+)/([^/]+))", Service::Tables,
          [this, authorized, known](const httplib::Request& request, httplib::Response& response,
                                    Exchange&) {
              if (!authorized(request, response)) {
                  return;
              }
              const std::string base = request.matches[1];
              const std::string table = request.matches[2];
              if (!known(base, table, response)) {
                  return;
              }
              std::int64_t pageSize = MaxPageSize;
              if (request.has_param("pageSize")) {
                  const std::string text = request.get_param_value("pageSize");
                  const auto [end, error] =
                      std::from_chars(text.data(), text.data() + text.size(), pageSize);
                  if (error != std::errc() || end != text.data() + text.size() || pageSize < 1) {
                      TableError(response, 422, "INVALID_REQUEST_UNKNOWN",
                                 "pageSize must be a whole number from 1 to 100");
                      return;
                  }
                  pageSize = std::min(pageSize, MaxPageSize);
              }
              std::int64_t position = 0;
              const std::string offset = request.get_param_value("offset");
              if (!offset.empty() && offset != "0") {
                  const std::scoped_lock lock(_cursorMutex);
                  const auto found = _cursors.find(offset);
                  if (found == _cursors.end() || found->second.base != base ||
                      found->second.table != table) {
                      TableError(response, 422, "LIST_RECORDS_ITERATOR_NOT_AVAILABLE",
                                 "The offset is not a cursor of this table");
                      return;
                  }
                  position = found->second.position;
              }
              const std::vector<TableRecord> records =
                  _store->TableRecords(base, table, position, pageSize);
              Json page = {{"records", Json::array()}};
              for (const TableRecord& record : records) {
                  page["records"].push_back(RecordJson(record));
              }
              const std::int64_t next = position + static_cast<std::int64_t>(records.size());
              if (!records.empty() && next < _store->TableSize(base, table)) {
                  const std::string cursor = NewCursor(records.back().id);
                  const std::scoped_lock lock(_cursorMutex);
                  _cursors[cursor] = {base, table, next};
                  page["offset"] = cursor;
              }
              response.status = 200;
              response.set_content(page.dump(-1, ' ', false, Json::error_handler_t::replace),
                                   "application/json");
          });

    Route("PATCH", R"(/v0/([^/]+)/([^/]+))", Service::Tables,
          [this, authorized, known](const httplib::Request& request, httplib::Response& response,
                                    Exchange&) {
              if (!authorized(request, response)) {
                  return;
              }
              const std::string base = request.matches[1];
              const std::string table = request.matches[2];
              if (!known(base, table, response)) {
                  return;
              }
              const Json body = Json::parse(request.body, nullptr, false);
              if (body.is_discarded() || !body.is_object()) {
                  TableError(response, 422, "INVALID_REQUEST_UNKNOWN",
                             "The request body is not a JSON object");
                  return;
              }
              const Json records = body.value("records", Json());
              if (!records.is_array() || records.empty() ||
                  records.size() > MaxRecordsPerUpdate) {
                  TableError(response, 422, "INVALID_RECORDS",
                             "records must be an array of 1 to 10 records");
                  return;
              }
              std::vector<std::pair<std::string, std::string>> changes;
              for (const Json& record : records) {
                  if (!record.is_object() || !record.contains("id") || !record["id"].is_string() ||
                      !record.contains("fields") || !record["fields"].is_object()) {
                      TableError(response, 422, "INVALID_RECORDS",
                                 "every record needs an id text and a fields object");
                      return;
                  }
                  changes.emplace_back(record["id"].get<std::string>(), record["fields"].dump());
              }
              const std::optional<std::vector<TableRecord>> updated =
                  _store->UpdateTableRecords(base, table, changes);
              if (!updated) {
                  TableError(response, 422, "ROW_DOES_NOT_EXIST",
                             "A record named in the update does not exist");
                  return;
              }
              Json answer = {{"records", Json::array()}};
              for (const TableRecord& record : *updated) {
                  answer["records"].push_back(RecordJson(record));
              }
              response.status = 200;
              response.set_content(answer.dump(-1, ' ', false, Json::error_handler_t::replace),
                                   "application/json");
          });
}

}  // namespace vt::backend
