/*
 * Declares the shop scene, its widget references and the state of a pending trade. The static
 * Build creates the object tree and fills the references; Start then wires the events and loads
 * the first tab. The public handlers are the entry points for the widgets, and the private ones
 * carry a selection or an answer onward.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/Ref.h"
#include "scenes/BaseUIScene.h"

namespace eng {
class AudioSource;
class Button;
class GameObject;
class Text;
class Toggle;
}
class ConfirmDialog;
class EquipmentListPanel;
class GameCard;
class GameCardEquipment;
class ItemDetailsPanel;

enum class ShopEquipmentTabs { Buy = 0, Sell = 1 };

// The blacksmith of the quest hub: equipment bought with the quest's gold and sold back, each after a question.
class ShopEquipmentScene : public BaseUIScene {
public:
    ShopEquipmentTabs currentTab = ShopEquipmentTabs::Buy;
    eng::Ref<EquipmentListPanel> listPanel;
    eng::Ref<ItemDetailsPanel> detailsPanel;
    // The cards of the current tab, replaced as a whole by each LoadEquipmentsList.
    std::vector<std::shared_ptr<GameCardEquipment>> items;
    eng::Ref<eng::GameObject> goldPanel;
    eng::Ref<eng::Text> txtGold;
    eng::Ref<eng::GameObject> btnTabBuy, btnTabSell, btnTabBuySelected, btnTabSellSelected, btnBack;
    eng::Ref<eng::GameObject> panelFilterNotEquipped;
    eng::Ref<eng::Toggle> chkFilterNotEquipped;
    // Set while a question is open and null otherwise; it shares ownership of the card until the
    // answer is handled.
    std::shared_ptr<GameCardEquipment> confirmingItem;
    // Doubles as the lock against a second question, so it must be reset when the dialog closes.
    eng::Ref<ConfirmDialog> confirmDlg;
    eng::Ref<eng::AudioSource> sfxCoins;

    static void Build();

    void UpdateCurrentGold();
    void UpdateCurrentTab();
    void ButtonTabBuyClicked();
    void ButtonTabSellClicked();
    void LoadEquipmentsList();
    void FilterNotEquippedChanged(bool value);
    void PurchaseItem(const std::shared_ptr<GameCardEquipment>& item, int itemIdx);
    void SellItem(const std::shared_ptr<GameCardEquipment>& item, int itemIdx);
    static std::string GetConfirmPurchaseMessage(const GameCardEquipment& item);
    static std::string GetConfirmSellMessage(const GameCardEquipment& item);
    void ButtonBackClicked() override;

protected:
    void Start() override;

private:
    void InitUIWindow();
    void PnlList_OnItemSelected(const std::shared_ptr<GameCardEquipment>& item, int itemIdx);
    void DetailsPanel_ButtonSingleClicked(const std::shared_ptr<GameCard>& item, int itemIdx);
    void AskToConfirm(const std::shared_ptr<GameCardEquipment>& item, const std::string& message, bool isPurchase);
    void ConfirmClosed(ConfirmDialog* dlg, bool result, bool isPurchase);
};
