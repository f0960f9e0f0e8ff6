// Saving and loading one slot through the file bank, the file work of every save
// and load and of the auto-save every 10 seconds, on the main thread: the crash-
// safe write (temporary file, flush to the medium, rename, folder flush), the
// plain read, and the read that repairs an undefined event name.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/io/DataBank.hpp"
#include "data/json/SaveRecordForms.hpp"
#include "log/Log.hpp"
#include "storage/TemporaryDataDirectory.hpp"

namespace {

vt::SaveData Slot() {
    vt::SaveData data;
    data.PlayersName = "Hotei";
    data.EventList.assign(12, std::vector<vt::EventKey>(8, vt::EventKey::D_CHUSAN));
    for (std::int32_t c = 1; c <= 7; ++c) {
        data.Interests[static_cast<vt::CharacterEnum>(c)] = 10 * c;
    }
    return data;
}

void BM_WriteSlot(benchmark::State& state) {
    vt::storage::TemporaryDataDirectory data;
    const auto folder = data.Path() / "SaveData";
    const vt::SaveData slot = Slot();
    for (auto _ : state) {
        vt::DataBank::Write(folder, folder / "1.dat", slot);
    }
}
BENCHMARK(BM_WriteSlot)->Unit(benchmark::kMicrosecond);

void BM_ReadSlot(benchmark::State& state) {
    vt::storage::TemporaryDataDirectory data;
    const auto folder = data.Path() / "SaveData";
    vt::DataBank::Write(folder, folder / "1.dat", Slot());
    for (auto _ : state) {
        benchmark::DoNotOptimize(vt::DataBank::Read<vt::SaveData>(folder / "1.dat"));
    }
}
BENCHMARK(BM_ReadSlot)->Unit(benchmark::kMicrosecond);

void BM_ReadSlotWithRepair(benchmark::State& state) {
    vt::storage::TemporaryDataDirectory data;
    const auto file = data.Path() / "1.dat";
    std::string text = vt::json::EncodeText(Slot());
    text.replace(text.find("\"D_CHUSAN\""), 10, "\"D_REMOVED\"");
    std::ofstream(file) << text;
    vt::log::SetConsoleEnabled(false);
    for (auto _ : state) {
        benchmark::DoNotOptimize(vt::DataBank::Read<vt::SaveData>(file));
    }
    vt::log::SetConsoleEnabled(true);
}
BENCHMARK(BM_ReadSlotWithRepair)->Unit(benchmark::kMicrosecond);

}  // namespace
