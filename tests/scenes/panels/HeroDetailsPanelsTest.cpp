/*
 * Checks the panels that show one hero's numbers, equipment and spells, by handing them heroes of
 * the party and reading the widgets back. A panel keeps the hero it was given, so a test can
 * change that hero, call a reload method and compare again. The mode passed beside the hero
 * matters, since team selection brings buttons and scaling that the quest mode lacks. The wear
 * window gets half a second after a tap before its cells are used.
 */
#include "PanelFixture.h"

#include "characters/HeroStatsHelper.h"
#include "core/cards/GameCardSpellHelper.h"
#include "core/lang/GRes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "scenes/panels/EquipmentInventoryListPanel.h"
#include "scenes/panels/HeroDetailsEquipmentPanel.h"
#include "scenes/panels/HeroDetailsPanel.h"
#include "scenes/panels/HeroDetailsSpellsPanel.h"
#include "scenes/panels/HeroDetailsStatsPanel.h"
#include "scenes/panels/ItemDetailsPanel.h"
#include "scenes/panels/ItemSelectableIconPanel.h"
#include "scenes/panels/SpellsInventoryListPanel.h"

// The hero details of heroes management and team selection: numbers and dice, the six equipment slots with the
// wear window, and the spells with the spell window.
namespace {

using E = GVConsts::EquipCardTypes;
using Cat = GVConsts::EquipCategories;
using Modes = GVConsts::HeroesModes;

struct HeroDetailsPanelsTest : PanelFixture {
    // Dice are shown by switching on that many pictures of a row, so this count equals the number
    // of dice until the pictures run out.
    static int Shown(const std::vector<eng::Ref<eng::Image>>& pictures) {
        int shown = 0;
        for (const auto& p : pictures) shown += p->Owner()->ActiveSelf();
        return shown;
    }
    // Unlike Shown, this takes the parents into account: a button inside a hidden group counts as
    // inactive.
    static bool Active(const eng::Ref<eng::Button>& b) { return b->Owner()->ActiveInHierarchy(); }
};

TEST_F(HeroDetailsPanelsTest, TheDetailsShowNumbersDiceAndTheTeamButtons) {
    auto* panel = HeroDetailsPanel::Create(canvas);
    const auto& dwarf = Party()[2];
    panel->SetCurrentCharacter(dwarf, Modes::Quest);
    driver.Step();
    EXPECT_EQ(panel->txtCharName->Value, dwarf->Name);
    EXPECT_EQ(panel->txtCharClass->Value, HeroStatsHelper::GetHeroRaceName(GVConsts::HeroesTypes::dwarf));
    EXPECT_EQ(panel->txtAbilitiesDesc->Value, dwarf->GetAbilitiesDescription());
    EXPECT_EQ(panel->txtCharHp->Value, std::to_string(dwarf->GetMaxHealthPoints()));
    EXPECT_EQ(panel->heroImage->SpritePath, "Heroes/icons-wide/dwarf-icon-wide");
    EXPECT_EQ(Shown(panel->attackDiceImages), dwarf->GetCurrentAttackDices());
    EXPECT_EQ(Shown(panel->defenseDiceImages), dwarf->GetCurrentDefenseDices(GVConsts::AttackTypes::Melee));
    EXPECT_EQ(Shown(panel->movementDiceImages), dwarf->GetMaxMovementPoints());
    EXPECT_FALSE(Active(panel->btnSelectHero));
    EXPECT_FALSE(Active(panel->btnDeSelectHero));
    driver.Step();
    EXPECT_FLOAT_EQ(panel->Owner()->localScale.x, 1.0f) << "only team selection scales its panels";
    ExpectSoundLayout(panel->Owner(), "hero details");

    // More dice than pictures: every picture shows.
    dwarf->CustomAttackDice = 9;
    dwarf->Equipments.push_back(std::make_shared<GameCardEquipment>(E::BlackSword));
    panel->LoadCharStats();
    // Without more dice than pictures the next check would prove nothing about the limit, so the
    // test stops here if the changes above did not give enough.
    ASSERT_GT(dwarf->GetCurrentAttackDices(), HeroDetailsPanel::DICE_PICTURES);
    EXPECT_EQ(Shown(panel->attackDiceImages), HeroDetailsPanel::DICE_PICTURES);

    std::vector<std::string> picked;
    panel->OnSelectHeroClicked.Add([&](HeroDetailsPanel*, const std::shared_ptr<Hero>& h) { picked.push_back("+" + h->Name); });
    panel->OnDeselectHeroClicked.Add([&](HeroDetailsPanel*, const std::shared_ptr<Hero>& h) { picked.push_back("-" + h->Name); });
    panel->SetCurrentCharacter(dwarf, Modes::TeamSelection);
    driver.Step();  // the centred panel grows
    EXPECT_TRUE(Active(panel->btnSelectHero));
    Tap(panel->btnSelectHero->Owner());
    dwarf->SetIsSelected(true);
    // The buttons follow the hero's flag: once it is set and re-read here, the select button goes
    // and the deselect button can be tapped.
    panel->EnableSelectButton();
    EXPECT_FALSE(Active(panel->btnSelectHero));
    Tap(panel->btnDeSelectHero->Owner());
    EXPECT_THAT(picked, ::testing::ElementsAre("+" + dwarf->Name, "-" + dwarf->Name));
}

TEST_F(HeroDetailsPanelsTest, InTeamSelectionThePanelAtTheCentreIsTheLargest) {
    // The scales fit 1 + 0.25 * (1 - distance / (width / 4)), never below 1, with the sign of the
    // distance ignored. At 1280 the quarter is 320, so 160 gives 1 + 0.25 * 0.5 = 1.125 and 320 or
    // more gives 1. For a width of 3 the whole-number quarter is 0.
    struct Case {
        float distance;
        int width;
        float scale;
    } cases[] = {{0, 1280, 1.25f}, {160, 1280, 1.125f}, {320, 1280, 1.0f}, {900, 1280, 1.0f}, {-160, 1280, 1.125f},
                 {10, 3, 1.0f}};  // a screen too narrow to measure against: no division by zero
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(HeroDetailsPanel::CentredScale(c.distance, c.width), c.scale) << c.distance << " " << c.width;
    auto* panel = HeroDetailsPanel::Create(canvas);
    panel->SetCurrentCharacter(Party()[0], Modes::TeamSelection);
    driver.Step();
    EXPECT_FLOAT_EQ(panel->Owner()->localScale.x, 1.25f);
}

TEST_F(HeroDetailsPanelsTest, EquipmentSlotsShowWornCardsAndWhatCouldBeWorn) {
    auto* page = HeroDetailsEquipmentPanel::Create(Area("Equipment", {420.0f, 300.0f}, {40.0f, 100.0f}), canvas);
    int changes = 0;
    page->HeroEquipmentChanged.Add([&](Hero&) { ++changes; });
    const auto& barbarian = Party()[0];  // a bought sword, default armour
    page->SetCurrentHero(barbarian, Modes::Quest);
    driver.Step();
    // The slot is looked up afresh at each call, so the same expression reads the state before and
    // after a change.
    const auto slot = [&](Cat c) { return page->equippedItemsPanels[HeroDetailsEquipmentPanel::GetEquippedCategoryIndex(c)].Get(); };
    ASSERT_TRUE(slot(Cat::Weapon)->Item);
    EXPECT_EQ(slot(Cat::Weapon)->imgIcon->SpritePath, "Cards/Equipment/card-eq-weapon-sword1");
    EXPECT_FALSE(slot(Cat::Armor)->Item) << "the default armour is no card of the slot";
    EXPECT_FALSE(slot(Cat::Armor)->IsGrayed()) << "the stock's spare armour fits";
    EXPECT_TRUE(slot(Cat::Shield)->IsGrayed()) << "the dwarf wears the only shield";
    EXPECT_TRUE(slot(Cat::Shield)->txtNoEquipment->Owner()->ActiveSelf());
    EXPECT_FALSE(slot(Cat::Helmet)->txtHasEquipment->Owner()->ActiveSelf());
    EXPECT_TRUE(slot(Cat::Helmet)->imgCategory->Owner()->ActiveSelf());
    ExpectSoundLayout(page->Owner(), "equipment slots");

    // The armour slot: the wear window offers the spare armour; choosing it puts it on.
    Tap(slot(Cat::Armor)->Owner());
    driver.Wait(0.5f);
    ASSERT_TRUE(page->IsDialogOpen());
    // The spare armour is the single choice: the default armour being worn is not offered for
    // taking off, while the bought sword further down is.
    ASSERT_EQ(page->equipmentListDlg->cells.size(), 1u);
    Tap(page->equipmentListDlg->cells[0]->btnSingle->Owner());
    driver.Wait(0.5f);
    EXPECT_FALSE(page->IsDialogOpen());
    EXPECT_TRUE(slot(Cat::Armor)->Item);
    EXPECT_EQ(barbarian->GetCurrentEquipmentByCategory(Cat::Armor)->EquipmentType, E::Armor_l1);
    // The weapon slot: the worn sword comes first and is taken off.
    Tap(slot(Cat::Weapon)->Owner());
    driver.Wait(0.5f);
    Tap(page->equipmentListDlg->cells[0]->btnSingle->Owner());
    driver.Wait(0.5f);
    // Taking the sword off leaves the hero with the default weapon, not with none. The category
    // still returns a card, while the slot, which does not show default equipment, is empty.
    EXPECT_TRUE(barbarian->GetCurrentEquipmentByCategory(Cat::Weapon)->IsHeroDefault);
    EXPECT_FALSE(slot(Cat::Weapon)->Item);
    // One event came from putting the armour on and one from taking the sword off; opening the
    // window raised none.
    EXPECT_EQ(changes, 2);

    // A card of a category without a slot is left out: the weapon slot keeps its own.
    auto odd = std::make_shared<GameCardEquipment>(E::Accessories2);
    // The index lookup answers 0 for this category, which is a valid slot index too. The page
    // therefore has to drop such a card before placing it, or it would appear in a slot it does
    // not belong to.
    odd->EquipmentCategory = static_cast<Cat>(42);
    barbarian->Equipments.push_back(odd);
    page->SetCurrentHero(barbarian, Modes::Quest);
    EXPECT_FALSE(slot(Cat::Weapon)->Item);
    EXPECT_EQ(HeroDetailsEquipmentPanel::GetEquippedCategoryIndex(static_cast<Cat>(42)), 0);
}

TEST_F(HeroDetailsPanelsTest, SpellIconsOpenTheSpellWindowAtTheirSpell) {
    auto* page = HeroDetailsSpellsPanel::Create(Area("Spells", {680.0f, 300.0f}, {40.0f, 100.0f}), canvas);
    const auto& wizard = Party()[1];
    page->SetCurrentHero(wizard, Modes::Quest);
    driver.Step();
    // Icons and spells run in step, so index 2 means the same spell in both lists below. The
    // assertion stops the test if their numbers differ.
    ASSERT_EQ(page->icons.size(), GameCardSpellHelper::GetHeroSpells(*wizard).size());
    EXPECT_EQ(page->icons[2]->imgIcon->SpritePath, "Cards/Spells/" + page->spells[2]->GetImageFileNameNoPath());
    ExpectSoundLayout(page->Owner(), "spell icons");
    Tap(page->icons[2]->Owner());
    EXPECT_TRUE(page->IsDialogOpen());
    EXPECT_EQ(page->spellsDetailsDlg->selectedSpell->SpellType, page->spells[2]->SpellType);
    // Another hero replaces the icons, so none of the wizard's may be left over in the count.
    page->SetCurrentHero(Party()[0], Modes::Quest);
    EXPECT_EQ(page->icons.size(), GameCardSpellHelper::GetHeroSpells(*Party()[0]).size());
}

TEST_F(HeroDetailsPanelsTest, TheStatsPageFeedsItsDetailsPanel) {
    auto* page = HeroDetailsStatsPanel::Create(Area("Stats", {700.0f, 560.0f}, {20.0f, 100.0f}));
    page->SetCurrentHero(Party()[3], Modes::Quest);
    EXPECT_EQ(page->detailsPanel->txtCharName->Value, Party()[3]->Name);
    // The label holds its own text, so the new name appears once RefreshData has passed the hero's
    // data on to the inner details panel.
    Party()[3]->Name = "Renamed";
    page->RefreshData();
    EXPECT_EQ(page->detailsPanel->txtCharName->Value, "Renamed");
}

} // namespace
