#pragma once
// The JSON forms of the bug reporter's webhook embeds and of the account-transfer
// sign-in data. The embeds are only ever written (the reporter's message holds a
// list of them); their keys are the webhook's own names. All four are read by
// their constructor: absent members give empty texts, 0 or false. The embeds are
// of reference kind (null reads as an empty embed); the sign-in data is a value
// type (null is the value-type null error).

#include "data/json/Json.hpp"
#include "domain/DiscordEmbed.hpp"
#include "domain/PlayFabSigninData.hpp"

namespace vt::json {

// {"url":..}
template <>
struct JsonForm<DiscordEmbed::Image> {
    static void Write(JsonWriter& writer, const DiscordEmbed::Image& image);
    static DiscordEmbed::Image Read(const JsonValue& json);
};

// {"title":..,"description":..,"color":..,"image":{..} or null}
template <>
struct JsonForm<DiscordEmbed> {
    static void Write(JsonWriter& writer, const DiscordEmbed& embed);
    static DiscordEmbed Read(const JsonValue& json);
};

// {"description":..,"color":..}
template <>
struct JsonForm<DiscordEmbedContent> {
    static void Write(JsonWriter& writer, const DiscordEmbedContent& content);
    static DiscordEmbedContent Read(const JsonValue& json);
};

// {"UserName":..,"Email":..,"Password":..,"IsVerified":..}
template <>
struct JsonForm<PlayFabSigninData> {
    static void Write(JsonWriter& writer, const PlayFabSigninData& data);
    static PlayFabSigninData Read(const JsonValue& json);
};

}  // namespace vt::json
