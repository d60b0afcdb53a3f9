/*
 * Puts cards into the item card panel, the shop list, the item grid and the wear window on a
 * headless canvas, then reads back their texts, buttons, sprites and layout. A test feeds a panel
 * through its setters, lets the driver step or wait so that the change takes effect, and compares
 * what is visible with captions and costs taken from the language and cost helpers. Clicks come
 * back through the panels' events, which listeners turn into short strings in a vector. Party,
 * gold and equipment belong to the quest that the fixture starts anew for each test, so a test may
 * change them.
 */
#include "PanelFixture.h"

#include "board/Level.h"
#include "board/TextLevel.h"
#include "characters/CardsHelper.h"
#include "characters/HeroStatsHelper.h"
#include "context/DungeonStatus.h"
#include "core/cards/GameCardItem.h"
#include "core/cards/GameCardSpell.h"
#include "core/lang/GRes.h"
#include "core/lang/GVHelper.h"
#include "core/records/GameSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "engine/scene3d/CameraRig.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UIWindow.h"
#include "scenes/panels/CombatDieImage.h"
#include "scenes/panels/EquipmentInventoryListPanel.h"
#include "scenes/panels/EquipmentListItem.h"
#include "scenes/panels/EquipmentListPanel.h"
#include "scenes/panels/ItemDetailsPanel.h"
#include "scenes/panels/ItemListPanel.h"
#include "scenes/panels/ItemSelectableIconPanel.h"

// The card panels as the shop, heroes management and the game show them: a card's texts, price, dice and buttons
// per mode, the shop's list with prices, a hero's items, and the window of what a hero can wear.
namespace {

using Modes = GVConsts::ItemDetailsModes;
using E = GVConsts::EquipCardTypes;
using I = GVConsts::ItemCardTypes;

struct ItemPanelsTest : PanelFixture {
    // Clicks reported by a panel made with Window(), oldest first, as "single name index", "left
    // name" or "right name".
    std::vector<std::string> events;

    // Hooks the three click events of a new panel to the events vector. The listeners capture
    // this, so the panel must not raise a click once the fixture is gone. A second call in one
    // test would give two panels writing to the same vector.
    ItemDetailsPanel* Window() {
        auto* panel = ItemDetailsPanel::Create(canvas, true);
        panel->ButtonSingleClicked.Add([this](const std::shared_ptr<GameCard>& c, int i, Modes) {
            events.push_back("single " + c->Name + " " + std::to_string(i));
        });
        panel->ButtonDoubleLeftClicked.Add(
            [this](const std::shared_ptr<GameCard>& c, int) { events.push_back("left " + c->Name); });
        panel->ButtonDoubleRightClicked.Add(
            [this](const std::shared_ptr<GameCard>& c, int) { events.push_back("right " + c->Name); });
        return panel;
    }
    // Mode and hero are set before the card, and the frame is stepped after Show, so checks made
    // right after this call see the finished panel. The index is fixed at 3, which is why a single
    // click is later expected as "single name 3". A null hero stands for a card shown with no hero
    // chosen.
    void ShowCard(ItemDetailsPanel& panel, Modes mode, std::shared_ptr<GameCard> card, std::shared_ptr<Hero> hero,
                  GVConsts::HeroesModes heroesMode = GVConsts::HeroesModes::Quest) {
        panel.SetCurrentMode(mode, heroesMode);
        panel.SetCurrentHero(std::move(hero));
        panel.SetCurrentItem(std::move(card), 3);
        panel.Show(true);
        driver.Step();
    }
    // The captions of the shown buttons, left to right.
    static std::string Buttons(const ItemDetailsPanel& panel) {
        std::string shown;
        // The order of this list is the order in the result: drop, pass and use read "drop | pass
        // | use" because they sit on the left, single and right button. Hidden buttons are
        // skipped, so a panel with none shown gives an empty string.
        for (const auto& button : {panel.btnDoubleLeft, panel.btnSingle, panel.btnDoubleRight})
            if (button->Owner()->ActiveInHierarchy())
                shown += (shown.empty() ? "" : " | ") + button->Owner()->FindChild("Label")->GetComponent<eng::Text>()->Value;
        return shown;
    }
    // Gives "-" for a missing or hidden text, which keeps it apart from a visible but empty one.
    // Declaring Shown here hides the fixture's Shown(name) in these tests, whatever the parameter
    // types.
    static std::string Shown(const eng::Ref<eng::Text>& text) {
        return text && text->Owner()->ActiveInHierarchy() ? text->Value : "-";
    }
    static int LitDice(const ItemDetailsPanel& panel) {
        // The dice keep their own active flag when their row is hidden, so the row has to be asked
        // first; otherwise dice nobody can see could be counted.
        if (!panel.diceRowAbsolute->ActiveInHierarchy()) return 0;
        int lit = 0;
        for (const auto& die : panel.diceImages) lit += die->Owner()->ActiveSelf();
        return lit;
    }
    // A board where the first hero stands next to the second one.
    Level* BoardWithHeroesSideBySide() {
        // Each digit is the starting place of the hero with that number: 1 and 2 touch, while 4
        // has an empty square between it and 3. Being static, the info outlives this call, as the
        // level does.
        static EditorLevelInfo info = LevelFromText({"1 2 . . 3 . 4"});
        // A vector of Hero pointers does not convert to a vector of LevelCharacter pointers, so
        // the elements are converted one by one through the iterators. Both vectors still point at
        // the same heroes.
        std::vector<std::shared_ptr<LevelCharacter>> party(Party().begin(), Party().end());
        // The board reads its camera bounds from the camera modes, even with nothing drawn.
        eng::GameObject::Create("Camera")->AddComponent<eng::CameraRig>()->LoadModes(eng::Resources::Folder() / "Cameras");
        auto* level = eng::GameObject::Create("Level")->AddComponent<Level>();
        level->InitNewGame(nullptr, info, party);
        return level;
    }
};

// Walks one panel through a table of modes, cards and heroes. Because the panel is reused, a case
// also proves that the previous one left nothing behind: the "equipped by" line of the sold sword
// has to be gone when the shield comes next.
TEST_F(ItemPanelsTest, EquipmentCardsShowTheirPriceDiceAndButtonsByMode) {
    auto sword = Party()[0]->GetCurrentEquipmentByCategory(GVConsts::EquipCategories::Weapon);  // worn, 3 attack dice
    auto shield = Card(E::Shield1);                                                             // +1 defence die
    // Both prices come from the card itself, so the test holds when the price tables change, but
    // the buying and the selling price have to be shown in the right modes.
    const std::string cost = GVHelper::FormatCost(sword->GoldCost()), sale = GVHelper::FormatCost(sword->SellCost());
    const std::string barbarian = HeroStatsHelper::GetHeroRaceName(GVConsts::HeroesTypes::barbarian);
    // Expected values use the notation of the helpers: "-" is a text that is not shown, and an
    // empty buttons string means that no button is shown. The hero index points into Party(),
    // where 0 is the barbarian, 1 the wizard and 2 the dwarf.
    struct Case {
        Modes mode;
        std::shared_ptr<GameCardEquipment> card;
        int heroIndex;
        std::string price, buttons, equippedBy;
        int litDice;
        std::string increase;
    } cases[] = {
        {Modes::MarketBuy, sword, 0, cost, GRes::GetString("itemPurchase"), "-", 3, "-"},
        {Modes::MarketSell, sword, 0, sale, GRes::GetString("itemSell"),
         GRes::GetString("shopEquippedBy") + " " + barbarian, 3, "-"},
        {Modes::MarketSell, shield, 0, GVHelper::FormatCost(shield->SellCost()), GRes::GetString("itemSell"), "-", 0,
         "+1"},
        {Modes::HeroManagementInventory, shield, 2, GVHelper::FormatCost(shield->GoldCost()),
         GRes::GetString("itemEquip"), "-", 0, "+1"},
        {Modes::HeroManagementInventory, shield, 1, GVHelper::FormatCost(shield->GoldCost()), "", "-", 0,
         "+1"},  // a wizard may not carry a shield
        {Modes::HeroManagementEquipped, sword, 0, cost, GRes::GetString("itemUnequip"), "-", 3, "-"},
        {Modes::GamePickup, sword, 0, "-", "", "-", 0, "-"},
    };
    auto* panel = Window();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        ShowCard(*panel, c.mode, c.card, Party()[c.heroIndex]);
        EXPECT_EQ(Shown(panel->txtTitle), GRes::GetString("equipDetailsTitle"));
        EXPECT_EQ(Shown(panel->txtName), c.card->Name);
        EXPECT_EQ(Shown(panel->txtCategory), CardsHelper::GetEquipmentCategoryName(*c.card));
        EXPECT_EQ(Shown(panel->txtPrice), c.price);
        EXPECT_EQ(Buttons(*panel), c.buttons);
        EXPECT_EQ(Shown(panel->txtEquippedBy), c.equippedBy);
        EXPECT_EQ(LitDice(*panel), c.litDice);
        EXPECT_EQ(Shown(panel->txtDiceIncrease), c.increase);
        EXPECT_EQ(Shown(panel->txtDescription), "-") << "equipment has no description line";
        EXPECT_EQ(panel->imgPicture->SpritePath, "Cards/Equipment/" + c.card->GetImageFileNameNoPath());
    }
    // One coin short of the price is the nearest value that must refuse the purchase; the first
    // case of the table had the fixture's 1500 and did offer it.
    GVContext::Slot->QuestStatus->PlayerGold = sword->GoldCost() - 1;
    ShowCard(*panel, Modes::MarketBuy, sword, nullptr);
    EXPECT_EQ(Buttons(*panel), "") << "no purchase without the gold";
}

// Narrows the buttons step by step with the same potion and panel. Passing needs a board, a hero
// on a neighbouring square and room in that hero's bag, and each stage takes one of these away.
TEST_F(ItemPanelsTest, ConsumablesOfferDropUseAndPassToANeighbour) {
    auto potion = std::make_shared<GameCardItem>(I::AddLifePointsA, 0);
    auto* panel = Window();
    ShowCard(*panel, Modes::GameConsumables, potion, Party()[0], GVConsts::HeroesModes::Game);
    const std::string drop = GRes::GetString("itemDrop"), use = GRes::GetString("itemUse"),
                      pass = GRes::GetString("itemPass");
    EXPECT_EQ(Buttons(*panel), drop + " | " + use) << "no board, no one to pass to";
    EXPECT_EQ(Shown(panel->txtTitle), GRes::GetString("itemDetailsTitle"));
    EXPECT_EQ(Shown(panel->txtCategory), GRes::GetString("itemCategoryConsumable"));
    EXPECT_EQ(Shown(panel->txtDescription), potion->Description);
    EXPECT_EQ(Shown(panel->txtPrice), "-");

    // The panel is not told about the board; creating the level is enough for the next ShowCard to
    // find the neighbour.
    BoardWithHeroesSideBySide();
    ShowCard(*panel, Modes::GameConsumables, potion, Party()[0], GVConsts::HeroesModes::Game);
    EXPECT_EQ(Buttons(*panel), drop + " | " + pass + " | " + use);
    ShowCard(*panel, Modes::GameConsumables, potion, Party()[3], GVConsts::HeroesModes::Game);
    EXPECT_EQ(Buttons(*panel), drop + " | " + use) << "the fourth hero stands alone";
    while (Party()[1]->HasSpaceForMoreItems()) Party()[1]->Items.push_back(std::make_shared<GameCardItem>(I::GoldPurse, 5));
    ShowCard(*panel, Modes::GameConsumables, potion, Party()[0], GVConsts::HeroesModes::Game);
    EXPECT_EQ(Buttons(*panel), drop + " | " + use) << "the neighbour's bag is full";
    // The neighbour's bag is still full here, so the pass button was already gone and the only
    // change to see is the loss of the use button.
    potion->IsUnusable = true;
    ShowCard(*panel, Modes::GameConsumables, potion, Party()[0], GVConsts::HeroesModes::Game);
    EXPECT_EQ(Buttons(*panel), drop);

    // Drop sits on the left button, so its tap must arrive as the left event and as nothing else.
    Tap(panel->btnDoubleLeft->Owner());
    EXPECT_THAT(events, ::testing::ElementsAre("left " + potion->Name));
}

// Both kinds of unsuitable card have to hide a panel that is open. The sword is therefore shown
// again before the null card, or the second check would pass on a panel still hidden by the spell.
TEST_F(ItemPanelsTest, ASpellCardIsRefusedAndNoCardHidesThePanel) {
    auto* panel = Window();
    ShowCard(*panel, Modes::MarketBuy, Card(E::Sword1), nullptr);
    panel->SetCurrentItem(std::make_shared<GameCardSpell>(GVConsts::SpellCardTypes::Fire1), 0);
    EXPECT_FALSE(panel->Owner()->ActiveSelf());
    // The fixture's log listener collects messages of level Error and above, so the refusal has to
    // be logged as well as hidden.
    EXPECT_THAT(errors, ::testing::Contains("DO NOT USE SPELL FOR THIS PANEL!!!"));
    ShowCard(*panel, Modes::MarketBuy, Card(E::Sword1), nullptr);
    panel->SetCurrentItem(nullptr, -1);
    EXPECT_FALSE(panel->Owner()->ActiveSelf());
}

TEST_F(ItemPanelsTest, AWindowClosesByButtonBackOrByItselfAndActsOnlyWhileOpen) {
    auto* panel = Window();
    auto sword = Card(E::Sword1);
    ShowCard(*panel, Modes::MarketSell, sword, nullptr);
    Tap(panel->btnSingle->Owner());
    EXPECT_THAT(events, ::testing::ElementsAre("single " + sword->Name + " 3"));
    driver.PressBack();
    // Closing is animated, so time has to pass before the window is asked whether it is open.
    driver.Wait(0.5f);
    EXPECT_FALSE(panel->IsOpen());
    // The handler is called directly, because a tap could not reach a button of a closed window.
    panel->ButtonSingleClick();
    EXPECT_EQ(events.size(), 1u) << "a closed window does nothing";
    ShowCard(*panel, Modes::MarketSell, sword, nullptr);
    EXPECT_FLOAT_EQ(panel->Owner()->localScale.x, 1.0f) << "shown at once after a zoomed-out hide, at full size";
    Tap("BtnClose");
    driver.Wait(0.5f);
    EXPECT_FALSE(panel->IsOpen());

    // Auto-closing: 2.5 s after the last show, whatever came before.
    panel->IsAutoClosed = true;
    ShowCard(*panel, Modes::GamePickup, sword, nullptr);
    driver.Wait(2.0f);
    panel->Hide(false);
    // The first show's timer would run out about 0.5 s into this second showing. Being open after
    // 1.0 s proves that it was cancelled, and being closed after 2.8 s proves that the second show
    // started a full timer of its own.
    ShowCard(*panel, Modes::GamePickup, sword, nullptr);
    driver.Wait(1.0f);
    EXPECT_TRUE(panel->IsOpen()) << "the first show's close was cancelled";
    driver.Wait(1.8f);
    EXPECT_FALSE(panel->IsOpen());
}

TEST_F(ItemPanelsTest, TheShopListShowsValuesGreysWhatIsTooDearAndSelectsByTapOrType) {
    auto* list = EquipmentListPanel::Create(Area("Shop", {640.0f, 600.0f}, {20.0f, 20.0f}));
    std::vector<std::string> selected;
    list->OnItemSelected.Add([&](const std::shared_ptr<GameCardEquipment>& c, int i) {
        selected.push_back((c ? c->Name : std::string("none")) + " " + std::to_string(i));
    });
    // Selecting in an empty list fails but still raises the event, with a null card and index -1,
    // so a listener has to accept a null card.
    EXPECT_FALSE(list->SelectFirstItem());
    EXPECT_THAT(selected, ::testing::ElementsAre("none -1"));
    selected.clear();

    GVContext::Slot->QuestStatus->PlayerGold = 600;
    auto cheap = Card(E::Sword1), used = std::make_shared<GameCardEquipment>(E::Hammer2, true),
         dear = Card(E::Hammer2);
    // The rest of the test relies on 600 gold lying between these prices. The assertions stop it
    // here if the price tables move, before greyed rows are checked against wrong assumptions.
    ASSERT_LE(cheap->GoldCost(), 600);
    ASSERT_LE(used->GoldCost(), 600);
    ASSERT_GT(dear->GoldCost(), 600);
    list->SetMode(EquipmentListPanel::ItemsListTypes::MarketPurchase);
    list->SetItems({cheap, dear, used});
    driver.Step();
    ASSERT_EQ(list->rows.size(), 3u);
    EXPECT_EQ(list->rows[1]->txtValue->Value, GVHelper::FormatCost(dear->GoldCost()));
    EXPECT_FALSE(list->rows[0]->IsGrayed());
    EXPECT_TRUE(list->rows[1]->IsGrayed());
    Tap(list->rows[2]->Owner());
    EXPECT_EQ(list->GetSelectedIndex(), 2);
    // The card passed in is a new object, so the match is made by what the card is and not by its
    // identity. Two hammers are listed, and the unused one in row 1 must win over the used one in
    // row 2.
    EXPECT_TRUE(list->TrySelectItem(*Card(E::Hammer2)));
    EXPECT_EQ(list->GetSelectedIndex(), 1) << "the full-price hammer, not the used one";
    EXPECT_FALSE(list->TrySelectItem(*Card(E::Axe1)));
    // Filling the list and the failed search for the axe raised no event, so just the tap and the
    // successful search are recorded.
    EXPECT_THAT(selected, ::testing::ElementsAre(used->Name + " 2", dear->Name + " 1"));
    ExpectSoundLayout(list->Owner(), "the shop list");

    // A row's click sound follows the sound setting.
    auto* click = list->rows[0]->Owner()->FindChild("ClickAudio")->GetComponent<eng::AudioSource>();
    // Counting from the value before the tap keeps earlier taps out of the result. In the second
    // round row 0 is already selected, so the click has to sound even when the selection does not
    // change.
    for (const bool isSoundOn : {false, true}) {
        SceneContext::Settings().IsSoundOn = isSoundOn;
        const auto plays = click->PlayCount();
        Tap(list->rows[0]->Owner());
        EXPECT_EQ(click->PlayCount(), plays + (isSoundOn ? 1u : 0u)) << isSoundOn;
    }

    list->SetMode(EquipmentListPanel::ItemsListTypes::MarketSell);
    list->SetItems({dear});
    EXPECT_EQ(list->rows[0]->txtValue->Value, GVHelper::FormatCost(dear->SellCost()));
    EXPECT_FALSE(list->rows[0]->IsGrayed()) << "nothing is too dear to sell";
}

// Selection is exclusive: choosing the first icon in code and then tapping the third reports 0 and
// 2, and the first one must lose its mark.
TEST_F(ItemPanelsTest, AHeroItemGridSelectsOneIconByTap) {
    auto* list = ItemListPanel::Create(Area("Bag", {560.0f, 300.0f}, {20.0f, 20.0f}));
    std::vector<int> selected;
    list->OnItemSelected.Add([&](const std::shared_ptr<GameCard>&, int i) { selected.push_back(i); });
    list->SetItems({std::make_shared<GameCardItem>(I::AddLifePointsA, 0), std::make_shared<GameCardItem>(I::DoubleAttack, 0),
                    std::make_shared<GameCardItem>(I::IncreaseDefenseTurnB, 0)});
    driver.Step();
    EXPECT_TRUE(list->SelectFirstItem());
    Tap(list->icons[2]->Owner());
    EXPECT_EQ(list->GetSelectedIndex(), 2);
    EXPECT_FALSE(list->icons[0]->IsSelected());
    EXPECT_THAT(selected, ::testing::ElementsAre(0, 2));
    EXPECT_EQ(list->icons[1]->imgIcon->SpritePath, "Cards/Items/card-it-DoubleAttack");
    ExpectSoundLayout(list->Owner(), "a hero's items");
}

// The weapon list is built from the barbarian's worn sword and the unworn axe among the quest's
// equipment; the evoker's wand is a card of the quest too, but it does not appear.
TEST_F(ItemPanelsTest, TheWearWindowListsTheWornCardFirstThenWhatTheHeroMayPutOn) {
    auto* window = EquipmentInventoryListPanel::Create(canvas);
    std::vector<std::string> chosen;
    window->OnItemSelected.Add([&](const std::shared_ptr<GameCardEquipment>& c, int i, bool isEquipped) {
        chosen.push_back(c->Name + " " + std::to_string(i) + (isEquipped ? " worn" : ""));
    });
    Hero& barbarian = *Party()[0];
    window->Initialize(GVConsts::HeroesModes::Quest, Party()[0], GVConsts::EquipCategories::Weapon);
    window->Show();
    driver.Wait(0.5f);
    ASSERT_EQ(window->items.size(), 2u) << "the worn sword and the spare axe";
    EXPECT_EQ(window->items[0]->EquipmentType, E::Sword1);
    EXPECT_EQ(Buttons(*window->cells[0]), GRes::GetString("itemUnequip"));
    EXPECT_EQ(Buttons(*window->cells[1]), GRes::GetString("itemEquip"));
    ExpectSoundLayout(window->Owner(), "the wear window");
    Tap(window->cells[1]->btnSingle->Owner());
    // Cell 0 is tapped after the equip button of cell 1 and is still reported as worn, so a tap
    // has not swapped the cards by then. The test equips the axe itself further down.
    Tap(window->cells[0]->btnSingle->Owner());
    EXPECT_THAT(chosen, ::testing::ElementsAre(window->items[1]->Name + " 1", window->items[0]->Name + " 0 worn"));

    // A two-handed axe leaves no hand for a shield.
    barbarian.EquipItem(window->items[1], true);
    // Initialize is called again on the same window and has to replace the weapons with the new
    // category's list, here an empty one that brings up the txtEmpty text.
    window->Initialize(GVConsts::HeroesModes::Quest, Party()[0], GVConsts::EquipCategories::Shield);
    driver.Step();
    EXPECT_TRUE(window->items.empty());
    EXPECT_TRUE(window->txtEmpty->Owner()->ActiveSelf());
    driver.PressBack();
    driver.Wait(0.5f);
    EXPECT_FALSE(window->IsOpen());
}

// Pairs each equipment and item type with each mode at both screen sizes, including pairs the game
// may never show, so that a long name or description in a new card is caught.
TEST_F(ItemPanelsTest, EveryCardFitsItsPanelInEveryModeAndScreen) {
    std::vector<std::shared_ptr<GameCard>> cards;
    for (const auto type : EnumMembers<E>()) cards.push_back(Card(type));
    for (const auto type : EnumMembers<I>()) cards.push_back(std::make_shared<GameCardItem>(type, 120));
    auto* panel = Window();
    for (const glm::ivec2 screen : kScreens) {
        // The size is changed outside the inner loops, since SetScreen steps two frames. ShowCard
        // then steps once more for each card, before its layout is measured.
        SetScreen(screen);
        for (const auto mode : EnumMembers<Modes>())
            for (const auto& card : cards) {
                ShowCard(*panel, mode, card, Party()[0]);
                EXPECT_THAT(eng::LayoutCheck::Check(panel->Owner()), ::testing::IsEmpty())
                    << card->Name << " mode " << static_cast<int>(mode) << " at " << screen.x;
            }
    }
}

} // namespace
