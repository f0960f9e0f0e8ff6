/*
 * Checks the shapes of names, hashes and text, and computes a bundle's hash in the very form
 * IsValidHash accepts. The functions keep no state, and the checks answer with false; only
 * BundleHash throws, when the digest cannot be made.
 */
#include "content/ContentNames.hpp"

#include <openssl/evp.h>

#include <array>
#include <stdexcept>

namespace vt::content {
namespace {

// Spelled out as ASCII ranges, so the answer does not depend on the locale as std::isalnum would.
bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           c == '_' || c == '.' || c == '-';
}

}  // namespace

bool IsValidHash(std::string_view hash) {
    if (hash.size() != 32) {
        return false;
    }
    for (const char c : hash) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}

bool IsValidBundleName(std::string_view name) {
    if (name.empty() || name.size() > 128 || name.front() == '.') {
        return false;
    }
    for (const char c : name) {
        if (!IsNameChar(c)) {
            return false;
        }
    }
    return true;
}

bool IsValidEntryName(std::string_view name) {
    if (name.empty() || name.size() > 512) {
        return false;
    }
    std::size_t start = 0;
    // The "<=" gives a trailing slash its empty last segment: for "a/" the second round starts at
    // 2, the size, and fails. For "a" the next start is 2, past the size 1, and the loop ends.
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string_view segment = name.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") {
            return false;
        }
        for (const char c : segment) {
            if (!IsNameChar(c)) {
                return false;
            }
        }
        start = end + 1;
    }
    return true;
}

std::string BundleHash(std::span<const std::uint8_t> bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1 ||
        length < 16) {
        throw std::runtime_error("SHA-256 is not available");
    }
    static constexpr char Hex[] = "0123456789abcdef";
    std::string text;
    text.reserve(32);
    for (std::size_t i = 0; i < 16; ++i) {
        // Each byte gives its high digit first: 0x3f becomes "3f".
        text.push_back(Hex[digest[i] >> 4]);
        text.push_back(Hex[digest[i] & 0x0f]);
    }
    return text;
}

bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        std::uint32_t point = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xe0) == 0xc0) {
            length = 2;
            point = c & 0x1f;
        } else if ((c & 0xf0) == 0xe0) {
            length = 3;
            point = c & 0x0f;
        } else if ((c & 0xf8) == 0xf0) {
            length = 4;
            point = c & 0x07;
        } else {
            return false;
        }
        // Refuses a sequence cut off by the end of the text, and keeps the loop below inside it.
        if (i + length > text.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xc0) != 0x80) {
                return false;
            }
            // Each following byte adds six bits: E2 82 AC goes from 0x2 over 0x82 to 0x20AC.
            point = (point << 6) | (next & 0x3f);
        }
        // Indexed by the sequence length. C0 AF decodes to 0x2F, below the 0x80 that two bytes
        // must reach, and is refused as overlong.
        static constexpr std::uint32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (point < Smallest[length] || point > 0x10ffff || (point >= 0xd800 && point <= 0xdfff)) {
            return false;
        }
        i += length;
    }
    return true;
}

}  // namespace vt::content
