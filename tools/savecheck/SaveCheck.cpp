/*
 * Examines the files of each save slot and collects every problem found as a line of text in the
 * slot's report. Each file is read once into memory, and both its mark (size and digest) and the
 * test of its content come from those same bytes. A slot's state is decided last, from the
 * collected faults. Compare works on the marks of two reports alone, and Describe turns one report
 * into text.
 */
#include "savecheck/SaveCheck.hpp"

#include <algorithm>
#include <exception>
#include <fmt/format.h>
#include <span>
#include <string_view>
#include <system_error>

#include "data/io/DataBank.hpp"
#include "data/io/DataFileLayout.hpp"
#include "data/json/JsonForms.hpp"
#include "engine/render/IImageCodec.hpp"
#include "scenario/ParameterTable.hpp"
#include "storage/Files.hpp"
#include "storage/TemporaryDataDirectory.hpp"

namespace fs = std::filesystem;

namespace vt::savecheck {
namespace {

// FNV-1a: enough to tell two saves apart, and stable between runs.
std::uint64_t Digest(std::span<const std::uint8_t> bytes) {
    std::uint64_t hash = 1469598103934665603ULL;
    for (const std::uint8_t byte : bytes) {
        hash = (hash ^ byte) * 1099511628211ULL;
    }
    return hash;
}

// The file's mark and its bytes; an unreadable file is a fault of the slot.
std::vector<std::uint8_t> Mark(const fs::path& file, FileMark& mark, SlotReport& report) {
    // An absent file leaves the mark at its defaults and is no fault. The empty result also stands
    // for an unreadable file; `mark.present` tells the two apart.
    std::error_code error;
    if (!fs::exists(file, error)) {
        return {};
    }
    try {
        std::vector<std::uint8_t> bytes = storage::ReadWholeFile(file);
        mark.present = true;
        mark.size = bytes.size();
        mark.digest = Digest(bytes);
        return bytes;
    } catch (const std::exception& failure) {
        // Size and digest stay 0 here, but the mark still differs from that of an absent file, so
        // Compare notices the change.
        mark.present = true;
        report.faults.push_back(fmt::format("{} cannot be read: {}", file.filename().string(), failure.what()));
        return {};
    }
}

// Whether the bytes are one whole JPEG image: the start-of-image marker first,
// the end-of-image marker last, and (with a codec) pixels the codec can decode.
bool WholePicture(const std::vector<std::uint8_t>& bytes, const engine::IImageCodec* codec) {
    // The size test comes first because the others index from both ends, and four bytes keep the
    // two markers from overlapping. Without a codec, the bytes FF D8 FF D9 alone pass.
    if (bytes.size() < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8 || bytes[bytes.size() - 2] != 0xFF ||
        bytes.back() != 0xD9) {
        return false;
    }
    if (codec == nullptr) {
        return true;
    }
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return codec->Decode(text, "save picture").has_value();
}

// The record read through the file bank from a private copy of its bytes, so
// that a damaged file is set aside in the copy and not in the player's folder.
template <typename T>
std::optional<T> ReadCopy(const std::vector<std::uint8_t>& bytes, std::string_view name, bool& damaged) {
    // The caller uses one flag for both files. Without this reset, a damaged record followed by an
    // absent stage would be reported as a damaged stage too.
    damaged = false;
    if (bytes.empty()) {
        return std::nullopt;
    }
    const storage::TemporaryDataDirectory copy;
    const fs::path file = copy.Path() / std::string(name);
    DataBank::Write(copy.Path(), file, std::span<const std::uint8_t>(bytes));
    std::optional<T> value = DataBank::Read<T>(file);
    std::error_code error;
    // Damage is recognised by the file set aside beside the copy, not by a missing value, so this
    // test has to follow the read.
    damaged = fs::exists(storage::SetAsidePath(file), error);
    return value;
}

void CheckRecords(const fs::path& data, SlotReport& report) {
    const fs::path folder = DataFileLayout::SaveDataDirectory(data);
    const fs::path recordFile = DataFileLayout::SlotFile(folder, report.slot);
    const fs::path stageFile = DataFileLayout::EventFile(folder, report.slot);
    // Searches the real folder, while ReadCopy looks beside its own copy. Without this, a slot
    // whose record is gone because it was set aside would pass for an empty one.
    for (const fs::path& file : {recordFile, stageFile}) {
        std::error_code error;
        if (fs::exists(storage::SetAsidePath(file), error)) {
            report.faults.push_back(fmt::format("{} was set aside as damaged", file.filename().string()));
        }
    }

    bool damaged = false;
    const std::vector<std::uint8_t> recordBytes = Mark(recordFile, report.record, report);
    // When nothing can be read, the report keeps its default record, and the pairing check below
    // depends on that.
    if (std::optional<SaveData> record = ReadCopy<SaveData>(recordBytes, recordFile.filename().string(), damaged)) {
        report.saveData = std::move(*record);
    }
    if (damaged) {
        report.faults.push_back(fmt::format("{} holds no readable record", recordFile.filename().string()));
    }
    const std::vector<std::uint8_t> stageBytes = Mark(stageFile, report.stage, report);
    if (std::optional<EventSaveData> stage =
            ReadCopy<EventSaveData>(stageBytes, stageFile.filename().string(), damaged)) {
        report.eventSaveData = std::move(*stage);
    }
    if (damaged) {
        report.faults.push_back(fmt::format("{} holds no readable event stage", stageFile.filename().string()));
    }

    // The record and its stage are written one after the other by every save:
    // a record made inside an event goes with that event's stage, a free-play
    // record with the stage of no event.
    if (!report.saveData.IsEmpty()) {
        const bool inEvent = report.saveData.BaseScene == SceneName::Event;
        // Both sides must agree: a record with BaseScene Event beside a stage that describes no
        // event gives true against false, a fault.
        if (inEvent != report.eventSaveData.DescribesEvent()) {
            report.faults.push_back(inEvent ? "the record was saved inside an event, its stage holds no event"
                                            : "the record was saved in free play, its stage holds an event");
        }
    }
}

void CheckParameters(const fs::path& data, SlotReport& report) {
    const fs::path file = DataFileLayout::SlotFile(DataFileLayout::ScenarioParamsDirectory(data), report.slot);
    const std::vector<std::uint8_t> bytes = Mark(file, report.parameters, report);
    if (bytes.empty()) {
        return;
    }
    try {
        // The table is dropped after loading; only whether Load throws matters.
        scenario::ParameterTable table;
        table.Load(bytes);
    } catch (const std::exception& failure) {
        report.faults.push_back(fmt::format("the scenario parameters are refused: {}", failure.what()));
    }
}

void CheckPicture(const fs::path& data, SlotReport& report, const engine::IImageCodec* codec) {
    const fs::path file = DataFileLayout::SlotFile(DataFileLayout::SaveImageDirectory(data), report.slot);
    const std::vector<std::uint8_t> bytes = Mark(file, report.picture, report);
    // A missing picture is no fault, only one whose bytes fail the test.
    if (!bytes.empty() && !WholePicture(bytes, codec)) {
        report.faults.push_back("the picture is no whole JPEG image");
    }
}

void FindLeftovers(const fs::path& data, FolderReport& report) {
    for (const fs::path& folder :
         {DataFileLayout::SaveDataDirectory(data), DataFileLayout::ScenarioParamsDirectory(data),
          DataFileLayout::SaveImageDirectory(data), DataFileLayout::SaveTupleDirectory(data),
          DataFileLayout::GameDataDirectory(data)}) {
        std::error_code error;
        // A folder that cannot be opened sets `error`, which skips it and lets the search go on
        // with the next.
        for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
            const std::string name = entry->path().filename().string();
            // Both ends of the name must match: `.3.dat.tmp` counts, `3.dat.tmp` does not. A name
            // ending in `.corrupt` counts whatever its start.
            const bool temporary = name.starts_with('.') && name.ends_with(".tmp");
            if (temporary || name.ends_with(".corrupt")) {
                report.leftovers.push_back(fs::relative(entry->path(), data, error).string());
            }
        }
    }
    // Directory iteration has no fixed order; sorting keeps the reports of equal folders alike.
    std::sort(report.leftovers.begin(), report.leftovers.end());
}

}  // namespace

// Leftover files alone do not make this true, as only the slot states are looked at.
bool FolderReport::AnyTorn() const {
    return std::any_of(slots.begin(), slots.end(),
                       [](const SlotReport& slot) { return slot.state == SlotState::Torn; });
}

FolderReport Check(const fs::path& dataDirectory, const engine::IImageCodec* codec) {
    FolderReport report;
    for (std::int32_t slot = 0; slot < SlotCount; ++slot) {
        // The reference holds for this round only, since the next emplace_back may move the
        // reports.
        SlotReport& one = report.slots.emplace_back();
        one.slot = slot;
        CheckRecords(dataDirectory, one);
        CheckParameters(dataDirectory, one);
        CheckPicture(dataDirectory, one, codec);
        // Faults outrank an empty record: a broken picture in a slot without a record makes it
        // Torn, while a whole picture there leaves it Empty.
        if (!one.faults.empty()) {
            one.state = SlotState::Torn;
        } else {
            one.state = one.saveData.IsEmpty() ? SlotState::Empty : SlotState::Whole;
        }
    }
    FindLeftovers(dataDirectory, report);
    return report;
}

// The order of the tests matters: when record and picture both changed the answer is New, and
// Ahead is left for a change in picture or parameters alone. The slot states are not consulted, so
// a slot torn in the same way both times is Old.
SlotChange Compare(const SlotReport& before, const SlotReport& after) {
    if (!(before.record == after.record) || !(before.stage == after.stage)) {
        return SlotChange::New;
    }
    if (!(before.parameters == after.parameters) || !(before.picture == after.picture)) {
        return SlotChange::Ahead;
    }
    return SlotChange::Old;
}

std::string_view NameOf(SlotState state) {
    switch (state) {
        case SlotState::Empty: return "empty";
        case SlotState::Whole: return "whole";
        case SlotState::Torn: return "torn";
    }
    // Reached only by a value that is none of the enumerators.
    return "?";
}

std::string_view NameOf(SlotChange change) {
    switch (change) {
        case SlotChange::Old: return "old";
        case SlotChange::New: return "new";
        case SlotChange::Ahead: return "ahead";
    }
    return "?";
}

std::string Describe(const FolderReport& report) {
    std::string text;
    for (const SlotReport& slot : report.slots) {
        text += fmt::format("slot {}: {}", slot.slot, NameOf(slot.state));
        // The details depend on the record and not on the state, so a torn slot shows them too if
        // its record could be read. Hour 9 and minute 5 print as 09:05.
        if (!slot.saveData.IsEmpty()) {
            text += fmt::format(" (saved {}, month {} {:02}:{:02}, {})", slot.saveData.DateTime, slot.saveData.Month,
                                slot.saveData.Hour, slot.saveData.Minute,
                                slot.saveData.BaseScene == SceneName::Event ? "in an event" : "free play");
        }
        text += '\n';
        for (const std::string& fault : slot.faults) {
            text += "  " + fault + '\n';
        }
    }
    for (const std::string& leftover : report.leftovers) {
        text += "left over: " + leftover + '\n';
    }
    return text;
}

}  // namespace vt::savecheck
