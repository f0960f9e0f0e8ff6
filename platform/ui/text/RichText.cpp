/*
 * Turns text into one StyledChar per shown character, resolving tags along the way. ParseRichText
 * scans left to right and offers each '<' to ReadTag, which either consumes a tag and changes the
 * stack of open tags, or refuses and lets the '<' through as text. Each character is stamped with
 * the stack as it stands, so a tag left open runs to the end of the text.
 */
#include "ui/text/RichText.hpp"

#include <string>

#include "engine/core/FieldCodec.hpp"
#include "ui/text/CodePoints.hpp"

namespace vt::ui {
namespace {

enum class TagKind { Color, Bold, Italic, Size };

struct OpenTag {
    TagKind kind;
    engine::Color color;
    int size = 0;
};

struct Style {
    std::vector<OpenTag> open;

    void Apply(StyledChar& c, bool ignoreColor) const {
        // Goes from the outermost tag to the innermost, so the inner one wins: in
        // <size=20>a<size=40>b</size>c the sizes are 20, 40 and 20.
        for (const OpenTag& tag : open) {
            switch (tag.kind) {
                case TagKind::Color:
                    // Ignored colour tags are still consumed and kept on the stack, so they do not
                    // show as text and their closing tags still match.
                    if (!ignoreColor) {
                        c.hasColor = true;
                        c.color = tag.color;
                    }
                    break;
                case TagKind::Bold: c.bold = true; break;
                case TagKind::Italic: c.italic = true; break;
                case TagKind::Size: c.size = tag.size; break;
            }
        }
    }
};

bool ParseSize(std::string_view text, int& out) {
    // Four digits cap the value at 9999, so the sum below cannot overflow.
    if (text.empty() || text.size() > 4) {
        return false;
    }
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
        value = value * 10 + (c - '0');
    }
    if (value <= 0) {
        return false;
    }
    out = value;
    return true;
}

// Reads the tag starting at `text[start]` ('<'); true with the tag's end when it
// is well formed and applies to the current style.
bool ReadTag(std::u32string_view text, std::size_t start, Style& style, std::size_t& end) {
    const std::size_t close = text.find(U'>', start + 1);
    // Allows at most 23 characters between the brackets; a '<' whose '>' lies further off is
    // ordinary text.
    if (close == std::u32string_view::npos || close - start > 24) {
        return false;
    }
    const std::string body = EncodeUtf8(text.substr(start + 1, close - start - 1));
    // Set even when the tag is then refused, so the caller may use it only after a true result.
    end = close + 1;
    auto closes = [&](TagKind kind) {
        // Only the innermost open tag can be closed: in <b><i>x</b> the </b> is shown as text,
        // because italic is on top.
        if (style.open.empty() || style.open.back().kind != kind) {
            return false;  // nothing of that kind open: shown as text
        }
        style.open.pop_back();
        return true;
    };
    // Names must match exactly, so <B> or <b > is shown as text.
    if (body == "b") {
        style.open.push_back({TagKind::Bold, {}, 0});
        return true;
    }
    if (body == "i") {
        style.open.push_back({TagKind::Italic, {}, 0});
        return true;
    }
    if (body == "/b") {
        return closes(TagKind::Bold);
    }
    if (body == "/i") {
        return closes(TagKind::Italic);
    }
    if (body == "/color") {
        return closes(TagKind::Color);
    }
    if (body == "/size") {
        return closes(TagKind::Size);
    }
    if (body.starts_with("color=")) {
        engine::Color color;
        // A colour that does not parse leaves the stack untouched, and the whole tag appears as
        // written.
        if (!engine::ParseHexColor(std::string_view(body).substr(6), color)) {
            return false;
        }
        style.open.push_back({TagKind::Color, color, 0});
        return true;
    }
    if (body.starts_with("size=")) {
        int size = 0;
        if (!ParseSize(std::string_view(body).substr(5), size)) {
            return false;
        }
        style.open.push_back({TagKind::Size, {}, size});
        return true;
    }
    return false;
}

}  // namespace

std::vector<StyledChar> ParseRichText(std::u32string_view text, RichTextOptions options) {
    std::vector<StyledChar> out;
    out.reserve(text.size());
    Style style;
    std::size_t i = 0;
    while (i < text.size()) {
        if (options.richText && text[i] == U'<') {
            std::size_t end = 0;
            if (ReadTag(text, i, style, end)) {
                // The end lies past the '>', so the scan moves forward and the tag yields no
                // character.
                i = end;
                continue;
            }
        }
        StyledChar c;
        c.codePoint = text[i];
        style.Apply(c, options.ignoreColorTags);
        out.push_back(c);
        ++i;
    }
    return out;
}

}  // namespace vt::ui
