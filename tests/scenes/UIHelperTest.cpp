/*
 * Tests the stateless UI helpers and the icon lookups, mostly with tables of inputs and expected
 * results. The helpers turn text into colours, lights into level light types and dates into text
 * of the current culture. The lookup test runs two databases over the same items and listens to
 * the log, because there a failure shows both as a null result and as an error line.
 */
#include <gtest/gtest.h>

#include "core/lang/CultureContext.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene3d/Light.h"
#include "scenes/IconDatabase.h"
#include "scenes/UIHelper.h"

namespace {

TEST(UIHelper, ParseColor) {
    // The prefixes "#" and "0x" may come alone, together or not at all. Six digits give alpha 1,
    // eight carry it last (80 hex is 128, so 128 / 255), and text that is not hexadecimal gives
    // opaque black.
    const struct {
        const char* text;
        glm::vec4 expected;
    } cases[] = {
        {"#FF8000", {1.0f, 128 / 255.0f, 0.0f, 1.0f}},
        {"0x00FF00", {0.0f, 1.0f, 0.0f, 1.0f}},
        {"#0x0000FF", {0.0f, 0.0f, 1.0f, 1.0f}},
        {"FFFFFF80", {1.0f, 1.0f, 1.0f, 128 / 255.0f}},
        {"#ZZ", {0.0f, 0.0f, 0.0f, 1.0f}},
    };
    for (const auto& c : cases) EXPECT_EQ(UIHelper::ParseColor(c.text), c.expected) << c.text;
}

TEST(UIHelper, LightTypeByKindAndParentName) {
    eng::Runtime runtime;
    using T = GVConsts::LevelLightTypes;
    // The kind outranks the name: "Torch" over a directional light is still directional. For point
    // lights the parent's name decides, and one without a known word, such as "Chest", gives
    // General.
    const struct {
        const char* parent;
        eng::Light::Kind kind;
        T expected;
    } cases[] = {
        {"TorchWall01", eng::Light::Kind::Point, T::Torch},
        {"torcia", eng::Light::Kind::Point, T::Torch},
        {"Furnace", eng::Light::Kind::Point, T::Furnace},
        {"FIXED_LAMP", eng::Light::Kind::Point, T::Fixed},
        {"Chest", eng::Light::Kind::Point, T::General},
        {"Torch", eng::Light::Kind::Directional, T::Directonal},
    };
    for (const auto& c : cases) {
        auto* parent = eng::GameObject::Create(c.parent);
        // The light itself has the same name in each case, so the parent's name is what makes the
        // difference.
        auto* light = eng::GameObject::Create("Light", parent)->AddComponent<eng::Light>();
        light->Type = c.kind;
        EXPECT_EQ(UIHelper::GetLevelLightType(light), c.expected) << c.parent;
    }
}

TEST(UIHelper, ShortDateAndTimeFollowTheLanguage) {
    const DateTime date = DateTime::FromCivil(2026, 3, 7, 14, 5, 0, 0, DateTime::Kind::Local);
    // The culture is shared static state read while formatting, so it has to be set before the
    // calls it should affect.
    CultureContext::SetCurrentCulture("de");
    EXPECT_EQ(UIHelper::ToShortDateString(date), "07.03.2026");
    EXPECT_EQ(UIHelper::ToShortTimeString(date), "14:05");
    CultureContext::SetCurrentCulture("en");
    EXPECT_EQ(UIHelper::ToShortDateString(date), "3/7/2026");
    EXPECT_EQ(UIHelper::ToShortTimeString(date), "2:05 PM");
    CultureContext::SetCurrentCulture("");
}

// Lookups by image name: the other databases pass over an item without a picture; the spell cards' does not,
// so such an item before the match fails the lookup with its error line. A name no item has: none, and for the
// spells a line of its own.
TEST(IconDatabases, LookupsByImageName) {
    const auto item = [](const char* path) {
        GameCardDbItem made;
        // A null path leaves Icon unset, which makes the item without a picture.
        if (path) {
            made.Icon = eng::Picture();
            made.Icon->path = path;
        }
        return made;
    };
    ItemsDatabase cards;
    SpellsDatabase spells;
    // Both databases get the same list, so a different result comes from the lookup and not from
    // the data.
    cards.items = spells.items = {item("Cards/Spells/Fire1.png"), item(nullptr), item("Cards/Spells/Heal1.png")};
    std::vector<std::string> errors;
    // The listener holds a reference to the local errors list, so it is removed again at the end
    // of the test.
    eng::Log::SetListener([&](eng::Log::Level level, const std::string& text) {
        if (level == eng::Log::Level::Error) errors.push_back(text);
    });
    const struct {
        const char* name;
        // Heal1 sits at index 2 behind the item without a picture at index 1: the cards step over
        // that one and return 2, the spells stop there and return none. Fire1 at index 0 is found
        // before it matters.
        int cardsIndex, spellsIndex;  // -1: none
        const char* spellsError;      // the start of the spell lookup's error line, or none
    } cases[] = {
        {"Fire1", 0, 0, nullptr},
        {"Heal1", 2, -1, "Error getting icon with name: Heal1 - "},
        {"Frost9", -1, -1, "Error getting icon with name: Frost9 - "},
    };
    for (const auto& c : cases) {
        errors.clear();
        const GameCardDbItem* inCards = cards.GetByImageName(c.name);
        EXPECT_EQ(inCards, c.cardsIndex < 0 ? nullptr : &cards.items[static_cast<std::size_t>(c.cardsIndex)]) << c.name;
        // The message is evaluated only when the check fails, and then the list has a front
        // element.
        EXPECT_TRUE(errors.empty()) << c.name << ": " << errors.front();
        const GameCardDbItem* inSpells = spells.GetByImageName(c.name);
        EXPECT_EQ(inSpells, c.spellsIndex < 0 ? nullptr : &spells.items[static_cast<std::size_t>(c.spellsIndex)])
            << c.name;
        if (c.spellsError) {
            ASSERT_EQ(errors.size(), 1u) << c.name;
            // rfind from position 0 tests for a prefix, so the text after the dash is left open.
            EXPECT_EQ(errors[0].rfind(c.spellsError, 0), 0u) << errors[0];
        } else {
            EXPECT_TRUE(errors.empty()) << c.name;
        }
    }
    // With the item without a picture gone, the spell lookup reaches the end of its list and
    // reports the name as not found, with a different line.
    spells.items.erase(spells.items.begin() + 1);
    errors.clear();
    EXPECT_EQ(spells.GetByImageName("Frost9"), nullptr);
    EXPECT_EQ(errors, std::vector<std::string>{"--> SPELL ICON NOT FOUND: Frost9"});
    eng::Log::SetListener(nullptr);
}

} // namespace
