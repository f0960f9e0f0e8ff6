// The content catalog as it arrives from the storage: whatever it holds, what
// is kept passes the name checks, and the kept catalog writes back to a text
// that reads as the same catalog.
#include "content/Catalog.hpp"
#include "content/ContentErrors.hpp"
#include "content/ContentNames.hpp"
#include "fuzz/Fuzz.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vt::fuzz::Start();
    const std::string_view text = vt::fuzz::AsText(data, size);
    try {
        const vt::content::Catalog catalog = vt::content::Catalog::Parse(text);
        for (const vt::content::BundleEntry& bundle : catalog.Bundles()) {
            vt::fuzz::Check(vt::content::IsValidHash(bundle.hash), "a kept bundle has a valid hash");
            vt::fuzz::Check(vt::content::IsValidBundleName(bundle.name), "a kept bundle has a valid name");
            vt::fuzz::Check(bundle.size <= vt::content::Catalog::MaxBundleSize, "a kept bundle is capped");
            catalog.WithDependencies(bundle);
        }
        for (const vt::content::AssetEntry& asset : catalog.Assets()) {
            vt::fuzz::Check(vt::content::IsValidEntryName(asset.key), "a kept asset has a valid key");
            vt::fuzz::Check(catalog.FindBundle(asset.bundle) != nullptr, "a kept asset has its bundle");
            catalog.BundlesFor(asset.key);
        }
        catalog.BundlesFor("default");
        const std::string written = catalog.ToText();
        vt::fuzz::Check(vt::content::Catalog::Parse(written).ToText() == written,
                        "the catalog writes back to itself");
    } catch (const vt::content::CatalogError&) {
        // no catalog at all
    }
    return 0;
}
