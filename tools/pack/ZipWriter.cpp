/*
 * Builds a zip archive in a memory buffer through libzip and returns its bytes. Entries are
 * registered one by one with fixed attributes, the close does the compressing and writing, and the
 * result is then read back out of the buffer. A failure on the way releases what libzip still
 * holds before std::runtime_error is thrown.
 */
#include "pack/ZipWriter.hpp"

#include <zip.h>

#include <cstdio>
#include <stdexcept>

namespace vt::pack {
namespace {

// 1980-01-01 00:00:00 in MS-DOS form: the earliest a zip can say, and the same
// on every machine.
constexpr zip_uint16_t DosTime = 0;
// Years since 1980 from bit 9 up, the month from bit 5, the day below: 0, 1 and 1 give 33.
constexpr zip_uint16_t DosDate = (0 << 9) | (1 << 5) | 1;
// -rw-r--r--, as a Unix host writes it.
constexpr zip_uint32_t UnixAttributes = 0100644u << 16;

[[noreturn]] void Fail(const std::string& what, zip_t* archive) {
    const std::string reason = archive != nullptr ? zip_strerror(archive) : "";
    throw std::runtime_error("The bundle cannot be written (" + what + "): " + reason);
}

}  // namespace

std::vector<std::uint8_t> WriteZip(const std::vector<ZipInput>& entries) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (target == nullptr) {
        zip_error_fini(&error);
        throw std::runtime_error("The bundle buffer cannot be made");
    }
    zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    zip_error_fini(&error);
    if (archive == nullptr) {
        zip_source_free(target);
        throw std::runtime_error("The bundle archive cannot be made");
    }
    // The opened archive owns the target and drops it on close or discard. This extra reference
    // keeps the buffer alive past that, so every path below frees the target once itself.
    zip_source_keep(target);  // the bytes are read from it after the close
    for (const ZipInput& entry : entries) {
        // The final 0 leaves the data with the entry, uncopied; libzip reads it during zip_close,
        // so `entries` must stay unchanged until then.
        zip_source_t* source = zip_source_buffer(archive, entry.data.data(), entry.data.size(), 0);
        if (source == nullptr) {
            zip_discard(archive);
            zip_source_free(target);
            Fail(entry.name, nullptr);
        }
        const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            // The archive takes the source over only when the add succeeds.
            zip_source_free(source);
            const std::string reason = zip_strerror(archive);
            zip_discard(archive);
            zip_source_free(target);
            throw std::runtime_error("The bundle cannot hold " + entry.name + ": " + reason);
        }
        const auto at = static_cast<zip_uint64_t>(index);
        if (zip_set_file_compression(archive, at, entry.deflate ? ZIP_CM_DEFLATE : ZIP_CM_STORE,
                                     entry.deflate ? 9 : 0) != 0 ||
            zip_file_set_dostime(archive, at, DosTime, DosDate, 0) != 0 ||
            zip_file_set_external_attributes(archive, at, 0, ZIP_OPSYS_UNIX, UnixAttributes) != 0) {
            const std::string reason = zip_strerror(archive);
            zip_discard(archive);
            zip_source_free(target);
            throw std::runtime_error("The bundle entry " + entry.name + " cannot be set up: " + reason);
        }
    }
    // A failed close leaves the archive open, so it still needs the discard; a successful one has
    // already freed the handle.
    if (zip_close(archive) != 0) {
        const std::string reason = zip_strerror(archive);
        zip_discard(archive);
        zip_source_free(target);
        throw std::runtime_error("The bundle cannot be closed: " + reason);
    }
    // Stays empty after a failed open, a size of zero or a short read, and all of these end in the
    // error below.
    std::vector<std::uint8_t> bytes;
    if (zip_source_open(target) == 0) {
        zip_source_seek(target, 0, SEEK_END);
        const zip_int64_t size = zip_source_tell(target);
        zip_source_seek(target, 0, SEEK_SET);
        if (size > 0) {
            bytes.resize(static_cast<std::size_t>(size));
            const zip_int64_t got = zip_source_read(target, bytes.data(), bytes.size());
            if (got != size) {
                bytes.clear();
            }
        }
        zip_source_close(target);
    }
    zip_source_free(target);
    if (bytes.empty()) {
        throw std::runtime_error("The bundle came out empty");
    }
    return bytes;
}

}  // namespace vt::pack
