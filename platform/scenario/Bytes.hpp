#pragma once
// Little-endian byte writer and reader for the scenario's stored forms (the
// parameter bytes and the save records). The reader never reads past its
// input: every shortfall is a ByteFormatError carrying the offset where the
// value should have started, so a torn or foreign file is refused cleanly.

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vt::scenario {

// A stored form that cannot be read: where and why.
class ByteFormatError : public std::runtime_error {
public:
    ByteFormatError(std::size_t offset, const std::string& reason);
    std::size_t Offset() const noexcept { return _offset; }
    const std::string& Reason() const noexcept { return _reason; }

private:
    std::size_t _offset;
    std::string _reason;
};

class ByteWriter {
public:
    void U8(std::uint8_t value) { _bytes.push_back(value); }
    void U16(std::uint16_t value);
    void U32(std::uint32_t value);
    void I32(std::int32_t value) { U32(static_cast<std::uint32_t>(value)); }
    void I64(std::int64_t value);
    void F32(float value);
    void Raw(std::span<const std::uint8_t> bytes);
    void Raw(std::string_view text);
    // u32 length, then the bytes.
    void String(std::string_view text);
    // The opening of every stored form: its magic, then its u16 version.
    void Header(std::string_view magic, std::uint16_t version) {
        Raw(magic);
        U16(version);
    }

    std::vector<std::uint8_t>& Bytes() { return _bytes; }
    std::vector<std::uint8_t> Take() { return std::move(_bytes); }

private:
    std::vector<std::uint8_t> _bytes;
};

class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : _bytes(bytes) {}

    std::uint8_t U8();
    std::uint16_t U16();
    std::uint32_t U32();
    std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
    std::int64_t I64();
    // The raw bits of an IEEE-754 binary32; refused when not finite.
    float F32();
    std::span<const std::uint8_t> Raw(std::size_t count);
    // u32 length (at most `maxBytes`), then valid UTF-8.
    std::string String(std::size_t maxBytes, std::string_view what);
    // The opening written by ByteWriter::Header: refuses empty input, another
    // magic, and a version of 0 or newer than `newest`; answers the version.
    std::uint16_t Header(std::string_view magic, std::uint16_t newest);

    std::size_t Offset() const noexcept { return _offset; }
    std::size_t Remaining() const noexcept { return _bytes.size() - _offset; }
    bool AtEnd() const noexcept { return _offset == _bytes.size(); }
    [[noreturn]] void Fail(const std::string& reason) const {
        throw ByteFormatError(_offset, reason);
    }
    [[noreturn]] void FailAt(std::size_t offset, const std::string& reason) const {
        throw ByteFormatError(offset, reason);
    }

private:
    void Need(std::size_t count) const;

    std::span<const std::uint8_t> _bytes;
    std::size_t _offset = 0;
};

}  // namespace vt::scenario
