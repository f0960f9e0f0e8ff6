// The three ways a record is read, shown on small records of this test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/json/Json.hpp"
#include "domain/Enumerations.hpp"

namespace vt::json {
namespace {

// A record of reference kind read as fresh record then present members.
struct Slot {
    // The defaults differ from what an empty or null member would give, so a test can tell a
    // member left alone from one that was read as empty.
    std::string Name = "fresh";
    std::int32_t Month = 4;
    SceneName Room = SceneName::Daily;
    std::vector<std::string> Notes = {"note"};

    // Compares every member, so the tests also notice a change to a member they did not mean to
    // touch.
    friend bool operator==(const Slot&, const Slot&) = default;
};

// A value type read by its constructor, which normalises the month.
class Day {
public:
    Day() = default;
    // The remainder is taken twice because it can be negative in C++: -1 gives -1, then 11 after
    // adding 12. 13 gives 1, then 13, and the second remainder brings it back to 1.
    explicit Day(std::int32_t month) : _month(((month % 12) + 12) % 12) {}
    std::int32_t Month() const { return _month; }

private:
    std::int32_t _month = 0;
};

// A record read by constructor then present members: the constructor takes the
// name and starts the list empty; a present list replaces it.
class Profile {
public:
    Profile() = default;
    // The entry "constructed" shows that this constructor ran; the default constructor leaves the
    // list empty.
    explicit Profile(std::string name) : Name(std::move(name)), Friends({"constructed"}) {}
    std::string Name;
    std::vector<std::string> Friends;
};

}  // namespace

// The unnamed namespace is closed before this point because a specialization cannot be declared
// inside it for a template of the enclosing namespace. The specializations also have to come
// before the tests that use them.
template <>
struct JsonForm<Slot> {
    static void Write(JsonWriter& writer, const Slot& slot) {
        WriteObject(writer, [&](JsonObjectWriter& members) {
            // The order of these calls is the order of the members in the text.
            members.Member("Name", slot.Name);
            members.Member("Month", slot.Month);
            members.Member("Room", slot.Room);
            members.Member("Notes", slot.Notes);
        });
    }
    static Slot Read(const JsonValue& json) {
        Slot slot;
        // A null gives the fresh record and must be handled before the object reader, which needs
        // an object.
        if (json.IsNull()) {
            return slot;
        }
        const JsonObjectReader members(json);
        // Assign writes only when the key is present, so an absent member keeps its default. The
        // calls look members up by name, so their order need not match the text.
        members.Assign("Name", slot.Name);
        members.Assign("Month", slot.Month);
        members.Assign("Room", slot.Room);
        members.Assign("Notes", slot.Notes);
        return slot;
    }
};

template <>
struct JsonForm<Day> {
    static void Write(JsonWriter& writer, const Day& day) {
        WriteObject(writer,
                    [&](JsonObjectWriter& members) { members.Member("Month", day.Month()); });
    }
    static Day Read(const JsonValue& json) {
        // There is no branch for null as in the other two records, so null ends in
        // JsonValueTypeNullError.
        const JsonObjectReader members(json);
        // An absent month counts as 0 here, and the constructor then brings whatever was read into
        // 0 to 11.
        return Day(members.Value<std::int32_t>("Month"));
    }
};

template <>
struct JsonForm<Profile> {
    static void Write(JsonWriter& writer, const Profile& profile) {
        WriteObject(writer, [&](JsonObjectWriter& members) {
            members.Member("Name", profile.Name);
            members.Member("Friends", profile.Friends);
        });
    }
    static Profile Read(const JsonValue& json) {
        // Null returns a default profile without calling the constructor that takes a name, so
        // Friends is empty and does not hold its entry.
        if (json.IsNull()) {
            return {};
        }
        const JsonObjectReader members(json);
        // The name has to be read first because the constructor needs it. Friends is assigned
        // afterwards, so that a present list replaces what the constructor put there.
        Profile profile(members.Value<std::string>("Name"));
        members.Assign("Friends", profile.Friends);
        return profile;
    }
};

namespace {

TEST(JsonRecordReading, WritesMembersInDeclarationOrderWithoutBlanks) {
    EXPECT_EQ(EncodeText(Slot{}), R"({"Name":"fresh","Month":4,"Room":"Daily","Notes":["note"]})");
}

TEST(JsonRecordReading, AbsentMembersKeepTheFreshValues) {
    Slot expected;
    expected.Month = 3;
    EXPECT_EQ(DecodeText<Slot>(R"({"Month":3})"), expected);
    EXPECT_EQ(DecodeText<Slot>("{}"), Slot{});
    EXPECT_EQ(DecodeText<Slot>("null"), Slot{});
}

TEST(JsonRecordReading, MembersMayComeInAnyOrderAndUnknownOnesAreSkipped) {
    Slot expected;
    expected.Name = "b";
    expected.Room = SceneName::Deck;
    expected.Notes = {};
    // The Room nested in Extra must not reach the outer record. Keys are compared with case, so
    // the lower-case name is just another unknown member, and the second Name wins over the first.
    const char* text =
        R"({"Notes":[],"Extra":{"deep":[1,{"Room":"Event"},[[]]],"x":null},"Room":"Deck",)"
        R"("name":"lower case is another key","Name":"a","Name":"b"})";
    EXPECT_EQ(DecodeText<Slot>(text), expected);
}

TEST(JsonRecordReading, AKeyGivenTwiceCountsWithItsLaterValueOnly) {
    Slot expected;
    expected.Month = 5;
    expected.Room = SceneName::Deck;
    // The earlier values are never read: not the text for a number, nor the
    // member the build lacks.
    EXPECT_EQ(DecodeText<Slot>(R"({"Month":"x","Room":"Nowhere","Month":5,"Room":"Deck"})"),
              expected);
    // The reverse order fails, because now the later value is the text, and the good earlier one
    // is no fallback.
    EXPECT_THROW(DecodeText<Slot>(R"({"Month":5,"Month":"x"})"), JsonParseError);
}

TEST(JsonRecordReading, SkippedMembersMustStillBeJson) {
    // A member the record does not know is skipped, but its value must still follow the grammar,
    // even though Month could be read without it.
    for (const char* text : {R"({"Extra":[1,,2],"Month":3})", R"({"Extra":tru,"Month":3})",
                             R"({"Extra":{"a" 1},"Month":3})", R"({"Extra":01,"Month":3})",
                             R"({"Extra":"\x","Month":3})"}) {
        EXPECT_THROW(DecodeText<Slot>(text), JsonParseError) << text;
    }
}

TEST(JsonRecordReading, APresentNullEmptiesAStringOrList) {
    Slot expected;
    // A present null is not the same as an absent member: it replaces "fresh" with an empty string
    // and clears the list.
    expected.Name = "";
    expected.Notes = {};
    EXPECT_EQ(DecodeText<Slot>(R"({"Name":null,"Notes":null})"), expected);
}

TEST(JsonRecordReading, WrongKindsAreParseErrorsNamingTheMember) {
    struct Case {
        const char* text;
        const char* message;
    };
    // The member name comes first, then the index inside a list, as in "Notes: [0]:". An error in
    // the outermost value has no such prefix.
    const Case cases[] = {
        {R"({"Month":"3"})", "Month: Expected a 32-bit integer, found a string."},
        {R"({"Month":null})", "Month: Expected a 32-bit integer, found null."},
        {R"({"Notes":"a"})", "Notes: Expected an array, found a string."},
        {R"({"Notes":[1]})", "Notes: [0]: Expected a string, found 1."},
        {R"([])", "Expected an object, found an array."},
    };
    for (const auto& c : cases) {
        try {
            DecodeText<Slot>(c.text);
            ADD_FAILURE() << c.text << " was read";
        } catch (const JsonParseError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
    // An enumeration member reports null with its own error type, unlike the integer member above.
    EXPECT_THROW(DecodeText<Slot>(R"({"Room":null})"), JsonEnumTokenError);
}

TEST(JsonRecordReading, AValueTypeIsBuiltByItsConstructor) {
    // 13 passes through the constructor and comes out as 1, which shows that the month is not
    // stored directly.
    EXPECT_EQ(DecodeText<Day>(R"({"Month":13})").Month(), 1);
    EXPECT_EQ(DecodeText<Day>("{}").Month(), 0);
    EXPECT_THROW(DecodeText<Day>("null"), JsonValueTypeNullError);
    EXPECT_EQ(EncodeText(std::vector<Day>{Day(1), Day(14)}), R"([{"Month":1},{"Month":2}])");
    // One null element makes the whole list fail; it is not replaced by a default day.
    EXPECT_THROW(DecodeText<std::vector<Day>>(R"([{"Month":1},null])"), JsonValueTypeNullError);
}

TEST(JsonRecordReading, PresentMembersOverwriteWhatTheConstructorDid) {
    EXPECT_EQ(DecodeText<Profile>(R"({"Name":"a"})").Friends,
              std::vector<std::string>{"constructed"});
    // Friends stands before Name in the text, yet the constructor still runs first and the list
    // read from the text wins.
    EXPECT_EQ(DecodeText<Profile>(R"({"Friends":["b"],"Name":"a"})").Friends,
              std::vector<std::string>{"b"});
    // A present null also replaces the constructor's entry and leaves the list empty, whereas
    // leaving the key out keeps it.
    EXPECT_TRUE(DecodeText<Profile>(R"({"Friends":null})").Friends.empty());
    EXPECT_EQ(DecodeText<Profile>(R"({})").Name, "");
}

}  // namespace
}  // namespace vt::json
