/*
 * Feeds JSON texts to Catalog::Parse and checks what survives. Two levels of strictness are pinned
 * down: a text that is no catalog at all throws CatalogError, while a bad bundle or asset inside a
 * good catalog is dropped without an error. The small builders below make valid entries by
 * default, so a case can spoil one value and leave the others good. Lookups by key and label,
 * dependency order and clamped options are covered too.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "content/Catalog.hpp"
#include "content/ContentErrors.hpp"

namespace vt::content {
namespace {

using Json = nlohmann::json;

// 32 lower-case hexadecimal digits, the form a bundle hash must have to be kept.
constexpr const char* GoodHash = "3fa4c1d2e5b6a7980011223344556677";

// The parameters are Json and not strings, so that a case can pass null, a number or a negative
// size where text or a count belongs.
Json Bundle(Json name, Json hash, Json size = 100) {
    // Each inner pair starts with a string, which makes the JSON library build an object here and
    // not an array.
    return {{"id", "vt-content://local/bundles/x.zip"}, {"name", std::move(name)},
            {"hash", std::move(hash)}, {"size", std::move(size)}, {"labels", {"default"}}};
}

Json Asset(Json key, Json entry, std::string bundle = "chapters", std::string kind = "chapter") {
    return {{"key", std::move(key)}, {"kind", kind}, {"bundle", bundle}, {"entry", std::move(entry)}};
}

std::string CatalogText(Json bundles, Json assets = Json::array()) {
    return Json{{"formatVersion", 1}, {"bundles", std::move(bundles)}, {"assets", std::move(assets)}}
        .dump();
}

TEST(CatalogTest, ReadsWhatThePackerWritesAndFindsByKeyAndLabel) {
    const std::string text = R"({"formatVersion":1,"bundles":[
        {"id":"vt-content://local/bundles/base.zip","name":"base","hash":"00000000000000000000000000000001","size":10,"labels":[],"dependencies":[]},
        {"id":"vt-content://local/bundles/chapters.zip","name":"chapters","hash":"3fa4c1d2e5b6a7980011223344556677","size":48213,
         "labels":["default"],"dependencies":["base"],"options":{"retryCount":2,"timeout":120,"redirectLimit":0}}],
      "assets":[{"key":"scenario/01-prologue","kind":"chapter","bundle":"chapters","entry":"scenario/01-prologue.tsv","labels":["story"]}]})";
    const Catalog catalog = Catalog::Parse(text);
    ASSERT_EQ(catalog.Bundles().size(), 2u);
    EXPECT_EQ(catalog.FindBundle("chapters")->Options(), (BundleRequestOptions{2, 120, 0}));
    // "base" carries no options in the text and must answer the defaults.
    EXPECT_EQ(catalog.FindBundle("base")->Options(), BundleRequestOptions{});
    EXPECT_EQ(catalog.FindAsset("scenario/01-prologue")->kind, AssetKind::Chapter);

    const auto byKey = catalog.BundlesFor("scenario/01-prologue");
    ASSERT_EQ(byKey.size(), 2u);
    EXPECT_EQ(byKey[0]->name, "base");  // dependencies first
    EXPECT_EQ(byKey[1]->name, "chapters");
    // "story" stands on the asset alone. It leads to the bundle "chapters", which pulls in "base",
    // hence two.
    EXPECT_EQ(catalog.BundlesFor("story").size(), 2u);  // a label carried by an asset
    // "base" has no labels, so it is found here only as a dependency of "chapters".
    EXPECT_EQ(catalog.BundlesFor("default").size(), 2u);
    EXPECT_TRUE(catalog.BundlesFor("nothing").empty());

    // Compares two written texts, not the input, whose spacing and order of fields need not match
    // what ToText writes.
    EXPECT_EQ(Catalog::Parse(catalog.ToText()).ToText(), catalog.ToText());
}

TEST(CatalogTest, DropsBundlesWithBadNamesHashesOrSizes) {
    // The NUL case gives the length 3 explicitly; a plain literal would end at the NUL and become
    // the good name "a". The path used as a hash is exactly 32 characters long, so a check of the
    // length alone would let it through. The size cap is 256 << 20, or 268435456 bytes, and the
    // case is one byte above it.
    const struct {
        const char* what;
        Json bundle;
    } cases[] = {
        {"a parent path", Bundle("../x", GoodHash)},
        {"a slash", Bundle("a/b", GoodHash)},
        {"a NUL", Bundle(std::string("a\0b", 3), GoodHash)},
        {"an empty name", Bundle("", GoodHash)},
        {"a leading dot", Bundle(".hidden", GoodHash)},
        {"31 digits", Bundle("x", std::string(GoodHash).substr(1))},
        {"33 digits", Bundle("x", std::string(GoodHash) + "0")},
        {"upper case", Bundle("x", "3FA4C1D2E5B6A7980011223344556677")},
        {"a path as hash", Bundle("x", "../../../../../../etc/passwd0000")},
        {"no hash", Bundle("x", nullptr)},
        {"a size over the cap", Bundle("x", GoodHash, (std::uint64_t{256} << 20) + 1)},
        {"a negative size", Bundle("x", GoodHash, -1)},
        {"no size", Bundle("x", GoodHash, nullptr)},
    };
    for (const auto& c : cases) {
        const Catalog catalog = Catalog::Parse(CatalogText(Json::array({c.bundle})));
        EXPECT_TRUE(catalog.Bundles().empty()) << c.what;
    }
}

TEST(CatalogTest, DropsAssetsWithBadKeysEntriesKindsOrBundles) {
    const struct {
        const char* what;
        Json asset;
    } cases[] = {
        {"a parent path in the key", Asset("../x", "x.tsv")},
        {"a parent path in the entry", Asset("x", "a/../../x.tsv")},
        {"an absolute entry", Asset("x", "/etc/passwd")},
        {"a backslash", Asset("x", "a\\b.tsv")},
        {"a NUL", Asset(std::string("a\0b", 3), "x.tsv")},
        {"an empty key", Asset("", "x.tsv")},
        {"a double slash", Asset("a//b", "x.tsv")},
        {"an unknown bundle", Asset("x", "x.tsv", "nowhere")},
        {"an unknown kind", Asset("x", "x.tsv", "chapters", "movie")},
        {"a key that is no text", Asset(7, "x.tsv")},
    };
    for (const auto& c : cases) {
        // The bundle "chapters" is valid and present in each case, so an asset can be dropped only
        // for its own fault, and dropping it must leave the bundle in place.
        const Catalog catalog = Catalog::Parse(
            CatalogText(Json::array({Bundle("chapters", GoodHash)}), Json::array({c.asset})));
        EXPECT_EQ(catalog.Bundles().size(), 1u) << c.what;
        EXPECT_TRUE(catalog.Assets().empty()) << c.what;
    }
}

TEST(CatalogTest, KeepsTheFirstOfTwoEntriesOfOneName) {
    // The duplicates differ in hash or entry, which shows which of the two was kept.
    const Catalog catalog = Catalog::Parse(CatalogText(
        Json::array({Bundle("chapters", GoodHash), Bundle("chapters", "00000000000000000000000000000000")}),
        Json::array({Asset("a", "a.tsv"), Asset("a", "b.tsv")})));
    ASSERT_EQ(catalog.Bundles().size(), 1u);
    EXPECT_EQ(catalog.Bundles()[0].hash, GoodHash);
    ASSERT_EQ(catalog.Assets().size(), 1u);
    EXPECT_EQ(catalog.Assets()[0].entry, "a.tsv");
}

TEST(CatalogTest, ClampsOptionsAndIgnoresDependencyCycles) {
    Json a = Bundle("a", GoodHash);
    // Of these three, "b" stays; the bundle's own name and the parent path are dropped.
    a["dependencies"] = {"b", "a", "../x"};
    // Too large a number is cut to MaxRetryCount, a negative one becomes 0, and a number written
    // as text also gives 0 instead of being read as 3.
    a["options"] = {{"retryCount", 1e9}, {"timeout", -5}, {"redirectLimit", "3"}};
    Json b = Bundle("b", "00000000000000000000000000000000");
    b["dependencies"] = {"a"};
    const Catalog catalog = Catalog::Parse(CatalogText(Json::array({a, b})));
    EXPECT_EQ(catalog.FindBundle("a")->Options(), (BundleRequestOptions{Catalog::MaxRetryCount, 0, 0}));
    EXPECT_EQ(catalog.FindBundle("a")->dependencies, std::vector<std::string>{"b"});
    // "a" needs "b" and "b" needs "a". The walk must end and list both bundles once.
    EXPECT_EQ(catalog.WithDependencies(*catalog.FindBundle("a")).size(), 2u);
}

TEST(CatalogTest, RefusesTextsThatAreNoCatalog) {
    // Besides broken JSON and wrong top-level types, the version must be present, be 1, and be a
    // number: 2 and the text "1" are both refused.
    for (const char* text : {"", "[]", "{", "null", R"({"bundles":[]})", R"({"formatVersion":2})",
                             R"({"formatVersion":"1"})"}) {
        EXPECT_THROW(Catalog::Parse(text), CatalogError) << text;
    }
    EXPECT_THROW(Catalog::Parse(std::string(Catalog::MaxCatalogBytes + 1, ' ')), CatalogError);
}

}  // namespace
}  // namespace vt::content
