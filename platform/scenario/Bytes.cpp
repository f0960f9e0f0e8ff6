/*
 * Writes numbers and texts into a byte vector, lowest byte first, and reads them back from a span
 * in the same order. Each number read checks its full size before it moves, so a short input
 * leaves the offset at the start of the value. Floats, texts and headers are built from those
 * reads and have already moved when they find a bad value, so they remember the starting offset
 * and report it through FailAt.
 */
#include "scenario/Bytes.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cmath>

#include "scenario/Utf8Text.hpp"

namespace vt::scenario {

// The message joins both parts, as in "bad magic at offset 0", while the bare reason is kept apart
// for callers.
ByteFormatError::ByteFormatError(std::size_t offset, const std::string& reason)
    : std::runtime_error(fmt::format("{} at offset {}", reason, offset)),
      _offset(offset),
      _reason(reason) {}

void ByteWriter::U16(std::uint16_t value) {
    U8(static_cast<std::uint8_t>(value));
    U8(static_cast<std::uint8_t>(value >> 8));
}

void ByteWriter::U32(std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        U8(static_cast<std::uint8_t>(value >> shift));
    }
}

void ByteWriter::I64(std::int64_t value) {
    // The shifts work on the unsigned bits, so a negative value keeps its pattern: -1 becomes
    // eight bytes of 0xFF.
    const auto bits = static_cast<std::uint64_t>(value);
    for (int shift = 0; shift < 64; shift += 8) {
        U8(static_cast<std::uint8_t>(bits >> shift));
    }
}

void ByteWriter::F32(float value) {
    U32(std::bit_cast<std::uint32_t>(value));
}

void ByteWriter::Raw(std::span<const std::uint8_t> bytes) {
    _bytes.insert(_bytes.end(), bytes.begin(), bytes.end());
}

void ByteWriter::Raw(std::string_view text) {
    _bytes.insert(_bytes.end(), reinterpret_cast<const std::uint8_t*>(text.data()),
                  reinterpret_cast<const std::uint8_t*>(text.data()) + text.size());
}

void ByteWriter::String(std::string_view text) {
    // The length counts bytes, not characters: "é" in UTF-8 is written with length 2.
    U32(static_cast<std::uint32_t>(text.size()));
    Raw(text);
}

void ByteReader::Need(std::size_t count) const {
    // Comparing with what is left avoids adding count to the offset, a sum that a huge count could
    // overflow.
    if (Remaining() < count) {
        Fail(fmt::format("truncated: {} bytes needed, {} left", count, Remaining()));
    }
}

std::uint8_t ByteReader::U8() {
    Need(1);
    return _bytes[_offset++];
}

std::uint16_t ByteReader::U16() {
    Need(2);
    const auto value = static_cast<std::uint16_t>(_bytes[_offset] | (_bytes[_offset + 1] << 8));
    _offset += 2;
    return value;
}

std::uint32_t ByteReader::U32() {
    Need(4);
    std::uint32_t value = 0;
    // Goes from the last byte to the first, so 78 56 34 12 becomes 0x12345678.
    for (int i = 3; i >= 0; --i) {
        value = (value << 8) | _bytes[_offset + static_cast<std::size_t>(i)];
    }
    _offset += 4;
    return value;
}

std::int64_t ByteReader::I64() {
    Need(8);
    std::uint64_t value = 0;
    for (int i = 7; i >= 0; --i) {
        value = (value << 8) | _bytes[_offset + static_cast<std::size_t>(i)];
    }
    _offset += 8;
    return static_cast<std::int64_t>(value);
}

float ByteReader::F32() {
    const std::size_t at = _offset;
    const float value = std::bit_cast<float>(U32());
    if (!std::isfinite(value)) {
        FailAt(at, "a float that is not finite");
    }
    return value;
}

std::span<const std::uint8_t> ByteReader::Raw(std::size_t count) {
    Need(count);
    // A view into the reader's input, not a copy; it is good only as long as those bytes are.
    const auto part = _bytes.subspan(_offset, count);
    _offset += count;
    return part;
}

std::uint16_t ByteReader::Header(std::string_view magic, std::uint16_t newest) {
    if (_bytes.empty()) {
        Fail("empty input");
    }
    const std::size_t magicAt = _offset;
    const auto found = Raw(magic.size());
    if (!std::equal(found.begin(), found.end(), magic.begin(),
                    [](std::uint8_t a, char b) { return a == static_cast<std::uint8_t>(b); })) {
        FailAt(magicAt, "bad magic");
    }
    const std::size_t versionAt = _offset;
    const std::uint16_t version = U16();
    if (version == 0 || version > newest) {
        FailAt(versionAt, fmt::format("unknown version {}", version));
    }
    return version;
}

std::string ByteReader::String(std::size_t maxBytes, std::string_view what) {
    const std::size_t at = _offset;
    const std::uint32_t length = U32();
    // Tested before the text is read, so an absurd length is reported at the length itself and
    // nothing is allocated for it.
    if (length > maxBytes) {
        FailAt(at, fmt::format("{} of {} bytes, longer than {}", what, length, maxBytes));
    }
    const std::size_t textAt = _offset;
    const auto raw = Raw(length);
    std::string text(reinterpret_cast<const char*>(raw.data()), raw.size());
    if (!IsValidUtf8(text)) {
        FailAt(textAt, fmt::format("{} is not valid UTF-8", what));
    }
    return text;
}

}  // namespace vt::scenario
