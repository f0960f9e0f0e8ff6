#pragma once
// Reads every save slot of a data folder as the game would and says whether
// each one is whole: the checker of the kill runs (a game killed in the middle
// of a save must leave every slot as its old save or its new one).
//
// A slot is its record (SaveData/<n>.dat), its event stage
// (SaveData/Event_<n>.dat), its scenario parameters (ScenarioParams/<n>.dat)
// and its picture (SaveImage/<n>.dat). A slot is torn when
//   - a file of it holds bytes that the game cannot read (the file bank gives
//     the record up, the parameter table refuses the bytes, the picture is no
//     complete JPEG image), or the game has already set one aside as damaged;
//   - its record and its stage come from different saves: a record saved
//     inside an event beside a stage of no event, or a free-play record
//     beside the stage of an event.
// The game writes the picture and the parameters before the record, so a save
// cut short may leave those two newer than the record; that is the order the
// game chose and no tear (the slot loads as its old save), and `Compare`
// reports it apart.
//
// The files are read through the game's own data layer from a private copy, so
// the check never changes the folder it looks at (the file bank sets a damaged
// file aside). Besides the slots, the report lists the temporary files that
// interrupted writes left in the save folders.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "domain/EventSaveData.hpp"
#include "domain/SaveData.hpp"

namespace vt::engine {
class IImageCodec;
}

namespace vt::savecheck {

inline constexpr std::int32_t SlotCount = 6;

// One file of a slot: whether it is there, its size and a digest of its bytes.
struct FileMark {
    bool present = false;
    std::uintmax_t size = 0;
    std::uint64_t digest = 0;
    friend bool operator==(const FileMark&, const FileMark&) = default;
};

enum class SlotState { Empty, Whole, Torn };

struct SlotReport {
    std::int32_t slot = 0;
    SlotState state = SlotState::Empty;
    // Why the slot is torn, one line each.
    std::vector<std::string> faults;
    FileMark record;
    FileMark stage;
    FileMark parameters;
    FileMark picture;
    // The record as read (a fresh one for an empty slot).
    SaveData saveData;
    EventSaveData eventSaveData;
};

struct FolderReport {
    std::vector<SlotReport> slots;
    // Temporary files of interrupted writes and files set aside as damaged,
    // relative to the data folder.
    std::vector<std::string> leftovers;

    bool AnyTorn() const;
};

// Checks the slots of the data folder D. `codec` decodes the pictures; without
// one a picture only has to be framed as a JPEG image.
FolderReport Check(const std::filesystem::path& dataDirectory, const engine::IImageCodec* codec);

// How a slot changed between two checks.
enum class SlotChange {
    Old,       // every file as before
    New,       // the record (and maybe more) was written anew
    Ahead,     // only the picture or the parameters are newer: the save was cut
               // before its record, which stands as before
};
SlotChange Compare(const SlotReport& before, const SlotReport& after);

std::string_view NameOf(SlotState state);
std::string_view NameOf(SlotChange change);

// The report as lines of text, one per slot ("slot 3: whole ...") and one per
// leftover.
std::string Describe(const FolderReport& report);

}  // namespace vt::savecheck
