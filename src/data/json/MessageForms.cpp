#include "data/json/MessageForms.hpp"

namespace vt::json {

void JsonForm<DiscordEmbed::Image>::Write(JsonWriter& writer, const DiscordEmbed::Image& image) {
    WriteObject(writer, [&](JsonObjectWriter& members) { members.Member("url", image.url); });
}

DiscordEmbed::Image JsonForm<DiscordEmbed::Image>::Read(const JsonValue& json) {
    if (json.IsNull()) {
        return {};
    }
    const JsonObjectReader members(json);
    return {members.Value<std::string>("url")};
}

void JsonForm<DiscordEmbed>::Write(JsonWriter& writer, const DiscordEmbed& embed) {
    WriteObject(writer, [&](JsonObjectWriter& members) {
        members.Member("title", embed.title);
        members.Member("description", embed.description);
        members.Member("color", embed.color);
        members.Member("image", embed.image);
    });
}

DiscordEmbed JsonForm<DiscordEmbed>::Read(const JsonValue& json) {
    if (json.IsNull()) {
        return {};
    }
    const JsonObjectReader members(json);
    auto title = members.Value<std::string>("title");
    auto description = members.Value<std::string>("description");
    const auto color = members.Value<std::int32_t>("color");
    auto image = members.Value<std::optional<DiscordEmbed::Image>>("image");
    return {std::move(title), std::move(description), color, std::move(image)};
}

void JsonForm<DiscordEmbedContent>::Write(JsonWriter& writer, const DiscordEmbedContent& content) {
    WriteObject(writer, [&](JsonObjectWriter& members) {
        members.Member("description", content.description);
        members.Member("color", content.color);
    });
}

DiscordEmbedContent JsonForm<DiscordEmbedContent>::Read(const JsonValue& json) {
    if (json.IsNull()) {
        return {};
    }
    const JsonObjectReader members(json);
    auto description = members.Value<std::string>("description");
    const auto color = members.Value<std::int32_t>("color");
    return {std::move(description), color};
}

void JsonForm<PlayFabSigninData>::Write(JsonWriter& writer, const PlayFabSigninData& data) {
    WriteObject(writer, [&](JsonObjectWriter& members) {
        members.Member("UserName", data.UserName);
        members.Member("Email", data.Email);
        members.Member("Password", data.Password);
        members.Member("IsVerified", data.IsVerified);
    });
}

PlayFabSigninData JsonForm<PlayFabSigninData>::Read(const JsonValue& json) {
    const JsonObjectReader members(json);
    auto userName = members.Value<std::string>("UserName");
    auto email = members.Value<std::string>("Email");
    auto password = members.Value<std::string>("Password");
    const auto isVerified = members.Value<bool>("IsVerified");
    return {std::move(userName), std::move(email), std::move(password), isVerified};
}

}  // namespace vt::json
