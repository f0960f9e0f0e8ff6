#pragma once
// The save slots on the device: for each slot 0 to 5 a `SaveData` file and an
// `EventSaveData` file in D/SaveData, and the one `SystemData` file beside them.
// Every file is read and written whole through the file bank. A missing,
// empty or damaged file reads as the freshly made record, so a slot that cannot
// be read shows as empty and costs the player that slot only.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "data/io/DataFileLayout.hpp"
#include "data/repositories/ports/ILocalUserDataStore.hpp"
#include "di/Lifecycle.hpp"

namespace vt {
namespace storage {
class IDataDirectory;
}
namespace tasks {
class FrameScheduler;
}

class LocalUserDataStore final : public ILocalUserDataStore, public di::IInitializable {
public:
    static constexpr std::int32_t SlotNum = 6;
    static constexpr std::string_view Path = DataFileLayout::SaveDataFolder;
    static constexpr std::string_view Extension = DataFileLayout::Extension;
    static constexpr std::string_view SystemKey = DataFileLayout::SystemName;
    static constexpr std::string_view EventPrefix = DataFileLayout::EventPrefix;

    // The scheduler is the frame loop's; `GetAllDataAsync` polls it once per
    // frame until the store is initialised.
    LocalUserDataStore(const storage::IDataDirectory& dataDirectory,
                       tasks::FrameScheduler& scheduler);

    // Fixes the folder, D/SaveData; creates nothing (the first write does).
    void Initialize() override;

    // Waits, once per frame, until initialised; then reads the slots one after
    // another and the system record.
    tasks::Task<UserData> GetAllDataAsync() override;
    // Writes the slot's `SaveData` file, then its event file. The slot number is
    // not checked: one outside 0 to 5 gives files that are never read.
    tasks::Task<> SendDataAsync(std::int32_t slot, SlotRecords data) override;
    tasks::Task<> SendSystemDataAsync(SystemData data) override;

    // The system record, or a fresh one when its file is missing or unreadable.
    tasks::Task<SystemData> GetSystemDataAsync();

private:
    const std::filesystem::path& DirectoryPath() const;

    const storage::IDataDirectory& _dataDirectory;
    tasks::FrameScheduler& _scheduler;
    std::optional<std::filesystem::path> _directoryPath;
};

}  // namespace vt
