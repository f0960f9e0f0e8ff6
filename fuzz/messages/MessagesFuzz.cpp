// The message records: the account-transfer sign-in data (which comes back from
// the backend), the bug reporter's embeds, and the records behind the
// achievement list and the calendar. Whatever reads writes back to the same
// record; a month sprite has no form to write back with, so it is only read.

#include <cstddef>
#include <cstdint>

#include "data/json/MessageForms.hpp"
#include "data/json/ScreenRecordForms.hpp"
#include "fuzz/Fuzz.hpp"
#include "fuzz/RoundTrip.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vt::fuzz::Start();
    const auto text = vt::fuzz::AsText(data, size);
    vt::fuzz::CheckRoundTrip<vt::PlayFabSigninData>(text, "sign-in data writes back as itself");
    vt::fuzz::CheckRoundTrip<vt::DiscordEmbed>(text, "an embed writes back as itself");
    vt::fuzz::CheckRoundTrip<vt::DiscordEmbedContent>(text, "embed content writes back as itself");
    vt::fuzz::CheckRoundTrip<vt::AchievementItem>(text, "an achievement writes back as itself");
    try {
        (void)vt::json::DecodeText<vt::MonthSpritesData>(text);
    } catch (const vt::json::JsonError&) {
    } catch (const vt::json::JsonUndefinedNameError&) {
    }
    return 0;
}
