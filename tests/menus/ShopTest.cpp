/*
 * Tests buying and selling at the blacksmith. The fixture loads a Tutorial game and sets its gold,
 * and each test then opens the shop, finds a card by a condition, chooses its row and presses the
 * card's button. The checks compare the dialog and the selection with the game's own state, which
 * is the gold and the equipment in GVContext::Slot. What a test changes there beforehand has to be
 * in place before OpenShop.
 */
#include "characters/Hero.h"
#include "core/cards/GameCardEquipment.h"
#include "core/lang/GRes.h"
#include "core/lang/GVHelper.h"
#include "engine/ui/Toggle.h"
#include "menus/MenuFixture.h"
#include "menus/ShopEquipmentScene.h"
#include "scenes/ConfirmDialog.h"
#include "scenes/panels/EquipmentListPanel.h"
#include "scenes/panels/ItemDetailsPanel.h"

namespace {

// The blacksmith of a Tutorial game with gold in its purse, opened from the hub.
struct Shop : MenuFixture {
    // Null until OpenShop has run, and RowWhere reads it without a test, so open the shop first.
    ShopEquipmentScene* scene = nullptr;

    void SetUp() override {
        MenuFixture::SetUp();
        GVContext::Initialize();
        GVContext::LoadSavedSlot(*GVContext::Slots->GetSlotById(SaveTutorialSlot(0, false)));
        // Set after the slot is loaded, because Quest() reads the status of the loaded slot.
        Quest().PlayerGold = 1500;
    }
    static QuestStatus& Quest() { return *GVContext::Slot->QuestStatus; }
    ShopEquipmentScene* OpenShop() {
        GVContext::ScenesStack.Push("QuestHubScene");
        scene = Open<ShopEquipmentScene>("ShopEquipmentScene");
        return scene;
    }
    // The row of the first card on the list that `wanted` accepts; -1 when none.
    int RowWhere(const std::function<bool(const GameCardEquipment&)>& wanted) const {
        // The index in `items` is also the number in the row's name, so the result can go straight
        // to Choose. Search again after a sale or purchase, since the list may have changed.
        for (std::size_t i = 0; i < scene->items.size(); ++i)
            if (wanted(*scene->items[i])) return static_cast<int>(i);
        return -1;
    }
    bool Choose(int row) { return TapInList("Row" + std::to_string(row)); }
    bool PressCardButton() { return Tap("DetailsArea/ItemDetails/Frame/Panel/BtnSingle"); }
};

TEST_F(Shop, ItOpensOnTheBuyTabWithThePursesGoldAndTheFirstCardChosen) {
    OpenShop();
    EXPECT_TRUE(IsShown("ButtonTabBuySelected"));
    EXPECT_FALSE(IsShown("ButtonTabBuy"));
    EXPECT_TRUE(IsShown("ButtonTabSell"));
    EXPECT_FALSE(IsShown("FilterNotEquipped"));
    EXPECT_EQ(TextOf("GoldPanel/Gold"), GVHelper::FormatValue(1500));
    ASSERT_FALSE(scene->items.empty());
    EXPECT_EQ(scene->listPanel->GetSelectedIndex(), 0);
    EXPECT_EQ(scene->detailsPanel->Item, scene->items[0]);
}

TEST_F(Shop, APurchaseAsksFirstPaysAndKeepsTheBoughtCardChosen) {
    OpenShop();
    // The cost must be above 0 and within the purse, so that the payment shows in the gold and the
    // question is sure to open.
    const int row = RowWhere([](const GameCardEquipment& c) { return c.GetGoldCost() > 0 && c.GetGoldCost() <= 1500; });
    ASSERT_GE(row, 0);
    const auto card = scene->items[static_cast<std::size_t>(row)];
    ASSERT_TRUE(Choose(row));
    ASSERT_TRUE(PressCardButton());
    ASSERT_TRUE(scene->confirmDlg);
    EXPECT_NE(scene->confirmDlg->txtBody->Value.find(GVHelper::FormatValue(card->GetGoldCost())), std::string::npos);
    // A second tap on the card while the question is open asks nothing more.
    const ConfirmDialog* asked = scene->confirmDlg.Get();
    // Called directly to stand for the second tap. The dialog must still be the same object, as a
    // new question would have replaced it.
    scene->PurchaseItem(card, row);
    EXPECT_EQ(scene->confirmDlg.Get(), asked);
    // Back answers no and stays in the shop.
    Back();
    EXPECT_FALSE(scene->confirmDlg);
    EXPECT_EQ(SceneName(), "ShopEquipmentScene");
    EXPECT_EQ(Quest().PlayerGold, 1500);

    ASSERT_TRUE(PressCardButton());
    ASSERT_TRUE(Tap("WindowConfirm/Panel/ButtonConfirm"));
    EXPECT_EQ(Quest().PlayerGold, 1500 - card->GetGoldCost());
    EXPECT_EQ(TextOf("GoldPanel/Gold"), GVHelper::FormatValue(Quest().PlayerGold));
    ASSERT_FALSE(Quest().Equipments.empty());
    // A bought card is added at the end of the equipment, so the last entry is the one to compare.
    EXPECT_EQ(Quest().Equipments.back()->EquipmentType, card->EquipmentType);
    const int selected = scene->listPanel->GetSelectedIndex();
    // The type may no longer be on sale after the purchase. The selection is checked only when
    // such a card is still listed.
    if (RowWhere([&](const GameCardEquipment& c) { return c.EquipmentType == card->EquipmentType; }) >= 0) {
        ASSERT_GE(selected, 0);
        EXPECT_EQ(scene->items[static_cast<std::size_t>(selected)]->EquipmentType, card->EquipmentType);
    }
}

TEST_F(Shop, ACardBeyondThePurseOpensNoQuestion) {
    // With an empty purse, a card that costs anything at all is beyond it.
    Quest().PlayerGold = 0;
    OpenShop();
    const int row = RowWhere([](const GameCardEquipment& c) { return c.GetGoldCost() > 0; });
    ASSERT_GE(row, 0);
    Choose(row);
    PressCardButton();
    EXPECT_FALSE(scene->confirmDlg);
}

TEST_F(Shop, TheSellTabSellsAfterAQuestionAndWarnsOnlyOfWornCards) {
    // The card goes straight into the equipment without being given to a hero, so it counts as not
    // worn and its sale must ask without the warning.
    auto spare = std::make_shared<GameCardEquipment>(GVConsts::EquipCardTypes::Sword1);
    Quest().Equipments.push_back(spare);
    OpenShop();
    ASSERT_TRUE(Tap("ButtonTabSell"));
    EXPECT_TRUE(IsShown("ButtonTabSellSelected"));
    EXPECT_TRUE(IsShown("FilterNotEquipped"));
    // Compared by AssignedCardId and not by type, because the party may own another card of the
    // same type.
    const int row = RowWhere([&](const GameCardEquipment& c) { return c.AssignedCardId == spare->AssignedCardId; });
    ASSERT_GE(row, 0);
    ASSERT_TRUE(Choose(row));
    ASSERT_TRUE(PressCardButton());
    ASSERT_TRUE(scene->confirmDlg);
    EXPECT_EQ(scene->confirmDlg->txtBody->Value.find(GRes::GetString("shopSellConfirmWarning")), std::string::npos);
    ASSERT_TRUE(Tap("WindowConfirm/Panel/ButtonConfirm"));
    EXPECT_EQ(Quest().PlayerGold, 1500 + spare->SellCost());
    EXPECT_EQ(RowWhere([&](const GameCardEquipment& c) { return c.AssignedCardId == spare->AssignedCardId; }), -1);
    // The spare may have been the last card to sell. An empty list has no first row to select, so
    // the check is left out then.
    if (!scene->items.empty()) {
        EXPECT_EQ(scene->listPanel->GetSelectedIndex(), 0);
    }
}

TEST_F(Shop, BackReturnsToTheHub) {
    OpenShop();
    Back();
    EXPECT_EQ(SceneName(), "QuestHubScene");
}

} // namespace
