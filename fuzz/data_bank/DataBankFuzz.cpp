// The device's record files as the file bank reads them: a save slot, an event
// snapshot, the system record and the designer-table cache, each from a file
// holding the input. Damage is repaired or costs the file (set aside, no
// value); nothing escapes. Files live in a folder of this process, removed at
// exit.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <system_error>

#include "data/io/DataBank.hpp"
#include "data/json/SaveRecordForms.hpp"
#include "fuzz/Fuzz.hpp"
#include "usecases/ports/PortTypes.hpp"

namespace {

const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        // Memory-backed where there is such a folder: the bank renames and
        // removes files on every input.
        std::error_code error;
        const std::filesystem::path shm = "/dev/shm";
        const auto base = std::filesystem::is_directory(shm, error)
                              ? shm
                              : std::filesystem::temp_directory_path();
        auto path = base / ("vt-fuzz-data-bank-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(Folder(), ignored);
        });
        return path;
    }();
    return folder;
}

template <vt::StoredJson T>
void ReadAs(std::span<const std::uint8_t> bytes, const char* fileName) {
    const std::filesystem::path file = Folder() / fileName;
    {
        // A plain write: the bank's own write flushes to the medium, far too slow here.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    (void)vt::DataBank::Read<T>(file);
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    std::filesystem::remove(vt::storage::SetAsidePath(file), ignored);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vt::fuzz::Start();
    const std::span<const std::uint8_t> bytes(data, size);
    ReadAs<vt::SaveData>(bytes, "slot.dat");
    ReadAs<vt::EventSaveData>(bytes, "event.dat");
    ReadAs<vt::SystemData>(bytes, "system.dat");
    ReadAs<vt::MasterData>(bytes, "data.dat");
    return 0;
}
