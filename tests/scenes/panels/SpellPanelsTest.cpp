/*
 * Checks the spell card, the window with a hero's spells and the window for choosing spell
 * categories, on the fixture's headless canvas and party. Panels are filled through their setters
 * or an Initialize call, buttons are tapped through the driver, and casts are recorded by
 * listeners that store the spell's name. The cast button is the common thread: it has to appear
 * just where a hero may really cast. The category window is checked by its effect on the hero,
 * whose categories it writes when enough are chosen.
 */
#include "PanelFixture.h"

#include "core/cards/GameCardSpell.h"
#include "core/cards/GameCardSpellHelper.h"
#include "core/lang/GCardsRes.h"
#include "core/lang/GRes.h"
#include "core/lang/GUIRes.h"
#include "core/lang/GVHelper.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "scenes/panels/ItemSelectableIconPanel.h"
#include "scenes/panels/SpellDetailsPanel.h"
#include "scenes/panels/SpellsCategoriesSelectionWindow.h"
#include "scenes/panels/SpellsInventoryListPanel.h"

// The spell panels: a spell's card by mode, a hero's spells side by side, and the choice of spell categories.
namespace {

using Modes = SpellDetailsPanel::SpellDetailsModes;
using S = GVConsts::SpellCardTypes;
using C = GVConsts::SpellCategories;

// The button version of Shown hides the fixture's Shown(name) in these tests. It asks for the
// whole hierarchy, so a button in a hidden panel counts as not shown.
struct SpellPanelsTest : PanelFixture {
    static std::shared_ptr<GameCardSpell> Spell(S type) { return std::make_shared<GameCardSpell>(type); }
    static bool Shown(const eng::Ref<eng::Button>& button) { return button->Owner()->ActiveInHierarchy(); }
};

// The same fireball runs through the four modes and may be cast in one of them. The passive
// ability in that very mode shows that the mode alone is not enough.
TEST_F(SpellPanelsTest, TheCardShowsTargetReachAndACastButtonOnlyForAHeroSpellInTheGame) {
    auto fireball = Spell(S::Fire1);
    auto rage = Spell(S::Barbarian1);  // a passive ability
    ASSERT_TRUE(rage->IsPassiveAbility());
    // The two spaces at the end belong to the expected text: they separate the target from the
    // area size when there is one, and they stay when there is none.
    const std::string target = GUIRes::GetString("heroesmanagementspelltargetlabel") + " " +
                               GCardsRes::GetString("spellTargetEnemy") + "  ";
    struct Case {
        Modes mode;
        std::shared_ptr<GameCardSpell> spell;
        const char* titleKey;
        bool cast;
    } cases[] = {
        {Modes::HeroManagement, fireball, "spellDetailsTitle", false},
        {Modes::GameHeroSpell, fireball, "spellDetailsTitle", true},
        {Modes::GameHeroSpell, rage, "spellDetailsTitle", false},
        {Modes::GameEnemySpell, fireball, "spellDetailsEnemySpellTitle", false},
        {Modes::GameInfoSpell, fireball, "spellDetailsTitle", false},
    };
    auto* card = SpellDetailsPanel::Create(canvas, true);
    std::vector<std::string> cast;
    card->ButtonCastClicked.Add([&](const std::shared_ptr<GameCardSpell>& s) { cast.push_back(s->Name); });
    for (const Case& c : cases) {
        card->SetCurrentMode(c.mode);
        card->SetCurrentItem(c.spell, 0);
        card->Show(true);
        driver.Step();
        SCOPED_TRACE(static_cast<int>(c.mode));
        EXPECT_EQ(card->txtTitle->Value, GRes::GetString(c.titleKey));
        EXPECT_EQ(card->txtName->Value, c.spell->Name);
        EXPECT_EQ(card->txtDescription->Value, c.spell->Description);
        EXPECT_EQ(Shown(card->btnCast), c.cast);
        EXPECT_EQ(card->imgPicture->SpritePath, "Cards/Spells/" + c.spell->GetImageFileNameNoPath());
    }
    // The table ended in a mode without a cast button, so the mode is set back before the tap. The
    // card is still open from the loop and needs no new Show.
    card->SetCurrentMode(Modes::GameHeroSpell);
    card->SetCurrentItem(fireball, 0);
    Tap(card->btnCast->Owner());
    EXPECT_THAT(cast, ::testing::ElementsAre(fireball->Name));
    // The expected line below contains the area part, so the spell has to have an area; the
    // assertion tells a changed spell from a wrongly built text.
    ASSERT_GT(fireball->AreaSize, 0);
    EXPECT_EQ(card->txtTarget->Value, target + GUIRes::GetString("heroesmanagementspellareasizelabel") + " " +
                                          std::to_string(fireball->AreaSize));
    EXPECT_EQ(SpellDetailsPanel::TargetLine(*rage), GUIRes::GetString("heroesmanagementspelltargetlabel") + " " +
                                                        GCardsRes::GetString("spellTargetPassive") + "  ");
    card->SetCurrentItem(nullptr, -1);
    EXPECT_FALSE(card->Owner()->ActiveSelf());
}

// The two waits enclose the closing time: still open after 2.0 s, closed after 2.6 s in total.
TEST_F(SpellPanelsTest, AnEnemySpellCardClosesByItself) {
    auto* card = SpellDetailsPanel::Create(canvas, true);
    card->IsAutoClosed = true;
    card->SetCurrentMode(Modes::GameEnemySpell);
    card->SetCurrentItem(Spell(S::Chaos1), 0);
    card->Show(false);
    driver.Wait(2.0f);
    EXPECT_TRUE(card->IsOpen());
    driver.Wait(0.6f);
    EXPECT_FALSE(card->IsOpen());
}

TEST_F(SpellPanelsTest, TheSpellWindowListsAHerosSpellsAndOpensAtTheChosenOne) {
    auto* window = SpellsInventoryListPanel::Create(canvas);
    std::vector<std::string> cast;
    window->OnSpellCastClicked.Add([&](const std::shared_ptr<GameCardSpell>& s) { cast.push_back(s->Name); });
    const auto& wizard = Party()[1];
    const auto all = GameCardSpellHelper::GetHeroSpells(*wizard);
    ASSERT_EQ(all.size(), 9u) << "three categories of three";
    // Initialize opens the window by itself, without a call to Show. The sixth spell is passed as
    // the chosen one, far enough along the row to require scrolling.
    window->Initialize(GVConsts::HeroesModes::Quest, wizard, all[5]);
    EXPECT_TRUE(window->IsOpen());
    ASSERT_EQ(window->cells.size(), all.size());
    EXPECT_FALSE(Shown(window->cells[0]->btnCast)) << "no casting between dungeons";
    auto* scroll = window->GridItems->Parent()->GetComponent<eng::ScrollView>();
    // Scrolling to the chosen card does not happen inside Initialize: the offset is still zero
    // here and is right after the short wait.
    EXPECT_FLOAT_EQ(scroll->ContentOffset().x, 0.0f);
    driver.Wait(0.1f);
    const float view = window->GridItems->Parent()->GetComponent<eng::RectTransform>()->LayoutRect().Width();
    // Cards repeat every 460 units and 215 is half a card, so the sixth one is centred at 2300 +
    // 215 = 2515. Taking off half the view puts that point in the middle; a view 1200 wide would
    // give an offset of 1915.
    EXPECT_FLOAT_EQ(scroll->ContentOffset().x, 460.0f * 5 + 215.0f - view / 2.0f) << "the sixth card in the middle";
    ExpectSoundLayout(window->Owner(), "the spell window");

    // The open window is filled again for another hero, now in the game and with no chosen spell,
    // so the cells of the wizard have to be replaced.
    window->Initialize(GVConsts::HeroesModes::Game, Party()[0], nullptr);
    const auto castable = Party()[0]->GetCastableSpells(true);
    ASSERT_EQ(window->cells.size(), castable.size());
    for (size_t i = 0; i < castable.size(); ++i)
        EXPECT_EQ(Shown(window->cells[i]->btnCast), !castable[i]->IsPassiveAbility()) << castable[i]->Name;
    // One tap is enough, and the break keeps the count at one. The check after the loop would also
    // fail if the barbarian had no spell to cast at all.
    for (const auto& cell : window->cells)
        if (Shown(cell->btnCast)) {
            Tap(cell->btnCast->Owner());
            break;
        }
    EXPECT_EQ(cast.size(), 1u);
    driver.PressBack();
    driver.Wait(0.5f);
    EXPECT_FALSE(window->IsOpen());
}

TEST_F(SpellPanelsTest, CategoriesArePickedByTapsUntilEnoughAreChosen) {
    auto* window = SpellsCategoriesSelectionWindow::Create(canvas);
    // Finds the icon through the category's place in the window's own list, so the tests do not
    // depend on the order in which the icons are laid out.
    const auto tap = [&](C category) {
        const size_t i = std::find(window->categories.begin(), window->categories.end(), category) -
                         window->categories.begin();
        Tap(window->categoryIcons.at(i)->Owner());
    };
    auto warmage = NewHero(GVConsts::HeroesTypes::warmage);
    window->ShowSpellSelection(warmage, {C::fire}, 1);
    driver.Wait(0.5f);
    EXPECT_EQ(window->txtTitle->Value,
              GVHelper::FormatString(GUIRes::GetString("spellCategoryWinTxtSpellCat"), {"1"}));
    // An excluded category keeps its place in the lists and has its panel switched off, so the
    // indices of the others do not shift.
    EXPECT_FALSE(window->categoryPanels[1]->ActiveSelf()) << "the excluded fire";
    ExpectSoundLayout(window->Owner(), "the categories window");
    driver.PressBack();
    EXPECT_TRUE(window->IsOpen()) << "the choice cannot be dismissed";
    // One category was asked for, so this tap completes the choice: the window closes without a
    // confirm button and the hero already has the result.
    tap(C::water);
    EXPECT_TRUE(window->IsComplete());
    EXPECT_FALSE(window->IsOpen());
    EXPECT_EQ(warmage->SpellsCategories, SpellsCategoriesSelectionWindow::Categories{C::water});

    auto wizard = NewHero(GVConsts::HeroesTypes::wizard);
    window->ShowSpellSelection(wizard, {}, 3);
    driver.Wait(0.5f);
    tap(C::poison);
    tap(C::air);
    tap(C::air);  // picked again: dropped
    EXPECT_TRUE(window->IsOpen());
    EXPECT_EQ(window->SelectedCategories, SpellsCategoriesSelectionWindow::Categories{C::poison});
    tap(C::nature);
    EXPECT_TRUE(window->IsOpen());
    // The order of picking is kept. Air was taken and dropped, so it counts from this last tap and
    // ends up behind poison and nature.
    tap(C::air);
    EXPECT_FALSE(window->IsOpen());
    EXPECT_EQ(wizard->SpellsCategories, (SpellsCategoriesSelectionWindow::Categories{C::poison, C::nature, C::air}));

    // Never more choices than categories offered.
    window->ShowSpellSelection(wizard, {C::air, C::fire, C::nature, C::water}, 3);
    EXPECT_EQ(window->countCategories, 1);
    driver.Wait(0.5f);
    tap(C::poison);
    EXPECT_TRUE(window->IsComplete());
}

// Runs through each spell type in three of the card's modes at both screen sizes. A failure names
// the spell, the mode and the screen width, since thousands of combinations share one check.
TEST_F(SpellPanelsTest, EverySpellFitsItsCardOnEveryScreen) {
    auto* card = SpellDetailsPanel::Create(canvas, true);
    for (const glm::ivec2 screen : kScreens) {
        SetScreen(screen);
        for (const auto mode : {Modes::HeroManagement, Modes::GameHeroSpell, Modes::GameEnemySpell})
            for (const auto type : EnumMembers<S>()) {
                auto spell = Spell(type);
                card->SetCurrentMode(mode);
                card->SetCurrentItem(spell, 0);
                card->Show(true);
                EXPECT_THAT(eng::LayoutCheck::Check(card->Owner()), ::testing::IsEmpty())
                    << spell->Name << " mode " << static_cast<int>(mode) << " at " << screen.x;
            }
    }
}

} // namespace
