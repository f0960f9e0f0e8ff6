/*
 * Turns a list of parts into the bytes of a multipart/form-data body and back again. Writing takes
 * the bare boundary, while reading takes the whole content type and gets the boundary from it
 * through MultipartBoundary, so both sides must be given the same one. The functions share no
 * state, and malformed input is answered with an empty optional, not an exception. An empty list
 * is valid: it is written as the closing delimiter alone and read back as no parts.
 */
#include "backend/MultipartBody.hpp"

#include <algorithm>
#include <cctype>

namespace vt::backend {
namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // bytes above 7F can be as plain char.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

// The value of `name="..."` (or unquoted) in a Content-Disposition line.
std::string DispositionValue(std::string_view line, std::string_view name) {
    std::size_t at = 0;
    // Lowering keeps the length, so a position found in the copy also fits the original line, from
    // which the value is taken with its case intact.
    const std::string lower = Lower(line);
    const std::string key = std::string(name) + "=";
    while ((at = lower.find(key, at)) != std::string::npos) {
        // The key must begin a parameter. In `form-data; filename="a"; name="b"` the first "name="
        // sits inside "filename=", after an 'e', and is skipped; the second follows a space and
        // gives b.
        if (at == 0 || lower[at - 1] == ' ' || lower[at - 1] == ';') {
            std::string_view rest = line.substr(at + key.size());
            if (!rest.empty() && rest.front() == '"') {
                rest.remove_prefix(1);
                // Without a closing quote, find gives npos and the rest of the line is the value.
                return std::string(rest.substr(0, rest.find('"')));
            }
            return std::string(Trim(rest.substr(0, rest.find(';'))));
        }
        at += key.size();
    }
    return {};
}

}  // namespace

std::optional<std::string> MultipartBoundary(std::string_view contentType) {
    const std::string lower = Lower(contentType);
    if (!lower.starts_with("multipart/form-data")) {
        return std::nullopt;
    }
    // The search runs on the lowered copy, but the boundary is cut from the original because its
    // case matters when it is compared with the body.
    const std::size_t at = lower.find("boundary=");
    if (at == std::string::npos) {
        return std::nullopt;
    }
    // 9 is the length of "boundary=". From `boundary="Ab1"; x=y` this leaves `"Ab1"; x=y`, then
    // `"Ab1"`, and after the quotes are taken off, Ab1.
    std::string_view boundary = contentType.substr(at + 9);
    boundary = boundary.substr(0, boundary.find(';'));
    boundary = Trim(boundary);
    if (boundary.size() >= 2 && boundary.front() == '"' && boundary.back() == '"') {
        boundary = boundary.substr(1, boundary.size() - 2);
    }
    if (boundary.empty()) {
        return std::nullopt;
    }
    return std::string(boundary);
}

std::string WriteMultipart(const std::vector<ReceivedPart>& parts, std::string_view boundary) {
    std::string body;
    for (const ReceivedPart& part : parts) {
        body += "--";
        body += boundary;
        body += "\r\nContent-Disposition: form-data; name=\"" + part.name + "\"";
        // File name and content type are left out when empty, and ReadMultipart gives empty
        // strings for them again.
        if (!part.fileName.empty()) {
            body += "; filename=\"" + part.fileName + "\"";
        }
        body += "\r\n";
        if (!part.contentType.empty()) {
            body += "Content-Type: " + part.contentType + "\r\n";
        }
        // The empty line that ends the headers; ReadMultipart looks for this double line break.
        body += "\r\n";
        body += part.data;
        // This line break belongs to the delimiter that follows, not to the data, so data that
        // ends in a line break of its own keeps it when read back.
        body += "\r\n";
    }
    body += "--";
    body += boundary;
    body += "--\r\n";
    return body;
}

std::optional<std::vector<ReceivedPart>> ReadMultipart(std::string_view contentType,
                                                       std::string_view body) {
    const std::optional<std::string> boundary = MultipartBoundary(contentType);
    if (!boundary) {
        return std::nullopt;
    }
    const std::string delimiter = "--" + *boundary;
    const std::string between = "\r\n" + delimiter;
    if (!body.starts_with(delimiter)) {
        return std::nullopt;
    }
    std::vector<ReceivedPart> parts;
    // At the top of the loop `at` stands right behind a delimiter and never beyond the end of the
    // body, so substr cannot throw. The next two bytes decide: "--" ends the body and whatever
    // follows is ignored, a line break starts a part.
    std::size_t at = delimiter.size();
    while (true) {
        if (body.substr(at, 2) == "--") {
            return parts;  // the closing delimiter
        }
        if (body.substr(at, 2) != "\r\n") {
            return std::nullopt;
        }
        at += 2;
        const std::size_t headersEnd = body.find("\r\n\r\n", at);
        if (headersEnd == std::string_view::npos) {
            return std::nullopt;
        }
        ReceivedPart part;
        std::string_view headers = body.substr(at, headersEnd - at);
        while (!headers.empty()) {
            const std::size_t end = headers.find("\r\n");
            const std::string_view line = headers.substr(0, end);
            const std::size_t colon = line.find(':');
            if (colon != std::string_view::npos) {
                const std::string name = Lower(Trim(line.substr(0, colon)));
                const std::string_view value = Trim(line.substr(colon + 1));
                if (name == "content-disposition") {
                    part.name = DispositionValue(value, "name");
                    part.fileName = DispositionValue(value, "filename");
                } else if (name == "content-type") {
                    part.contentType = std::string(value);
                }
            }
            // The last header line has no line break after it, because headersEnd cut it off, so
            // npos ends the loop.
            headers = end == std::string_view::npos ? std::string_view() : headers.substr(end + 2);
        }
        at = headersEnd + 4;
        const std::size_t dataEnd = body.find(between, at);
        // Data with no delimiter after it means a body cut short; the parts read so far are
        // dropped too.
        if (dataEnd == std::string_view::npos) {
            return std::nullopt;
        }
        part.data = std::string(body.substr(at, dataEnd - at));
        parts.push_back(std::move(part));
        at = dataEnd + between.size();
    }
}

}  // namespace vt::backend
