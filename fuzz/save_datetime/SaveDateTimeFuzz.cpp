// The save time text of a slot ("yyyy-MM-dd HH:mm:ss"), which comes from a file
// or from the cloud copy: any text either names no time or names one that the
// save record writes back as the very same text.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "domain/SaveData.hpp"
#include "fuzz/Fuzz.hpp"
#include "usecases/ports/PortTypes.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vt::fuzz::Start();
    const std::string_view text = vt::fuzz::AsText(data, size);
    const std::optional<vt::LocalDateTime> time = vt::ParseSaveDateTime(text);
    if (time) {
        vt::fuzz::Check(vt::SaveData::FormatDateTime(vt::ToTm(*time)) == text,
                        "a save time writes back as its own text");
    }
    return 0;
}
