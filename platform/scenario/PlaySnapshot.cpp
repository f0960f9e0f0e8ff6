/*
 * Writes a play snapshot with its save time as one byte record, and reads it back with checks. The
 * two directions mirror each other field by field, so a change to one needs the same change in the
 * other. The reader fills a local snapshot and returns it only once everything has passed,
 * including a trial load of the embedded parameter bytes. Its format errors leave as
 * SaveRecordError with an offset into the record.
 */
#include "scenario/PlaySnapshot.hpp"

#include "scenario/ParameterTable.hpp"

namespace vt::scenario {

namespace {

constexpr std::string_view Magic = "VTSR";
constexpr std::uint16_t Version = 1;
constexpr std::size_t MaxText = 64 * 1024;  // labels, files, slot names, colours
// The reader tests counts against these limits before it loops, so a damaged count cannot make it
// build a huge list.
constexpr std::size_t MaxCalls = 64;        // deeper than any play can call
constexpr std::size_t MaxSlots = 256;

void WritePosition(ByteWriter& out, const PlayPosition& position) {
    out.String(position.label);
    out.I32(position.row);
}

PlayPosition ReadPosition(ByteReader& in) {
    PlayPosition position;
    position.label = in.String(MaxText, "a label");
    // Taken before the read, so that the error points at the row and not past it.
    const std::size_t at = in.Offset();
    position.row = in.I32();
    if (position.row < 0) {
        in.FailAt(at, "a negative row");
    }
    return position;
}

}  // namespace

std::vector<std::uint8_t> RecordToBytes(std::chrono::local_seconds savedAt,
                                        const PlaySnapshot& play) {
    ByteWriter out;
    out.Header(Magic, Version);
    // A count of whole seconds, which the reader turns back into local_seconds with no time zone
    // involved.
    out.I64(savedAt.time_since_epoch().count());
    WritePosition(out, play.at);
    out.I32(play.pageStart);
    // The record's order is not that of the struct: rowCheck comes before the calls here, though
    // it is the last member.
    out.U32(play.rowCheck);
    out.U32(static_cast<std::uint32_t>(play.calls.size()));
    for (const auto& call : play.calls) {
        WritePosition(out, call);
    }
    const StageState& stage = play.stage;
    out.String(stage.background);
    out.U32(static_cast<std::uint32_t>(stage.characters.size()));
    for (const auto& slot : stage.characters) {
        out.String(slot.slot);
        out.String(slot.file);
        out.F32(slot.x);
    }
    out.String(stage.music);
    out.String(stage.ambience);
    out.U8(stage.window ? 1 : 0);
    out.String(stage.cover);
    // The parameters are binary, not text, so they go out raw after their own length. The reader
    // needs that length to know where they end.
    out.U32(static_cast<std::uint32_t>(play.params.size()));
    out.Raw(play.params);
    return out.Take();
}

std::pair<std::chrono::local_seconds, PlaySnapshot> RecordFromBytes(
    std::span<const std::uint8_t> bytes) {
    try {
        ByteReader in(bytes);
        in.Header(Magic, Version);
        const auto savedAt = std::chrono::local_seconds(std::chrono::seconds(in.I64()));
        PlaySnapshot play;
        play.at = ReadPosition(in);
        const std::size_t pageAt = in.Offset();
        play.pageStart = in.I32();
        // Needs `at` to be read already. With `at` on row 12, a page start of 9 or 12 passes and
        // 13 fails.
        if (play.pageStart < 0 || play.pageStart > play.at.row) {
            in.FailAt(pageAt, "the page starts outside its rows");
        }
        // Only carried along: no rows are at hand here to compare it with.
        play.rowCheck = in.U32();
        const std::size_t callsAt = in.Offset();
        const std::uint32_t calls = in.U32();
        // 64 calls pass, 65 are refused.
        if (calls > MaxCalls) {
            in.FailAt(callsAt, std::to_string(calls) + " calls");
        }
        for (std::uint32_t i = 0; i < calls; ++i) {
            play.calls.push_back(ReadPosition(in));
        }
        StageState& stage = play.stage;
        stage.background = in.String(MaxText, "a background");
        const std::size_t slotsAt = in.Offset();
        const std::uint32_t slots = in.U32();
        if (slots > MaxSlots) {
            in.FailAt(slotsAt, std::to_string(slots) + " character slots");
        }
        for (std::uint32_t i = 0; i < slots; ++i) {
            CharacterSlot slot;
            slot.slot = in.String(MaxText, "a slot name");
            slot.file = in.String(MaxText, "a character file");
            slot.x = in.F32();
            stage.characters.push_back(std::move(slot));
        }
        stage.music = in.String(MaxText, "a music file");
        stage.ambience = in.String(MaxText, "an ambience file");
        const std::uint8_t window = in.U8();
        if (window > 1) {
            in.FailAt(in.Offset() - 1, "a window flag of " + std::to_string(window));
        }
        stage.window = window == 1;
        stage.cover = in.String(MaxText, "a cover colour");
        const std::uint32_t length = in.U32();
        const std::size_t paramsAt = in.Offset();
        const auto params = in.Raw(length);
        // The parameter bytes must load, or the record could never be restored.
        try {
            // This table has no sheet, so no type is declared and no value is dropped for its
            // type. The trial therefore tests the form of the bytes alone, and its result is
            // thrown away.
            ParameterTable check;
            check.Load(params);
        } catch (const ParamBytesError& error) {
            // The inner offset counts from the start of the parameter bytes. Adding where they
            // begin gives the place in the record: 10 within bytes that start at 200 is reported
            // as 210.
            in.FailAt(paramsAt + error.Offset(), "parameter bytes: " + error.Reason());
        }
        // Copied, so the snapshot owns its parameters and does not depend on the caller's buffer.
        play.params.assign(params.begin(), params.end());
        if (!in.AtEnd()) {
            in.Fail(std::to_string(in.Remaining()) + " bytes after the record");
        }
        return {savedAt, std::move(play)};
    } catch (const SaveRecordError&) {
        throw;
    } catch (const ByteFormatError& error) {
        // Keeps offset and reason and changes only the type, so callers can tell a bad record from
        // other byte errors.
        throw SaveRecordError(error.Offset(), error.Reason());
    }
}

}  // namespace vt::scenario
