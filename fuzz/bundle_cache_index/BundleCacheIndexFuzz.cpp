// The bundle cache's index as the device keeps it: only records with a valid
// hash are kept, and the kept index writes back to a text that reads the same.
#include "content/CacheIndex.hpp"
#include "content/ContentErrors.hpp"
#include "content/ContentNames.hpp"
#include "fuzz/Fuzz.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vt::fuzz::Start();
    const std::string_view text = vt::fuzz::AsText(data, size);
    try {
        const vt::content::CacheIndex index = vt::content::CacheIndex::Parse(text);
        for (const auto& [hash, record] : index.records) {
            vt::fuzz::Check(vt::content::IsValidHash(hash), "a kept record has a valid hash");
        }
        const std::string written = index.ToText();
        vt::fuzz::Check(vt::content::CacheIndex::Parse(written).records == index.records,
                        "the index writes back to itself");
    } catch (const vt::content::CatalogError&) {
        // no index at all
    }
    return 0;
}
