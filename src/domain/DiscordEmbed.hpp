#pragma once
// The embeds of the bug reporter's chat-webhook messages. `DiscordEmbed` carries
// the report itself (title, text, colour and the screenshot's address);
// `DiscordEmbedContent` carries one piece of the recent log that follows it.
// Field names and order are those of the webhook's embed object, and the JSON
// form uses them as keys in this order. The values are stored as given, without
// checks: the reporter builds them, the webhook judges them.

#include <cstdint>
#include <optional>
#include <string>

namespace vt {

struct DiscordEmbed {
    // A picture shown in the embed; a file attached to the same message is
    // addressed as "attachment://" followed by its file name.
    struct Image {
        std::string url;

        friend bool operator==(const Image&, const Image&) = default;
    };

    std::string title;
    std::string description;
    // The embed colour as 0xRRGGBB.
    std::int32_t color = 0;
    // No image is written as null.
    std::optional<Image> image;

    friend bool operator==(const DiscordEmbed&, const DiscordEmbed&) = default;
};

// An embed without title and image: a piece of text following a report.
struct DiscordEmbedContent {
    std::string description;
    // The embed colour as 0xRRGGBB.
    std::int32_t color = 0;

    friend bool operator==(const DiscordEmbedContent&, const DiscordEmbedContent&) = default;
};

}  // namespace vt
