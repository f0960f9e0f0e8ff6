#pragma once
// The shapes of the names a catalog may carry. Catalogs and cache indexes come
// from outside (the storage, the device), so every name is checked before it is
// used, and none ever becomes a path: cache files are named by the validated
// hash alone, and entry names only ever look up an entry inside a zip held in
// memory.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vt::content {

// 32 lower-case hexadecimal digits: the first 128 bits of a SHA-256.
bool IsValidHash(std::string_view hash);

// A bundle name: 1 to 128 of [A-Za-z0-9_.-], not starting with a dot.
bool IsValidBundleName(std::string_view name);

// An asset key or a zip entry name: 1 to 512 of [A-Za-z0-9_./-], made of
// non-empty segments separated by single slashes, none of them "." or "..".
bool IsValidEntryName(std::string_view name);

// The first 128 bits of the SHA-256 of the bytes, as 32 lower-case hex digits.
std::string BundleHash(std::span<const std::uint8_t> bytes);

// True when the bytes are well-formed UTF-8 (no overlong forms, no surrogates).
bool IsValidUtf8(std::string_view text);

}  // namespace vt::content
