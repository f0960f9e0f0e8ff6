#pragma once
// One row of a chapter as its writer typed it: the command cell, the six
// argument cells (trimmed) and the text columns of a page, with the file and
// line it came from. Game commands read their cells through RowReader.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vt::scenario {

enum class Arg : std::uint8_t { Arg1, Arg2, Arg3, Arg4, Arg5, Arg6 };

std::string_view ArgName(Arg arg);

struct Row {
    std::string file;  // e.g. "chapter07.tsv"
    int line = 0;
    std::string command;
    std::array<std::string, 6> args;
    std::string name;         // the speaker in Japanese
    std::string englishName;  // the speaker in English
    std::string text;         // the page text in Japanese
    std::string english;      // the page text in English
    std::string page;         // "", "keep" or "nowait"

    const std::string& Cell(Arg arg) const { return args[static_cast<std::size_t>(arg)]; }
    std::string& Cell(Arg arg) { return args[static_cast<std::size_t>(arg)]; }
    // "chapter07.tsv:41", the prefix of every message about the row.
    std::string Place() const;
};

}  // namespace vt::scenario
