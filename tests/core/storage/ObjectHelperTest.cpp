/*
 * Pins down how records become JSON text and are read back. A record lists its members once in
 * Fields, and a visitor passed to it does the writing, the reading, or the access to one member by
 * name. The outcome for a zero, absent or null value depends on the reading mode, and clones
 * inherit those rules because they are a write followed by a read. Further tests cover dates,
 * enumeration names and lists of polymorphic records, whose classes must be registered before use.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "core/GVConsts.h"
#include "core/storage/ObjectHelper.h"

namespace {

// Constructor values that differ from the zero of each type, to tell the reading rules apart.
struct Sample {
    bool Flag = true;
    int Count = 7;
    int64_t Ticks = 9;
    float Factor = 0.5f;
    std::string Name = "ctor";
    DateTime When = DateTime::FromCivil(2020, 1, 2, 3, 4, 5, 0, DateTime::Kind::Utc);
    std::optional<int> Dice = 3;
    GVConsts::HeroesTypes Hero = GVConsts::HeroesTypes::dwarf;
    std::vector<int> Numbers{1, 2};
    std::shared_ptr<Sample> Child;
    int Hidden = 5;

    template <class V>
    void Fields(V& v) {
        v("f", Flag);
        v("c", Count);
        v("t", Ticks);
        v("x", Factor);
        v("n", Name);
        v("w", When);
        v("d", Dice);
        v("h", Hero);
        v("l", Numbers);
        // A record may hold its own type through a pointer. The null default ends the recursion,
        // since no new Sample creates a child.
        v("ch", Child);
        // NotSaved members are passed over by the ordinary copy but taken by MultiObjectHelper,
        // and can be reached by name.
        v.NotSaved("Hidden", Hidden);
        // A derived value is written and can be read by name, but has nowhere to be stored, so a
        // value for it in the text is ignored.
        v.Property("p", [&] { return Count * 2; });
    }
};

using Mode = JsonVisitor::Mode;

// The mode is chosen by the entry point: the stream overload reads as ReadStream, while the text
// overload takes a flag that tells ReadTextDefaults from ReadText.
std::shared_ptr<Sample> Read(const std::string& text, Mode mode) {
    if (mode == Mode::ReadStream) {
        std::istringstream stream(text);
        return ObjectHelper<Sample>::JSonDeserialize(stream);
    }
    return ObjectHelper<Sample>::JSonDeserialize(text, mode == Mode::ReadTextDefaults);
}

struct ReadCase {
    const char* text;
    Mode mode;
    bool flag;
    int count;
    const char* name;
    // The constructor's date lies in 2020, so false means that it was kept and true that the zero
    // date replaced it.
    bool whenIsMin;
    std::optional<int> dice;
};

TEST(ObjectHelperTest, ReadingRulesByModeAndValue) {
    // ReadText skips a zero flag, number or date, so "c":0 leaves 7, yet it takes an empty string
    // and an optional 0. ReadTextDefaults takes zeros and also clears absent members, so "{}"
    // gives a Count of 0, but an explicit null keeps the constructor's value. ReadStream takes
    // zeros, keeps absent members and clears on null.
    const ReadCase cases[] = {
        // zero values in the text
        {R"({"f":false,"c":0,"n":"","w":"0001-01-01T00:00:00.0000000","d":0})", Mode::ReadText, true, 7, "", false, 0},
        {R"({"f":false,"c":0,"n":"","w":"0001-01-01T00:00:00.0000000","d":0})", Mode::ReadTextDefaults, false, 0, "", true, 0},
        {R"({"f":false,"c":0,"n":"","w":"0001-01-01T00:00:00.0000000","d":0})", Mode::ReadStream, false, 0, "", true, 0},
        // non-zero values
        {R"({"f":true,"c":4,"n":"x","d":6})", Mode::ReadText, true, 4, "x", false, 6},
        {R"({"f":true,"c":4,"n":"x","d":6})", Mode::ReadTextDefaults, true, 4, "x", true, 6},
        {R"({"f":true,"c":4,"n":"x","d":6})", Mode::ReadStream, true, 4, "x", false, 6},
        // absent members
        {"{}", Mode::ReadText, true, 7, "ctor", false, 3},
        {"{}", Mode::ReadTextDefaults, false, 0, "", true, std::nullopt},
        {"{}", Mode::ReadStream, true, 7, "ctor", false, 3},
        // nulls
        {R"({"n":null,"d":null,"w":null})", Mode::ReadText, true, 7, "ctor", false, 3},
        {R"({"n":null,"d":null,"w":null})", Mode::ReadTextDefaults, false, 0, "ctor", false, 3},
        {R"({"n":null,"d":null,"w":null})", Mode::ReadStream, true, 7, "", true, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " mode " + std::to_string(static_cast<int>(c.mode)));
        const auto sample = Read(c.text, c.mode);
        ASSERT_TRUE(sample);
        EXPECT_EQ(sample->Flag, c.flag);
        EXPECT_EQ(sample->Count, c.count);
        EXPECT_EQ(sample->Name, c.name);
        EXPECT_EQ(sample->When.IsMinValue(), c.whenIsMin);
        EXPECT_EQ(sample->Dice, c.dice);
    }
}

// An empty string is no null: it is written as "" and comes back empty, not as the constructor's text.
TEST(ObjectHelperTest, WritingLeavesOutNullsAndNotSavedMembersAndKeepsEmptyStrings) {
    Sample sample;
    sample.Name.clear();
    sample.Dice.reset();
    // The null Child is left out as "ch", just as the emptied Dice is as "d". The derived "p" is 7
    // * 2 = 14, and the date ends in Z because its kind is Utc.
    EXPECT_EQ(ObjectHelper<Sample>::JSonSerialize(sample),
              R"({"f":true,"c":7,"t":9,"x":0.5,"n":"","w":"2020-01-02T03:04:05.0000000Z","h":"dwarf","l":[1,2],"p":14})");
    EXPECT_EQ(ObjectHelper<Sample>::JSonClone(sample)->Name, "");
}

// The full copy writes every member, those not saved and those at their zero included, and reads them back.
TEST(ObjectHelperTest, TheFullCopyTakesTheMembersNotSavedToo) {
    Sample sample;
    sample.Flag = false;
    sample.Hidden = 99;
    sample.Child = std::make_shared<Sample>();
    // The nested value shows that the full copy applies its rule to child records too, not just to
    // the outermost one.
    sample.Child->Hidden = 42;
    const std::string full = MultiObjectHelper<Sample>::JSonSerialize(sample);
    EXPECT_NE(full.find(R"("f":false)"), std::string::npos) << full;
    EXPECT_NE(full.find(R"("Hidden":99)"), std::string::npos) << full;
    EXPECT_EQ(ObjectHelper<Sample>::JSonSerialize(sample).find("Hidden"), std::string::npos);
    const auto copy = MultiObjectHelper<Sample>::JSonClone(sample);
    EXPECT_EQ(copy->Hidden, 99);
    ASSERT_TRUE(copy->Child);
    EXPECT_EQ(copy->Child->Hidden, 42);
    EXPECT_TRUE(copy->Flag) << "a false in the text is skipped on reading, as the saved copy does";
    // The ordinary clone never writes Hidden, so the 5 comes from the constructor of the new
    // record.
    EXPECT_EQ(ObjectHelper<Sample>::JSonClone(sample)->Hidden, 5);
}

// A member is set and read by its name: saved keys and members not saved alike; a derived value reads but does
// not set; an unknown name or a null record changes nothing and reads as null.
TEST(ObjectHelperTest, MembersAreSetAndReadByName) {
    using Json = ObjectHelper<Sample>::Json;
    Sample sample;
    ObjectHelper<Sample>::SetObjectProperty(&sample, "c", 12);
    ObjectHelper<Sample>::SetObjectProperty(&sample, "Hidden", 8);
    // An enumeration is set by its name, as it stands in the text of a record.
    ObjectHelper<Sample>::SetObjectProperty(&sample, "h", "wizard");
    ObjectHelper<Sample>::SetObjectProperty(&sample, "p", 1);
    ObjectHelper<Sample>::SetObjectProperty(&sample, "nothing", 1);
    ObjectHelper<Sample>::SetObjectProperty(nullptr, "c", 1);
    EXPECT_EQ(sample.Count, 12);
    EXPECT_EQ(sample.Hidden, 8);
    EXPECT_EQ(sample.Hero, GVConsts::HeroesTypes::wizard);
    EXPECT_EQ(ObjectHelper<Sample>::GetObjectProperty(&sample, "c"), Json(12));
    EXPECT_EQ(ObjectHelper<Sample>::GetObjectProperty(&sample, "Hidden"), Json(8));
    // Computed at the time of the call from the new Count, 12 * 2 = 24; the earlier attempt to set
    // "p" to 1 left no trace.
    EXPECT_EQ(ObjectHelper<Sample>::GetObjectProperty(&sample, "p"), Json(24));
    EXPECT_TRUE(ObjectHelper<Sample>::GetObjectProperty(&sample, "nothing").is_null());
    EXPECT_TRUE(ObjectHelper<Sample>::GetObjectProperty(nullptr, "c").is_null());
    // A known name with a value of the wrong type throws, whereas an unknown name is passed over
    // in silence.
    EXPECT_THROW(ObjectHelper<Sample>::SetObjectProperty(&sample, "c", "twelve"), RecordError);
}

TEST(ObjectHelperTest, CloneKeepsOnlySavedNonZeroMembers) {
    Sample source;
    source.Flag = false;  // zero in the text: the clone gets the constructor's true back
    source.Count = 11;
    source.Hidden = 99;   // not saved
    source.Child = std::make_shared<Sample>();
    source.Child->Name = "child";
    const auto clone = ObjectHelper<Sample>::JSonClone(source);
    EXPECT_TRUE(clone->Flag);
    EXPECT_EQ(clone->Count, 11);
    EXPECT_EQ(clone->Hidden, 5);
    ASSERT_TRUE(clone->Child);
    // The child is a new object, so changing the clone later does not reach into the source.
    EXPECT_NE(clone->Child, source.Child);
    EXPECT_EQ(clone->Child->Name, "child");
    // Cloning a null pointer gives null, not a record with default values.
    EXPECT_EQ(ObjectHelper<Sample>::JSonClone(std::shared_ptr<Sample>()), nullptr);
}

TEST(ObjectHelperTest, BadTextFailsTheLoad) {
    // 4294967296 is 2^32 and would become 0 if cut to 32 bits. ReadText would then skip it as a
    // zero, so the range has to be checked before narrowing. The empty text fails too, unlike the
    // text "null", which is a valid null record.
    const char* bad[] = {
        R"({"h":"Dwarf"})",          // enumeration names are case-sensitive
        R"({"h":"elf"})",            // unknown member
        R"({"h":1})",                // a number is no enumeration name
        R"({"c":"7"})",              // wrong value type
        R"({"c":4294967296})",       // out of range
        R"({"w":"yesterday"})",      // malformed date
        R"({"l":{}})",               // object for a list
        R"({"f":true)",              // malformed JSON
        "[1]",                       // not an object
        "",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        EXPECT_THROW(ObjectHelper<Sample>::JSonDeserialize(text), RecordError);
        // Filling in defaults must not hide an error: what fails in one text mode fails in the
        // other.
        EXPECT_THROW(ObjectHelper<Sample>::JSonDeserialize(text, true), RecordError);
    }
}

TEST(ObjectHelperTest, NullTextIsANullRecordAndUnknownMembersAreIgnored) {
    EXPECT_EQ(ObjectHelper<Sample>::JSonDeserialize("null"), nullptr);
    const auto sample = ObjectHelper<Sample>::JSonDeserialize(R"({"zz":1,"p":100,"c":3})");
    EXPECT_EQ(sample->Count, 3);  // "p" is a written property, never read
}

TEST(ObjectHelperTest, DatesRoundTripWithFractionAndZone) {
    // The samples cover a zone ahead of UTC, UTC itself, a zone behind it with a half hour, and no
    // zone at all. Seven digits are written even when the fraction is zero.
    const std::string texts[] = {"2026-12-30T05:53:45.1234567+01:00", "1999-02-28T23:59:59.0000001Z",
                                 "2001-07-04T12:00:00.5000000-05:30", "0001-01-01T00:00:00.0000000"};
    for (const auto& text : texts) {
        const auto parsed = DateTime::Parse(text);
        ASSERT_TRUE(parsed) << text;
        EXPECT_EQ(parsed->ToIsoString(), text);
    }
    // A shorter fraction is accepted and filled up on the right, so .12 means 1200000 units and
    // not 12.
    EXPECT_EQ(DateTime::Parse("2026-12-30T05:53:45.12Z")->ToIsoString(), "2026-12-30T05:53:45.1200000Z");
    // A day the month does not have is refused rather than carried over into March.
    EXPECT_FALSE(DateTime::Parse("2026-02-30T00:00:00"));
    EXPECT_EQ(DateTime::Parse(DateTime::Now().ToIsoString())->GetKind(), DateTime::Kind::Local);
}

// Goes from member to name and back, first directly and then through JSON. Two members sharing a
// name would fail here, because a lookup by name can give back just one of them.
template <class E>
void ExpectEveryMemberRoundTrips() {
    for (const E member : EnumMembers<E>()) {
        const std::string_view name = EnumToName(member);
        EXPECT_EQ(EnumFromName<E>(name), member) << name;
        const auto json = JsonVisitor::ToJson(member);
        E back{};
        JsonVisitor::FromJson(json, back, JsonVisitor::Mode::ReadText);
        EXPECT_EQ(back, member) << name;
    }
}

TEST(ObjectHelperTest, EveryEnumerationMemberRoundTrips) {
    ExpectEveryMemberRoundTrips<GVConsts::EnemiesTypes>();
    ExpectEveryMemberRoundTrips<GVConsts::SpellCardTypes>();
    ExpectEveryMemberRoundTrips<GVConsts::EquipCardTypes>();
    ExpectEveryMemberRoundTrips<GVConsts::LevelItemTypes>();
    ExpectEveryMemberRoundTrips<GVConsts::ItemCardTypes>();
    ExpectEveryMemberRoundTrips<GVConsts::SpellCategories>();
    ExpectEveryMemberRoundTrips<GVConsts::LevelLightTypes>();
    // Spot checks of numbers that stored files and comparisons rely on.
    EXPECT_EQ(EnumToName(GVConsts::EnemiesTypes::transf_lizard), "transf_lizard");
    // Inserting a member ahead of these shifts their numbers, which this check brings to light.
    EXPECT_EQ(static_cast<int>(GVConsts::EquipCardTypes::EnemyArmor), 48);
    EXPECT_EQ(static_cast<int>(GVConsts::SpellCardTypes::Chaos7), 36);
    // The name in the files is the member's exact spelling, so renaming a member changes which
    // texts can be read.
    EXPECT_EQ(EnumToName(GVConsts::LevelLightTypes::Directonal), "Directonal");
    // A number without a member has no name to write, so it throws rather than putting an
    // unreadable value into a file.
    EXPECT_THROW(EnumToName(static_cast<GVConsts::HeroesTypes>(8)), RecordError);
}

// Test-only polymorphic records.
struct Shape : PolymorphicRecord {
    std::string Label;
    // A virtual function cannot be a template, so polymorphic records take the concrete
    // JsonVisitor where plain records accept any visitor type.
    void Fields(JsonVisitor& v) override { v("Label", Label); }
};
struct Circle : Shape {
    int Radius = 0;
    void Fields(JsonVisitor& v) override {
        // The base members go first, which puts "Label" ahead of "Radius" in the text. Without
        // this call a Circle would lose its label.
        Shape::Fields(v);
        v("Radius", Radius);
    }
};
// Left out of the registration on purpose, to show what writing such a class does.
struct NotRegistered : Shape {};
struct Drawing {
    std::vector<std::shared_ptr<Shape>> Shapes;
    template <class V>
    void Fields(V& v) {
        v("Shapes", Shapes);
    }
};
// Initialising this constant performs the registration before the tests run. Because of the &&,
// Circle is registered only if Shape succeeded, and the test asserts the combined result first.
const bool kShapeTypes = RecordTypes::Register<Shape>("Shape") && RecordTypes::Register<Circle>("Circle");

TEST(ObjectHelperTest, DerivedRecordInABaseListKeepsItsClass) {
    ASSERT_TRUE(kShapeTypes);
    Drawing drawing;
    drawing.Shapes.push_back(std::make_shared<Shape>());
    auto circle = std::make_shared<Circle>();
    circle->Label = "c";
    circle->Radius = 4;
    drawing.Shapes.push_back(circle);
    drawing.Shapes.push_back(nullptr);

    const std::string text = ObjectHelper<Drawing>::JSonSerialize(drawing);
    // "$type" is written only where the object's class differs from the list's element type: the
    // plain Shape goes without it, the Circle carries it. A null entry keeps its place as null, so
    // positions survive.
    EXPECT_EQ(text, R"({"Shapes":[{"Label":""},{"$type":"Circle","Label":"c","Radius":4},null]})");
    for (bool setDefaults : {false, true}) {
        const auto back = ObjectHelper<Drawing>::JSonDeserialize(text, setDefaults);
        ASSERT_EQ(back->Shapes.size(), 3u);
        const Shape& first = *back->Shapes[0];
        // typeid on a reference to a polymorphic object gives its actual class, so this proves an
        // exact Shape and not something derived from it.
        EXPECT_EQ(typeid(first), typeid(Shape));
        const auto* readCircle = dynamic_cast<Circle*>(back->Shapes[1].get());
        ASSERT_NE(readCircle, nullptr);
        EXPECT_EQ(readCircle->Radius, 4);
        EXPECT_EQ(back->Shapes[2], nullptr);
    }
    // An unknown "$type" fails the load; reading it as a plain Shape would silently drop the
    // members of the real class.
    EXPECT_THROW(ObjectHelper<Drawing>::JSonDeserialize(R"({"Shapes":[{"$type":"Square"}]})"), RecordError);

    drawing.Shapes = {std::make_shared<NotRegistered>()};
    // The error comes on writing, while the object still exists, rather than later from a text
    // that names no known class.
    EXPECT_THROW(ObjectHelper<Drawing>::JSonSerialize(drawing), RecordError);
}

} // namespace
