// A content bundle's bytes opened in memory and every entry read: damaged
// archives fail as BundleError, never with a crash or an unbounded read.
#include "content/ContentErrors.hpp"
#include "content/ZipBundle.hpp"
#include "fuzz/Fuzz.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vt::fuzz::Start();
    try {
        const vt::content::ZipBundle bundle(std::vector<std::uint8_t>(data, data + size), "fuzz");
        for (const std::string& name : bundle.EntryNames()) {
            try {
                const auto bytes = bundle.Read(name);
                vt::fuzz::Check(!bytes || bytes->size() <= vt::content::ZipBundle::MaxEntrySize,
                                "an entry read is capped");
            } catch (const vt::content::BundleError&) {
                // a damaged entry
            }
        }
        bundle.Read("missing/entry.txt");
    } catch (const vt::content::BundleError&) {
        // no readable zip
    }
    return 0;
}
