/*
 * Builds a hero list for the fixture's party in one of three modes and checks its icons, its
 * selection and the events it raises. Make creates the list and hands over the characters; the
 * tests then tap icons or call the list directly, and compare Selected with clicked, the names the
 * event reported. The characters are shared with Party, so a test can change a hero there and have
 * the list refresh. Before a second Make, the first list's area is destroyed.
 */
#include "PanelFixture.h"

#include "board/IGameSceneCallbacks.h"
#include "characters/Enemy.h"
#include "core/cards/GameCardItem.h"
#include "core/cards/GameCardSpell.h"
#include "engine/ui/Image.h"
#include "scenes/panels/CharsListPanel.h"
#include "scenes/panels/GameCharInfoEffectPanel.h"
#include "scenes/panels/GameHealthBar.h"
#include "scenes/panels/HeroIconPanel.h"

// The hero list as the player meets it in heroes management, in the game's heroes bar and as the shop's filter:
// icons per mode, selection by taps, and in the game the health, actions and effects of each hero.
namespace {

using Modes = CharsListPanelUIModes;
using H = GVConsts::HeroesTypes;

// The game scene's side of an effect icon: which card it was asked to show.
struct CardsShown : IGameSceneCallbacks {
    std::vector<std::string> shown;
    void OpenItemDialog(const std::shared_ptr<GameCardItem>& card) override { shown.push_back("item " + card->Name); }
    // Either flag marks the call as a cast, so "info" stands for both being false, which is what a
    // tap on an effect icon should give.
    void OpenEnemySpellDialog(const std::shared_ptr<GameCardSpell>& spell, bool playSfx, bool isCast) override {
        shown.push_back("spell " + spell->Name + (playSfx || isCast ? " cast" : " info"));
    }
};

struct CharsListPanelTest : PanelFixture {
    CharsListPanel* list = nullptr;
    // Holds repeats too, in the order raised. Make does not clear it, so a test that counts again
    // with a second list has to.
    std::vector<std::string> clicked;

    // The listener is added before SetChars, so a selection raised while the list is being filled
    // would be recorded too. The pointer to an earlier list is overwritten here.
    CharsListPanel* Make(Modes mode, const CharsListPanel::CharList& chars) {
        list = CharsListPanel::Create(Area("HeroesBar", {1000.0f, 180.0f}, {20.0f, 500.0f}));
        list->SetMode(mode);
        list->CharsListCharClicked.Add([this](LevelCharacter* c) { clicked.push_back(c->Name); });
        list->SetChars(chars);
        driver.Step();
        return list;
    }
    // Copies the pointers, not the heroes: a status or health set through Party is what the list
    // reads at its next update.
    static CharsListPanel::CharList PartyChars() { return {Party().begin(), Party().end()}; }
    eng::GameObject* IconOf(int i) const { return list->icons.at(i)->Owner(); }
    std::vector<std::string> Selected() const {
        std::vector<std::string> names;
        for (const auto& c : list->GetSelectedChars()) names.push_back(c->Name);
        return names;
    }
    // False both when the child is absent and when it or a parent is inactive, so a negative check
    // does not tell these apart.
    static bool ShownIn(const eng::GameObject* icon, const std::string& child) {
        const eng::GameObject* o = icon->FindDescendant(child);
        return o && o->ActiveInHierarchy();
    }
};

TEST_F(CharsListPanelTest, EachModeShowsItsIconsAndMarks) {
    Party()[1]->Status = GVConsts::CharStatuses::Dead;
    Party()[3]->Status = GVConsts::CharStatuses::Exited;
    struct Case {
        Modes mode;
        size_t icons;
        bool deadMark, healthBar;
    } cases[] = {
        {Modes::HeroesManagement, 4, true, false},
        {Modes::Game, 2, false, true},  // the dead and the exited heroes get no icon in the game
        {Modes::ShopFilters, 4, false, false},
    };
    for (const Case& c : cases) {
        Make(c.mode, PartyChars());
        ASSERT_EQ(list->icons.size(), c.icons) << static_cast<int>(c.mode);
        // Hero 1 is the dead one and has icon 1 where all four are listed. In the game he has no
        // icon and index 1 would be hero 2, so icon 0, a living hero without the mark, is checked
        // instead.
        const int fallen = c.mode == Modes::Game ? 0 : 1;
        EXPECT_EQ(ShownIn(IconOf(fallen), "IconDead"), c.deadMark) << static_cast<int>(c.mode);
        EXPECT_FALSE(ShownIn(IconOf(0), "IconDead"));
        EXPECT_EQ(ShownIn(IconOf(0), "HpBar"), c.healthBar);
        EXPECT_FALSE(ShownIn(IconOf(0), "NamePanel"));
        EXPECT_FALSE(ShownIn(IconOf(0), "IconHighlight"));
        EXPECT_EQ(IconOf(0)->FindDescendant("Icon")->GetComponent<eng::Image>()->SpritePath,
                  "Heroes/Icons/char-barbarian-icon");
        eng::Destroy(list->Owner()->Parent());
    }
}

TEST_F(CharsListPanelTest, TapsSelectOneHeroOrToggleFilters) {
    Make(Modes::HeroesManagement, PartyChars());
    Tap(IconOf(1));
    Tap(IconOf(1));  // a selected icon tapped again stays selected and reports again
    EXPECT_THAT(clicked, ::testing::ElementsAre(Party()[1]->Name, Party()[1]->Name));
    EXPECT_THAT(Selected(), ::testing::ElementsAre(Party()[1]->Name));
    EXPECT_TRUE(ShownIn(IconOf(1), "IconHighlight"));
    // The growth takes time, so the scale is compared after a wait and not right after the tap.
    driver.Wait(0.3f);
    EXPECT_FLOAT_EQ(IconOf(1)->localScale.x, HeroIconPanel::SELECTED_SCALE) << "the selected icon grows";
    Tap(IconOf(2));
    EXPECT_THAT(Selected(), ::testing::ElementsAre(Party()[2]->Name));
    driver.Wait(0.3f);
    EXPECT_FLOAT_EQ(IconOf(1)->localScale.x, 1.0f);

    // A false answer leaves the earlier selection, hero 2, in place instead of clearing it.
    list->IsCharsListCharClickable = [](LevelCharacter& c) { return c.Name != Party()[3]->Name; };
    Tap(IconOf(3));
    EXPECT_THAT(Selected(), ::testing::ElementsAre(Party()[2]->Name)) << "a refused hero is not selected";
    eng::Destroy(list->Owner()->Parent());

    clicked.clear();
    Make(Modes::ShopFilters, PartyChars());
    Tap(IconOf(0));
    Tap(IconOf(2));
    Tap(IconOf(0));  // a filter tapped again is switched off
    EXPECT_THAT(Selected(), ::testing::ElementsAre(Party()[2]->Name));
    EXPECT_TRUE(clicked.empty()) << "filters raise no selection";
    // Selecting by type adds to the filters already on: hero 2, a dwarf, is of neither type but
    // stays selected beside heroes 0 and 3.
    list->SelectHeroesByType({H::barbarian, H::evoker});
    EXPECT_THAT(Selected(), ::testing::ElementsAre(Party()[0]->Name, Party()[2]->Name, Party()[3]->Name));
}

TEST_F(CharsListPanelTest, SelectionByCodeFollowsIdsAndPlayingHeroes) {
    Make(Modes::HeroesManagement, PartyChars());
    // Selection by id raises the click event, for the fallback to the first hero as well, hence
    // two entries after two calls.
    list->SelectCharById(Party()[2]->CharId);
    EXPECT_THAT(Selected(), ::testing::ElementsAre(Party()[2]->Name));
    list->SelectCharById("no such id");
    EXPECT_THAT(Selected(), ::testing::ElementsAre(Party()[0]->Name)) << "an unknown id selects the first";
    EXPECT_EQ(clicked.size(), 2u);

    list->SetSelectedChar(Party()[3].get());
    EXPECT_THAT(Selected(), ::testing::ElementsAre(Party()[3]->Name));
    EXPECT_EQ(list->selectedChar, Party()[3]);
    EXPECT_EQ(clicked.size(), 2u) << "setting the selection raises nothing";
    Party()[1]->Status = GVConsts::CharStatuses::Dead;
    // Hero 3 was selected until now. Refusing hero 1 clears the selection rather than keeping hero
    // 3, and selectedChar becomes null.
    list->SetSelectedChar(Party()[1].get());
    EXPECT_TRUE(Selected().empty()) << "a hero out of play is not selected";
    EXPECT_FALSE(list->selectedChar);
}

TEST_F(CharsListPanelTest, TheListKeepsItsOwnCopyOfTheCharacters) {
    CharsListPanel::CharList board = PartyChars();
    Make(Modes::Game, board);
    board.push_back(NewHero(H::druid));
    board.erase(board.begin());
    EXPECT_EQ(list->Chars.size(), 4u);
    list->UpdateCharsList();
    EXPECT_EQ(list->icons.size(), 4u);
    list->SetChars(board);  // the board's heroes set again: a new creature gets its icon
    EXPECT_EQ(list->icons.size(), 4u);
    // One character joined and one left, so four icons would fit the old list and the new one
    // alike; the druid's name on the last icon shows that the new one was taken.
    EXPECT_EQ(list->icons.back()->CurrentChar->Name, board.back()->Name);
}

TEST_F(CharsListPanelTest, TheGameIconShowsHealthActionsAndTurnsLeft) {
    Hero& dwarf = *Party()[2];
    dwarf.SetCurrentHealthPoints(3);
    dwarf.SetCurrentAttackOrSearchActions(1);
    dwarf.SetCurrentMovementSteps(5);
    // An Enemy stands among the heroes here as their creature. It is added last, after the four
    // heroes, so its icon has index 4.
    auto wolf = std::make_shared<Enemy>(GVConsts::EnemiesTypes::evo_troll);
    wolf->Init();
    wolf->IsHeroCreature = true;
    wolf->EvocationTurns = 3;
    wolf->SetCurrentHealthPoints(wolf->GetMaxHealthPoints());
    CharsListPanel::CharList chars = PartyChars();
    chars.push_back(wolf);
    Make(Modes::Game, chars);
    const eng::GameObject* icon = IconOf(2);
    EXPECT_EQ(icon->FindDescendant("TxtValue")->GetComponent<eng::Text>()->Value,
              "3/" + std::to_string(dwarf.GetMaxHealthPoints()));
    EXPECT_TRUE(ShownIn(icon, "ActionAttackIcon"));
    EXPECT_TRUE(ShownIn(icon, "ActionMoveIcon"));
    EXPECT_EQ(icon->FindDescendant("TxtStepsPanel")->GetComponent<eng::Text>()->Value, "5");
    EXPECT_FALSE(ShownIn(icon, "DurationPanel"));
    EXPECT_TRUE(ShownIn(IconOf(4), "DurationPanel")) << "an evoked creature shows its turns left";
    EXPECT_EQ(IconOf(4)->FindDescendant("TxtDurationPanel")->GetComponent<eng::Text>()->Value, "3");

    // The icon fetched earlier is read again after both updates, so they have to refresh the icons
    // in place; rebuilding them would leave this pointer dangling.
    dwarf.SetCurrentAttackOrSearchActions(0);
    dwarf.SetHasCompletedMovement(true);
    list->UpdateCharsActions();
    EXPECT_FALSE(ShownIn(icon, "ActionAttackIcon"));
    EXPECT_FALSE(ShownIn(icon, "StepsPanel"));
    dwarf.IsTransformed = true;
    dwarf.TransformationTurns = 2;
    list->UpdateCharsStats();
    EXPECT_EQ(icon->FindDescendant("TxtDurationPanel")->GetComponent<eng::Text>()->Value, "2");
    ExpectSoundLayout(list->Owner(), "the heroes bar with a creature");
}

TEST_F(CharsListPanelTest, EffectIconsListSpellsTheRageUnderThirtyPercentAndItems) {
    Hero& barbarian = *Party()[0];  // a passive ability adds attack dice under 30 per cent of health
    // The base is raised by whatever the maximum lacks to 100, so any bonus within the maximum is
    // allowed for and 30 points are exactly 30 per cent.
    barbarian.BaseHealthPoints += 100 - barbarian.GetMaxHealthPoints();  // a percentage a point
    ASSERT_EQ(barbarian.GetMaxHealthPoints(), 100);
    barbarian.SpellEffects = {std::make_shared<GameCardSpell>(GVConsts::SpellCardTypes::Water2),
                              std::make_shared<GameCardSpell>(GVConsts::SpellCardTypes::Nature1)};
    barbarian.ItemEffects = {std::make_shared<GameCardItem>(GVConsts::ItemCardTypes::IncreaseAttackTurnA, 0)};
    // At 31 the passive ability has no icon and at exactly 30 it has one, so the bound itself
    // counts. Its icon is marked as a spell with index 0 and stands after the real spells and
    // before the items.
    struct Case {
        int healthPct;
        std::vector<std::string> effects;  // spell or item, card index
    } cases[] = {
        {31, {"spell 0", "spell 1", "item 0"}},
        {30, {"spell 0", "spell 1", "spell 0", "item 0"}},
    };
    for (const Case& c : cases) {
        barbarian.SetCurrentHealthPoints(c.healthPct);
        Make(Modes::Game, PartyChars());
        std::vector<std::string> shown;
        for (const auto& effect : list->icons[0]->effectsIcons)
            if (effect->Owner()->ActiveSelf())
                shown.push_back(std::string(effect->IsSpell ? "spell " : "item ") + std::to_string(effect->CardIdx));
        EXPECT_EQ(shown, c.effects) << c.healthPct << "%";
        eng::Destroy(list->Owner()->Parent());
    }

    auto cards = std::make_shared<CardsShown>();
    IGameSceneCallbacks::Install(cards);
    Make(Modes::Game, PartyChars());
    // Health is still 30 from the last row, so the icons run spell 0, spell 1, ability, item 0.
    // That makes Effect1 the second spell and Effect3 the item.
    Tap(IconOf(0)->FindDescendant("Effect1"));
    Tap(IconOf(0)->FindDescendant("Effect3"));
    // The receiver is taken out before the checks, so that later taps do not report to it; the
    // local pointer keeps the record alive.
    IGameSceneCallbacks::Install(nullptr);
    EXPECT_THAT(cards->shown, ::testing::ElementsAre("spell " + barbarian.SpellEffects[1]->Name + " info",
                                                    "item " + barbarian.ItemEffects[0]->Name));
    EXPECT_TRUE(clicked.empty()) << "an effect icon does not select its hero";
}

TEST_F(CharsListPanelTest, ListsFitEveryScreen) {
    for (Modes mode : {Modes::HeroesManagement, Modes::Game, Modes::ShopFilters}) {
        Make(mode, PartyChars());
        // A selected icon is larger, so the layout is checked with one icon selected and given
        // time to grow.
        list->SelectFirstChar();
        driver.Wait(0.3f);
        ExpectSoundLayout(list->Owner(), "mode " + std::to_string(static_cast<int>(mode)));
        eng::Destroy(list->Owner()->Parent());
    }
}

TEST_F(CharsListPanelTest, HealthBarFillsByPercentWithinBounds) {
    auto* bar = GameHealthBar::Create("Bar", Area("BarArea", {200.0f, 30.0f}));
    // The area is 200 wide, so 50 per cent fills 100, while 150 and -10 are held to 200 and 0. The
    // width follows the percentage alone: 5 of 10 is passed in all rows and shows up in the text.
    struct Case {
        float pct, width;
    } cases[] = {{100, 200}, {50, 100}, {0, 0}, {150, 200}, {-10, 0}};
    for (const Case& c : cases) {
        bar->SetValue(5, 10, c.pct);
        EXPECT_FLOAT_EQ(bar->barFill->Owner()->GetComponent<eng::RectTransform>()->LayoutRect().Width(), c.width)
            << c.pct;
    }
    EXPECT_EQ(bar->txtValue->Value, "5/10");
}

} // namespace
