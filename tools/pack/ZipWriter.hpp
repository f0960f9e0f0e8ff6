#pragma once
// Writes a zip archive in memory, the same bytes for the same entries: entries
// in the order given (the packer sorts them), every time stamp 1980-01-01
// 00:00, fixed file attributes, no comments, each entry deflated at level 9 or
// stored as asked.

#include <cstdint>
#include <string>
#include <vector>

namespace vt::pack {

struct ZipInput {
    std::string name;
    std::vector<std::uint8_t> data;
    bool deflate = true;
};

// Throws std::runtime_error when libzip fails.
std::vector<std::uint8_t> WriteZip(const std::vector<ZipInput>& entries);

}  // namespace vt::pack
