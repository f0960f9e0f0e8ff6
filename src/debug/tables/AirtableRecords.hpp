#pragma once
// The JSON shapes of the table service, generic over the type of a record's
// fields (any type with a JSON form: a record of the game, or a map from field
// name to text):
//
//   list answer     {"records":[{"id","createdTime","fields":{..}}], "offset":".."}
//   update request  {"records":[{"id","fields":{..}}]}   at most ten records
//
// A list answer without "offset" (or with an empty one) is the last page.

#include <string>
#include <utility>
#include <vector>

#include "data/json/Json.hpp"

namespace vt::debug {

template <typename T>
struct Record {
    std::string Id;
    T Body{};
    std::string CreatedTime;
};

template <typename T>
struct JsonBody {
    std::vector<Record<T>> Records;
    std::string Offset;
};

template <typename T>
struct UpdateRecord {
    UpdateRecord(std::string id, T body) : Id(std::move(id)), Body(std::move(body)) {}

    std::string Id;
    T Body;
};

template <typename T>
struct UpdateJsonBody {
    std::vector<UpdateRecord<T>> Records;
};

}  // namespace vt::debug

namespace vt::json {

template <HasJsonForm T>
struct JsonForm<debug::Record<T>> {
    static void Write(JsonWriter& writer, const debug::Record<T>& record) {
        WriteObject(writer, [&](JsonObjectWriter& members) {
            members.Member("id", record.Id);
            members.Member("fields", record.Body);
            members.Member("createdTime", record.CreatedTime);
        });
    }
    static debug::Record<T> Read(const JsonValue& json) {
        const JsonObjectReader members(json);
        debug::Record<T> record;
        record.Id = members.Value<std::string>("id");
        record.Body = members.Value<T>("fields");
        record.CreatedTime = members.Value<std::string>("createdTime");
        return record;
    }
};

template <HasJsonForm T>
struct JsonForm<debug::JsonBody<T>> {
    static void Write(JsonWriter& writer, const debug::JsonBody<T>& body) {
        WriteObject(writer, [&](JsonObjectWriter& members) {
            members.Member("records", body.Records);
            members.Member("offset", body.Offset);
        });
    }
    static debug::JsonBody<T> Read(const JsonValue& json) {
        const JsonObjectReader members(json);
        debug::JsonBody<T> body;
        body.Records = members.Value<std::vector<debug::Record<T>>>("records");
        body.Offset = members.Value<std::string>("offset");
        return body;
    }
};

template <HasJsonForm T>
struct JsonForm<debug::UpdateRecord<T>> {
    static void Write(JsonWriter& writer, const debug::UpdateRecord<T>& record) {
        WriteObject(writer, [&](JsonObjectWriter& members) {
            members.Member("id", record.Id);
            members.Member("fields", record.Body);
        });
    }
    static debug::UpdateRecord<T> Read(const JsonValue& json) {
        const JsonObjectReader members(json);
        auto id = members.Value<std::string>("id");
        auto body = members.Value<T>("fields");
        return {std::move(id), std::move(body)};
    }
};

template <HasJsonForm T>
struct JsonForm<debug::UpdateJsonBody<T>> {
    static void Write(JsonWriter& writer, const debug::UpdateJsonBody<T>& body) {
        WriteObject(writer,
                    [&](JsonObjectWriter& members) { members.Member("records", body.Records); });
    }
    static debug::UpdateJsonBody<T> Read(const JsonValue& json) {
        const JsonObjectReader members(json);
        return {members.Value<std::vector<debug::UpdateRecord<T>>>("records")};
    }
};

}  // namespace vt::json
