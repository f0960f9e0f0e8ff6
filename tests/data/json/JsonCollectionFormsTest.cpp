/*
 * Checks how containers map to JSON: lists become arrays, maps become objects and an empty
 * optional becomes null. Elements, keys and values follow the rules of their own type, so an error
 * inside one of them makes the whole read fail. Since object keys must be strings, integer keys
 * are written as decimal texts and enumeration keys as member names. Reading null gives an empty
 * list, map or optional.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/json/Json.hpp"
#include "data/json/JsonCollectionForms.hpp"
#include "domain/Enumerations.hpp"
#include "domain/EventKey.hpp"

namespace vt::json {
namespace {

TEST(JsonCollectionForms, ListsAreArraysInListOrder) {
    // The second inner list is empty and must stay an entry of its own, as its position in the
    // outer list would otherwise be lost.
    const std::vector<std::vector<EventKey>> days = {{EventKey::G_OPENING, EventKey::D_CHUSAN}, {}};
    const std::string text = R"([["G_OPENING","D_CHUSAN"],[]])";
    EXPECT_EQ(EncodeText(days), text);
    EXPECT_EQ(DecodeText<std::vector<std::vector<EventKey>>>(text), days);
    EXPECT_EQ(EncodeText(std::vector<float>{0.1f, 1}), "[0.1,1]");
    EXPECT_TRUE(DecodeText<std::vector<std::string>>("null").empty());
    EXPECT_THROW(DecodeText<std::vector<std::string>>("{}"), JsonParseError);
}

TEST(JsonCollectionForms, IntegerKeysAreDecimalTextsInNumberOrder) {
    std::map<std::int32_t, Language> months;
    // The months go in backwards, yet the map sorts them by number. The text must therefore put
    // "10" after "9", where sorting by text would put it right after "1".
    for (std::int32_t month = 11; month >= 0; --month) {
        months[month] = month % 2 == 0 ? Language::Japanese : Language::English;
    }
    const std::string text =
        R"({"0":"Japanese","1":"English","2":"Japanese","3":"English","4":"Japanese",)"
        R"("5":"English","6":"Japanese","7":"English","8":"Japanese","9":"English",)"
        R"("10":"Japanese","11":"English"})";
    EXPECT_EQ(EncodeText(months), text);
    EXPECT_EQ((DecodeText<std::map<std::int32_t, Language>>(text)), months);
    // The key may be negative, and the value 0 is read as Japanese by its number.
    EXPECT_EQ((DecodeText<std::map<std::int32_t, Language>>(R"({"-3":0})")),
              (std::map<std::int32_t, Language>{{-3, Language::Japanese}}));
    // Keys obey the same limits as 32-bit integer values: no fraction, and 5000000000 is out of
    // range.
    for (const char* bad : {R"({"x":"English"})", R"({"1.5":"English"})", R"({"":"English"})",
                            R"({"5000000000":"English"})"}) {
        EXPECT_THROW((DecodeText<std::map<std::int32_t, Language>>(bad)), JsonParseError) << bad;
    }
}

TEST(JsonCollectionForms, EnumerationKeysAreMemberNames) {
    using Rooms = std::map<CharacterEnum, SceneName>;
    const Rooms rooms = {{CharacterEnum::Daikoku, SceneName::Deck},
                         {CharacterEnum::Jurojin, SceneName::Common}};
    EXPECT_EQ(EncodeText(rooms), R"({"Daikoku":"Deck","Jurojin":"Common"})");
    // The key "1" is the number of Daikoku, so keys accept decimal texts just as values do. The
    // order in the text is free because the map sorts its entries.
    EXPECT_EQ(DecodeText<Rooms>(R"({"Jurojin":"Common","1":"Deck"})"), rooms);
    EXPECT_TRUE(DecodeText<Rooms>("null").empty());
    try {
        // The first entry is good, but one undefined key is enough to refuse the map; it is not
        // skipped.
        DecodeText<Rooms>(R"({"Daikoku":"Deck","Okuni":"Deck"})");
        ADD_FAILURE() << "an undefined key was read";
    } catch (const JsonUndefinedNameError& error) {
        EXPECT_STREQ(error.what(), "Requested value 'Okuni' was not found.");
    }
    // A null value is not treated as a missing entry, as the value type is a plain enumeration and
    // not an optional.
    EXPECT_THROW(DecodeText<Rooms>(R"({"Daikoku":null})"), JsonEnumTokenError);
}

TEST(JsonCollectionForms, StringMapsKeepTheirKeys) {
    // The value "[]" is a string that happens to hold JSON; it must come back as that string and
    // not as an array. The quote in the second key has to be escaped.
    const std::map<std::string, std::string> tables = {{"EndingInfo", "[]"}, {"a\"b", "\n"}};
    const std::string text = EncodeText(tables);
    EXPECT_EQ(text, R"({"EndingInfo":"[]","a\"b":"\n"})");
    EXPECT_EQ((DecodeText<std::map<std::string, std::string>>(text)), tables);
}

TEST(JsonCollectionForms, OptionalValuesAreNullWhenEmpty) {
    EXPECT_EQ(EncodeText(std::optional<SceneName>{}), "null");
    EXPECT_EQ(EncodeText(std::optional<SceneName>{SceneName::Deck}), "\"Deck\"");
    // The optional takes the null itself; a plain SceneName would throw JsonEnumTokenError here.
    EXPECT_EQ(DecodeText<std::optional<SceneName>>("null"), std::nullopt);
    EXPECT_EQ(DecodeText<std::optional<SceneName>>("\"Deck\""), SceneName::Deck);
    EXPECT_THROW(DecodeText<std::optional<SceneName>>("\"deck\""), JsonUndefinedNameError);
}

TEST(JsonCollectionForms, AParseErrorNamesWhereItHappened) {
    try {
        DecodeText<std::map<std::string, std::vector<std::int32_t>>>(R"({"a":[1,2],"b":[3,4.5]})");
        ADD_FAILURE() << "4.5 was read";
    } catch (const JsonParseError& error) {
        // The message gives the path from the outside in: the map key b, then index 1 counted from
        // zero, which is 4.5 in [3,4.5].
        EXPECT_STREQ(error.what(), "b: [1]: Expected a 32-bit integer, found 4.5.");
    }
}

}  // namespace
}  // namespace vt::json
