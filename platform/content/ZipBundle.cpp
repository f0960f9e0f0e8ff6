/*
 * Opens zip archives held in memory through libzip and reads entries out of them. Construction and
 * the readability check share one opening helper, which leaves ownership of the bytes with its
 * caller. Every lookup and read then goes through the one open archive, so the bundle's bytes must
 * stay in place until it is discarded.
 */
#include "content/ZipBundle.hpp"

#include <zip.h>

#include "content/ContentErrors.hpp"

namespace vt::content {
namespace {

// Opens an archive over bytes that the caller keeps alive; null on failure,
// with the reason in `reason`.
zip_t* OpenArchive(std::span<const std::uint8_t> bytes, std::string& reason) {
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the buffer; it is not copied either.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (source == nullptr) {
        // The text belongs to the error object, so it is copied before zip_error_fini releases it.
        reason = zip_error_strerror(&error);
        zip_error_fini(&error);
        return nullptr;
    }
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (archive == nullptr) {
        reason = zip_error_strerror(&error);
        // A successful open hands the source to the archive; after a failed one it is still ours
        // to free.
        zip_source_free(source);
    }
    zip_error_fini(&error);
    return archive;
}

}  // namespace

ZipBundle::ZipBundle(std::vector<std::uint8_t> bytes, std::string hash)
    : _bytes(std::move(bytes)), _hash(std::move(hash)) {
    std::string reason;
    // Opened over the member, since the parameter has been moved from by now.
    _archive = OpenArchive(_bytes, reason);
    if (_archive == nullptr) {
        throw BundleError("The content bundle " + _hash + " is no readable zip: " + reason);
    }
}

ZipBundle::~ZipBundle() {
    if (_archive != nullptr) {
        // Runs before the members are destroyed, so the archive never outlives the bytes it reads.
        zip_discard(_archive);
    }
}

bool ZipBundle::IsReadableZip(std::span<const std::uint8_t> bytes) {
    std::string reason;
    zip_t* archive = OpenArchive(bytes, reason);
    if (archive == nullptr) {
        return false;
    }
    zip_discard(archive);
    return true;
}

std::vector<std::string> ZipBundle::EntryNames() const {
    std::vector<std::string> names;
    const zip_int64_t count = zip_get_num_entries(_archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        // Raw names come back as stored, with no charset conversion, matching the flag the lookups
        // use.
        if (const char* name = zip_get_name(_archive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW)) {
            names.emplace_back(name);
        }
    }
    return names;
}

bool ZipBundle::HasEntry(std::string_view name) const {
    const std::string text(name);
    // Index 0 is a valid entry; a missing one gives -1.
    return zip_name_locate(_archive, text.c_str(), ZIP_FL_ENC_RAW) >= 0;
}

std::optional<std::vector<std::uint8_t>> ZipBundle::Read(std::string_view name) const {
    const std::string text(name);
    // c_str() ends at the first NUL, so "a\0b" would otherwise find the entry "a".
    if (text.find('\0') != std::string::npos) {
        return std::nullopt;
    }
    const zip_int64_t index = zip_name_locate(_archive, text.c_str(), ZIP_FL_ENC_RAW);
    if (index < 0) {
        return std::nullopt;
    }
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(_archive, static_cast<zip_uint64_t>(index), 0, &stat) != 0 ||
        (stat.valid & ZIP_STAT_SIZE) == 0) {
        throw BundleError("The entry " + text + " of the content bundle " + _hash +
                          " cannot be read");
    }
    // Tested before the buffer is allocated: 67108864 bytes still pass, one more is refused.
    if (stat.size > MaxEntrySize) {
        throw BundleError("The entry " + text + " of the content bundle " + _hash + " is over " +
                          std::to_string(MaxEntrySize) + " bytes");
    }
    zip_file_t* file = zip_fopen_index(_archive, static_cast<zip_uint64_t>(index), 0);
    if (file == nullptr) {
        throw BundleError("The entry " + text + " of the content bundle " + _hash +
                          " cannot be opened: " + zip_strerror(_archive));
    }
    std::vector<std::uint8_t> data(static_cast<std::size_t>(stat.size));
    std::size_t done = 0;
    bool failed = false;
    // zip_fread may deliver less than asked. A 0 here means the data ended early, and an empty
    // entry skips the loop.
    while (done < data.size()) {
        const zip_int64_t got = zip_fread(file, data.data() + done, data.size() - done);
        if (got <= 0) {
            failed = true;
            break;
        }
        done += static_cast<std::size_t>(got);
    }
    // One more read reaches the end, where the CRC is checked, and proves the
    // entry holds no more than its stated size.
    std::uint8_t extra = 0;
    if (!failed && zip_fread(file, &extra, 1) != 0) {
        failed = true;
    }
    zip_fclose(file);
    if (failed) {
        throw BundleError("The entry " + text + " of the content bundle " + _hash +
                          " is damaged");
    }
    return data;
}

}  // namespace vt::content
