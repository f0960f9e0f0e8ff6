#pragma once
// A point of a play that can be resumed: where it stands, the call stack, what
// the stage shows and the whole parameter table. The engine keeps one at each
// tap wait and choice; save records store it.
//
// Record bytes, little-endian, strings as u32 length and UTF-8: "VTSR", u16
// version 1, i64 savedAt (seconds since 1970-01-01 00:00:00 local), `at`
// (label, i32 row), i32 pageStart, u32 rowCheck, u32 call count and each call
// (label, i32 row), the stage (background; u32 slot count and per slot its
// name, file and f32 x; music; ambience; u8 window; cover colour, "" when
// uncovered), then u32 length and the parameter bytes.

#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "scenario/Bytes.hpp"

namespace vt::scenario {

// A row of a play: the label's block and the row's offset in it.
struct PlayPosition {
    std::string label;
    std::int32_t row = 0;

    friend bool operator==(const PlayPosition&, const PlayPosition&) = default;
};

struct CharacterSlot {
    std::string slot;
    std::string file;
    float x = 0.5f;

    friend bool operator==(const CharacterSlot&, const CharacterSlot&) = default;
};

struct StageState {
    std::string background;
    std::vector<CharacterSlot> characters;
    std::string music;
    std::string ambience;
    bool window = true;
    std::string cover;  // the colour the screen is faded to; "" when uncovered

    friend bool operator==(const StageState&, const StageState&) = default;
};

struct PlaySnapshot {
    PlayPosition at;
    std::int32_t pageStart = 0;  // the row offset where the page of `at` began
    std::vector<PlayPosition> calls;
    StageState stage;
    std::vector<std::uint8_t> params;  // ParameterTable::ToBytes() at that moment
    std::uint32_t rowCheck = 0;        // FNV-1a of the rows from pageStart to at

    friend bool operator==(const PlaySnapshot&, const PlaySnapshot&) = default;
};

// A record file that cannot be read: where and why.
class SaveRecordError : public ByteFormatError {
public:
    using ByteFormatError::ByteFormatError;
};

std::vector<std::uint8_t> RecordToBytes(std::chrono::local_seconds savedAt,
                                        const PlaySnapshot& play);
// Throws SaveRecordError. The parameter bytes are checked as ParameterTable::Load checks them.
std::pair<std::chrono::local_seconds, PlaySnapshot> RecordFromBytes(
    std::span<const std::uint8_t> bytes);

}  // namespace vt::scenario
