#pragma once
// Where every file the game keeps lies under the per-application data
// directory D. One place for the layout, so that the stores, the settings, the
// scenario parameters and the screenshots cannot drift apart:
//
//   D/GameData/data.dat        the cached designer tables (JSON object of texts)
//   D/GameData/PlayFab.dat     the device id of the cloud login (JSON string)
//   D/SaveData/<slot>.dat      one `SaveData` per slot 0 to 5 (JSON)
//   D/SaveData/Event_<slot>.dat  the slot's `EventSaveData` (JSON)
//   D/SaveData/System.dat      the `SystemData` (JSON)
//   D/ScenarioParams/<slot>.dat  the slot's scenario parameter bytes, raw
//   D/SaveTuple/<key>.dat      one small setting per key (JSON)
//   D/SaveImage/<slot>.dat     the slot's screenshot, JPEG bytes
//   D/ContentCache/            the content bundle cache (its own names: <hash>.zip,
//                              index.json, catalog.json)
//
// Slot numbers are decimal digits without leading zeros.

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace vt {

struct DataFileLayout {
    static constexpr std::string_view Extension = "dat";

    static constexpr std::string_view GameDataFolder = "GameData";
    static constexpr std::string_view SaveDataFolder = "SaveData";
    static constexpr std::string_view ScenarioParamsFolder = "ScenarioParams";
    static constexpr std::string_view SaveTupleFolder = "SaveTuple";
    static constexpr std::string_view SaveImageFolder = "SaveImage";
    static constexpr std::string_view ContentCacheFolder = "ContentCache";

    static constexpr std::string_view MasterDataName = "data";
    static constexpr std::string_view DeviceIdName = "PlayFab";
    static constexpr std::string_view SystemName = "System";
    static constexpr std::string_view EventPrefix = "Event_";

    // The folders, given D.
    static std::filesystem::path GameDataDirectory(const std::filesystem::path& dataDirectory);
    static std::filesystem::path SaveDataDirectory(const std::filesystem::path& dataDirectory);
    static std::filesystem::path ScenarioParamsDirectory(
        const std::filesystem::path& dataDirectory);
    static std::filesystem::path SaveTupleDirectory(const std::filesystem::path& dataDirectory);
    static std::filesystem::path SaveImageDirectory(const std::filesystem::path& dataDirectory);
    // The folder the bundle cache is given.
    static std::filesystem::path ContentCacheDirectory(const std::filesystem::path& dataDirectory);

    // A file named `name` + ".dat" in `directory`.
    static std::filesystem::path FileIn(const std::filesystem::path& directory,
                                        std::string_view name);
    // The file of a slot ("{0}/{1}.{2}") and of its event snapshot ("{0}/{1}{2}.{3}").
    static std::filesystem::path SlotFile(const std::filesystem::path& directory,
                                          std::int32_t slot);
    static std::filesystem::path EventFile(const std::filesystem::path& directory,
                                           std::int32_t slot);
};

}  // namespace vt
