#include "data/datastores/CloudUserRecords.hpp"

#include <fmt/format.h>

#include <exception>

#include "data/io/DataBank.hpp"
#include "data/json/Json.hpp"
#include "data/json/JsonErrors.hpp"
#include "data/json/JsonPretty.hpp"
#include "data/json/SaveRecordForms.hpp"
#include "log/Log.hpp"

namespace vt {
namespace {

template <typename Record>
std::optional<Record> Decode(std::string_view key, std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    std::string failure;
    try {
        return json::DecodeText<Record>(text);
    } catch (const json::JsonUndefinedNameError& undefined) {
        log::Warning("Cloud record \"{}\": {} Reading it again without that name.", key,
                     undefined.what());
        try {
            return json::DecodeText<Record>(
                DataBank::DropName(json::PrettyText(text), undefined.Name()));
        } catch (const std::exception& error) {
            failure = error.what();
        }
    } catch (const std::exception& error) {
        failure = error.what();
    }
    log::Warning("Could not read the cloud record \"{}\": {} The record is skipped.", key, failure);
    return std::nullopt;
}

// The value stored under `key`, or an empty text when there is none.
std::string_view ValueOf(const CloudUserValues& values, const std::string& key) {
    const auto found = values.find(key);
    return found == values.end() ? std::string_view() : std::string_view(found->second);
}

}  // namespace

std::string CloudUserRecords::SlotKey(std::int32_t slot) {
    return fmt::format("{0}", slot);
}

std::string CloudUserRecords::EventSlotKey(std::int32_t slot) {
    return fmt::format("{0}{1}", EventPrefix, slot);
}

std::string CloudUserRecords::ScenarioSlotKey(std::int32_t slot) {
    return fmt::format("{0}{1}", ScenarioKey, slot);
}

UserData CloudUserRecords::DecodeUserData(const CloudUserValues& values) {
    UserData data;
    for (std::int32_t slot = 0; slot < SaveSlotCount; ++slot) {
        const std::string key = SlotKey(slot);
        const std::string eventKey = EventSlotKey(slot);
        data.Slots.emplace(
            slot, SlotRecords(DecodeSaveData(key, ValueOf(values, key)).value_or(SaveData()),
                              DecodeEventSaveData(eventKey, ValueOf(values, eventKey))
                                  .value_or(EventSaveData())));
    }
    const std::string systemKey(SystemKey);
    data.System = DecodeSystemData(systemKey, ValueOf(values, systemKey)).value_or(SystemData());
    return data;
}

ScenarioParamTable CloudUserRecords::DecodeScenarioParams(const CloudUserValues& values) {
    ScenarioParamTable table;
    for (std::int32_t slot = 0; slot < SaveSlotCount; ++slot) {
        const std::string key = ScenarioSlotKey(slot);
        table.emplace(
            slot, DecodeScenarioParam(key, ValueOf(values, key)).value_or(ScenarioParamBytes()));
    }
    return table;
}

std::optional<SaveData> CloudUserRecords::DecodeSaveData(std::string_view key,
                                                         std::string_view text) {
    return Decode<SaveData>(key, text);
}

std::optional<EventSaveData> CloudUserRecords::DecodeEventSaveData(std::string_view key,
                                                                   std::string_view text) {
    return Decode<EventSaveData>(key, text);
}

std::optional<SystemData> CloudUserRecords::DecodeSystemData(std::string_view key,
                                                             std::string_view text) {
    return Decode<SystemData>(key, text);
}

std::optional<ScenarioParamBytes> CloudUserRecords::DecodeScenarioParam(std::string_view key,
                                                                        std::string_view text) {
    return Decode<ScenarioParamBytes>(key, text);
}

std::string CloudUserRecords::Encode(const SaveData& data) {
    return json::EncodeText(data);
}

std::string CloudUserRecords::Encode(const EventSaveData& data) {
    return json::EncodeText(data);
}

std::string CloudUserRecords::Encode(const SystemData& data) {
    return json::EncodeText(data);
}

std::string CloudUserRecords::Encode(const ScenarioParamBytes& bytes) {
    return json::EncodeText(bytes);
}

}  // namespace vt
