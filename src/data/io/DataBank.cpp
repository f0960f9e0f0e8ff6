#include "data/io/DataBank.hpp"

#include <fmt/format.h>
#include <utf8cpp/utf8.h>

#include <iterator>

#include "data/json/JsonPretty.hpp"
#include "log/Log.hpp"

namespace vt {
namespace {

// Whether the line holds a JSON string token whose text between its quotes, as
// written, is exactly `escapedName`. Tokens are found by their quotes, so a name inside a longer
// string (D_CHUSAN in "D_CHUSAN_P01", a name inside the player's name) does not
// count, and escaped quotes stay inside their string.
bool HoldsString(std::string_view line, std::string_view escapedName) {
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] != '"') {
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        while (end < line.size() && line[end] != '"') {
            end += line[end] == '\\' ? 2 : 1;
        }
        if (end >= line.size()) {
            return false;  // an unclosed string: the indented form never has one
        }
        if (line.substr(i + 1, end - i - 1) == escapedName) {
            return true;
        }
        i = end + 1;
    }
    return false;
}

bool OpensWithClosingBracket(std::string_view line) {
    const std::size_t first = line.find_first_not_of(' ');
    return first != std::string_view::npos && (line[first] == ']' || line[first] == '}');
}

// The content as it may appear in the log: cut at the limit (never inside a
// character) and with invalid UTF-8 replaced, or left out for a private file.
std::string LoggedContent(std::span<const std::uint8_t> bytes, FileContentLog contentLog) {
    if (contentLog == FileContentLog::Hidden) {
        return fmt::format("({} bytes, not shown)", bytes.size());
    }
    std::size_t length = bytes.size();
    const bool cut = length > DataBank::LoggedContentLimit;
    if (cut) {
        length = DataBank::LoggedContentLimit;
        while (length > 0 && (bytes[length] & 0xC0) == 0x80) {
            --length;
        }
    }
    const std::string_view raw(reinterpret_cast<const char*>(bytes.data()), length);
    std::string text;
    text.reserve(raw.size());
    utf8::replace_invalid(raw.begin(), raw.end(), std::back_inserter(text));
    if (cut) {
        text += fmt::format("\n... (cut, {} bytes in all)", bytes.size());
    }
    return text;
}

}  // namespace

tasks::Task<std::vector<std::uint8_t>> DataBank::ReadBytesAsync(std::filesystem::path filePath) {
    co_return ReadBytes(filePath);
}

tasks::Task<> DataBank::WriteAsync(std::filesystem::path directoryPath,
                                   std::filesystem::path filePath,
                                   std::vector<std::uint8_t> bytes) {
    Write(directoryPath, filePath, std::span<const std::uint8_t>(bytes));
    co_return;
}

std::string DataBank::DropName(std::string_view prettyText, std::string_view name) {
    // The name as the indented form writes it inside its quotes.
    const std::string quoted = json::EncodeText(std::string(name));
    const std::string_view escapedName = std::string_view(quoted).substr(1, quoted.size() - 2);

    std::vector<std::string_view> kept;
    std::size_t start = 0;
    while (start <= prettyText.size()) {
        std::size_t end = prettyText.find('\n', start);
        if (end == std::string_view::npos) {
            end = prettyText.size();
        }
        const std::string_view line = prettyText.substr(start, end - start);
        if (!HoldsString(line, escapedName)) {
            kept.push_back(line);
        }
        start = end + 1;
    }

    std::string result;
    result.reserve(prettyText.size());
    for (std::size_t i = 0; i < kept.size(); ++i) {
        std::string_view line = kept[i];
        // A dropped last entry leaves the comma of the one before it in front of
        // the closing bracket; in the indented form a comma ends a line only
        // between entries, so such a comma is always stray.
        if (i + 1 < kept.size() && OpensWithClosingBracket(kept[i + 1]) && line.ends_with(',')) {
            line.remove_suffix(1);
        }
        result += line;
        result += '\n';
    }
    return result;
}

std::string DataBank::RepairedText(std::span<const std::uint8_t> bytes,
                                   const json::JsonUndefinedNameError& error) {
    return DropName(json::PrettyText(bytes), error.Name());
}

void DataBank::LogRepair(const std::filesystem::path& filePath,
                         const json::JsonUndefinedNameError& error, FileContentLog contentLog) {
    if (contentLog == FileContentLog::Hidden) {
        log::Warning("{}: a value names no member. Reading it again without that name.",
                     filePath.string());
        return;
    }
    log::Warning("{}: {} Reading it again without that name.", filePath.string(), error.what());
}

void DataBank::GiveUp(const std::filesystem::path& filePath, std::span<const std::uint8_t> bytes,
                      std::string_view failure, FileContentLog contentLog) {
    const std::string aside = storage::SetAsidePath(filePath).filename().string();
    if (contentLog == FileContentLog::Hidden) {
        // Error texts may quote the value (a wrong kind names what it found).
        log::Warning("Could not read {}: the content is damaged. The file is set aside as {}.",
                     filePath.string(), aside);
    } else {
        log::Warning("Could not read {}: {} The file is set aside as {}.", filePath.string(),
                     failure, aside);
    }
    log::Warning("{}\n{}", filePath.string(), LoggedContent(bytes, contentLog));
    storage::SetAside(filePath);
}

}  // namespace vt
