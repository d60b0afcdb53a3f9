/*
 * Builds and runs a shop screen with a Buy and a Sell tab, a card list and a details panel. The
 * current tab decides which list is loaded, which mode the panels take and whether a click on the
 * card buys or sells. A selection in the list fills the details panel, whose button leads to a
 * confirmation dialog. Only a confirmed answer trades through GVContext, after which the gold and
 * the list are read again. The dialog reference and the card it asks about are shared state that
 * allows one open question at a time.
 */
#include "menus/ShopEquipmentScene.h"

#include <exception>

#include "characters/CardsHelper.h"
#include "context/GVContext.h"
#include "context/QuestStatus.h"
#include "context/SaveSlotStatus.h"
#include "core/cards/GameCardEquipment.h"
#include "core/lang/GRes.h"
#include "core/lang/GVHelper.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/input/InputContext.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "menus/MenuWidgets.h"
#include "scenes/ConfirmDialog.h"
#include "scenes/panels/EquipmentListPanel.h"
#include "scenes/panels/ItemDetailsPanel.h"
#include "scenes/panels/PanelIcons.h"

namespace {

using W = MenuWidgets;
constexpr glm::vec2 kTabSize{200.0f, 60.0f};
constexpr float kTabsTop = W::CONTENT_TOP;

// A tab's two looks at one place: the button, and the selected look that takes no tap.
void Tab(eng::GameObject* canvas, const std::string& name, const std::string& key, float x, std::function<void()> clicked,
         eng::Ref<eng::GameObject>& button, eng::Ref<eng::GameObject>& selected) {
    // Both looks get the same size and position, so UpdateCurrentTab can swap them by showing one
    // and hiding the other.
    button = W::Button(name, canvas, {0.0f, 0.0f}, kTabSize, {x, kTabsTop}, key, std::move(clicked))->Owner();
    eng::GameObject* look = W::Box(name + "Selected", canvas, {0.0f, 0.0f}, kTabSize, {x, kTabsTop});
    W::AddImage(look, W::BUTTON_SELECTED);
    W::ResourceLabel("Label", look, key, {0.5f, 0.5f}, kTabSize - glm::vec2(12.0f), {0.0f, 0.0f}, 30.0f);
    selected = look;
}

// The player's gold in the quest, or none without a game.
QuestStatus* Quest() { return GVContext::Slot ? GVContext::Slot->QuestStatus.get() : nullptr; }

} // namespace

void ShopEquipmentScene::Build() {
    eng::GameObject* canvas = nullptr;
    eng::GameObject* root = W::SceneRoot("ShopEquipmentScene", canvas);
    auto* scene = root->AddComponent<ShopEquipmentScene>();
    W::Title(canvas, "shopTitle");
    scene->btnBack = W::BackButton(canvas, scene)->Owner();

    eng::GameObject* gold = W::Box("GoldPanel", canvas, {1.0f, 0.0f}, {240.0f, 64.0f}, {-12.0f, 8.0f});
    W::AddImage(gold, W::PANEL);
    W::Picture("GoldIcon", gold, {0.0f, 0.5f}, {48.0f, 48.0f}, {10.0f, 0.0f}, PanelIcons::GOLD);
    scene->txtGold = W::Label("Gold", gold, {1.0f, 0.5f}, {170.0f, 50.0f}, {-12.0f, 0.0f}, 34.0f, eng::TextAlignment::Right);
    scene->txtGold->Color = W::TITLE_TEXT;
    scene->goldPanel = gold;

    Tab(canvas, "ButtonTabBuy", "shopTabBuy", 20.0f, W::Calls(scene, &ShopEquipmentScene::ButtonTabBuyClicked),
        scene->btnTabBuy, scene->btnTabBuySelected);
    // The tabs stand 12 apart: Buy starts at 20, Sell at 20 + 200 + 12 = 232, and the filter below
    // at 20 + 2 * 212 = 444.
    Tab(canvas, "ButtonTabSell", "shopTabSell", 20.0f + kTabSize.x + 12.0f,
        W::Calls(scene, &ShopEquipmentScene::ButtonTabSellClicked), scene->btnTabSell, scene->btnTabSellSelected);
    eng::GameObject* filter = W::Box("FilterNotEquipped", canvas, {0.0f, 0.0f}, {310.0f, 60.0f},
                                     {20.0f + 2.0f * (kTabSize.x + 12.0f), kTabsTop});
    eng::GameObject* check = W::Box("ToggleNotEquipped", filter, {0.0f, 0.5f}, {52.0f, 52.0f}, {0.0f, 0.0f});
    W::AddImage(check, W::PANEL);
    scene->chkFilterNotEquipped = check->AddComponent<eng::Toggle>();
    // The callback holds a Ref and tests it before the call, so a change of the toggle does
    // nothing once the Ref is empty.
    scene->chkFilterNotEquipped->ValueChanged.Add(
        [ref = eng::Ref<ShopEquipmentScene>(scene)](bool on) {
            if (ref) ref->FilterNotEquippedChanged(on);
        });
    W::ResourceLabel("Label", filter, "shopFilterNotEquipped", {1.0f, 0.5f}, {250.0f, 56.0f}, {0.0f, 0.0f}, 26.0f);
    scene->panelFilterNotEquipped = filter;

    // The list on the left, the chosen card beside it.
    eng::GameObject* listArea = W::Fill("ListArea", canvas, 20.0f, kTabsTop + kTabSize.y + 12.0f,
                                        ItemDetailsPanel::SIZE.x + 40.0f, 20.0f);
    scene->listPanel = EquipmentListPanel::Create(listArea);
    // The details box keeps 20 from the right edge. The list area above reserves its width plus
    // 40, which leaves another 20 between the two.
    eng::GameObject* detailsArea = W::Box("DetailsArea", canvas, {1.0f, 0.0f}, ItemDetailsPanel::SIZE,
                                          {-20.0f, kTabsTop});
    scene->detailsPanel = ItemDetailsPanel::Create(detailsArea, false);
    W::RectOf(scene->detailsPanel->Owner())->SetStretched();

    eng::GameObject* coins = eng::GameObject::Create("SfxCoins", root);
    scene->sfxCoins = coins->AddComponent<eng::AudioSource>();
    scene->sfxCoins->Clip = "Sounds/Sfx/sfx-std-coins";
    W::Attach(scene, canvas);
}

void ShopEquipmentScene::Start() {
    BaseUIScene::Start();
    InitUIWindow();
}

// The handlers are added before the first load, so a selection raised while the list fills already
// reaches the details panel.
void ShopEquipmentScene::InitUIWindow() {
    RunHandled([this] {
        listPanel->OnItemSelected.Add(this, [this](const std::shared_ptr<GameCardEquipment>& item, int idx) {
            PnlList_OnItemSelected(item, idx);
        });
        detailsPanel->ButtonSingleClicked.Add(
            this, [this](const std::shared_ptr<GameCard>& item, int idx, GVConsts::ItemDetailsModes) {
                DetailsPanel_ButtonSingleClicked(item, idx);
            });
        LoadEquipmentsList();
        UpdateCurrentGold();
        currentTab = ShopEquipmentTabs::Buy;
        UpdateCurrentTab();
    });
}

void ShopEquipmentScene::UpdateCurrentGold() {
    SetActive(goldPanel.Get(), true);
    // Shows 0 when there is no game, where LoadEquipmentsList throws instead.
    SetText(txtGold.Get(), GVHelper::FormatValue(Quest() ? Quest()->PlayerGold : 0));
}

// Matches the screen to currentTab, so callers set that field first. Each tab shows its selected
// look or its button, never both, and the filter appears only for selling.
void ShopEquipmentScene::UpdateCurrentTab() {
    RunHandled([this] {
        const bool isBuy = currentTab == ShopEquipmentTabs::Buy;
        SetActive(btnTabBuy.Get(), !isBuy);
        SetActive(btnTabBuySelected.Get(), isBuy);
        SetActive(btnTabSell.Get(), isBuy);
        SetActive(btnTabSellSelected.Get(), !isBuy);
        SetActive(panelFilterNotEquipped.Get(), !isBuy);
        LoadEquipmentsList();
    });
}

void ShopEquipmentScene::ButtonTabBuyClicked() {
    currentTab = ShopEquipmentTabs::Buy;
    UpdateCurrentTab();
}

void ShopEquipmentScene::ButtonTabSellClicked() {
    currentTab = ShopEquipmentTabs::Sell;
    UpdateCurrentTab();
}

// Refills the list for the current tab and moves the selection to its first card. It throws
// without a game, so the callers here run it inside RunHandled. The merchant's list depends on the
// player's gold and equipment and must be loaded again after each trade.
void ShopEquipmentScene::LoadEquipmentsList() {
    QuestStatus* quest = Quest();
    if (!quest) throw std::runtime_error("the shop has no game to trade for");
    const bool isBuy = currentTab == ShopEquipmentTabs::Buy;
    items = isBuy ? CardsHelper::GetMerchantEquipments(GVContext::GetQuestHeroes(), quest->PlayerGold, quest->Equipments,
                                                       nullptr)
                  : CardsHelper::GetSellableEquipments(quest->Equipments,
                                                       chkFilterNotEquipped && chkFilterNotEquipped->IsOn());
    // Empties the details first, so a card that has left the list does not stay on show when the
    // new list has nothing to select.
    detailsPanel->SetCurrentItem(nullptr, -1);
    listPanel->SetMode(isBuy ? EquipmentListPanel::ItemsListTypes::MarketPurchase
                             : EquipmentListPanel::ItemsListTypes::MarketSell);
    listPanel->SetItems(items);
    listPanel->SelectFirstItem();
}

// The argument is not needed because LoadEquipmentsList reads the toggle itself. The merchant's
// list takes no filter, so a change on the Buy tab is ignored.
void ShopEquipmentScene::FilterNotEquippedChanged(bool) {
    if (currentTab != ShopEquipmentTabs::Sell) return;
    RunHandled([this] { LoadEquipmentsList(); });
}

void ShopEquipmentScene::PnlList_OnItemSelected(const std::shared_ptr<GameCardEquipment>& item, int itemIdx) {
    const bool isBuy = currentTab == ShopEquipmentTabs::Buy;
    // The mode is set before the item, so the card is filled in with the mode of the current tab
    // already in place.
    detailsPanel->SetCurrentMode(isBuy ? GVConsts::ItemDetailsModes::MarketBuy : GVConsts::ItemDetailsModes::MarketSell,
                                 GVConsts::HeroesModes::Quest);
    detailsPanel->SetCurrentItem(item, itemIdx);
}

// The details panel hands over a plain GameCard. Anything that is not equipment, null included,
// fails the cast and is ignored.
void ShopEquipmentScene::DetailsPanel_ButtonSingleClicked(const std::shared_ptr<GameCard>& item, int itemIdx) {
    auto card = std::dynamic_pointer_cast<GameCardEquipment>(item);
    if (!card) return;
    if (currentTab == ShopEquipmentTabs::Sell)
        SellItem(card, itemIdx);
    else
        PurchaseItem(card, itemIdx);
}

// --- buying and selling

void ShopEquipmentScene::PurchaseItem(const std::shared_ptr<GameCardEquipment>& item, int) {
    QuestStatus* quest = Quest();
    // Exact gold is enough: with 150 gold a card for 150 brings up the question, while one for 151
    // returns without a message.
    if (!item || !quest || quest->PlayerGold < item->GetGoldCost()) return;
    AskToConfirm(item, GetConfirmPurchaseMessage(*item), true);
}

void ShopEquipmentScene::SellItem(const std::shared_ptr<GameCardEquipment>& item, int) {
    // Cards marked as not sellable never reach the question.
    if (!item || !item->IsSellable) return;
    AskToConfirm(item, GetConfirmSellMessage(*item), false);
}

// The message grows step by step inside the try. If a later part throws, the error is logged and
// the parts already added are still returned.
std::string ShopEquipmentScene::GetConfirmPurchaseMessage(const GameCardEquipment& item) {
    std::string message;
    try {
        message = GRes::GetString("shopBuyConfirm1") + "\n";
        message += CardsHelper::GetAllowedHeroesString(item) + "\n\n";
        message += GVHelper::FormatString(GRes::GetString("shopBuyConfirm3"), {GVHelper::FormatValue(item.GetGoldCost())});
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Error building message: ") + e.what());
    }
    return message;
}

std::string ShopEquipmentScene::GetConfirmSellMessage(const GameCardEquipment& item) {
    std::string message;
    try {
        const std::string wearers = CardsHelper::GetEquippedHeroesString(item, GVConsts::HeroesModes::Quest);
        // The warning comes first and only when quest heroes wear the item; otherwise the message
        // is just the question with the sale value.
        if (!wearers.empty()) message = GRes::GetString("shopSellConfirmWarning") + " " + wearers + "\n";
        message += GVHelper::FormatString(GRes::GetString("shopSellConfirm"), {GVHelper::FormatValue(item.SellCost())});
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Error building message: ") + e.what());
    }
    // A single space stands in for an empty message, so the dialog never receives an empty string
    // from here.
    return message.empty() ? " " : message;
}

void ShopEquipmentScene::AskToConfirm(const std::shared_ptr<GameCardEquipment>& item, const std::string& message,
                                      bool isPurchase) {
    // One question at a time: taps on the card while it is open change nothing.
    if (confirmDlg) return;
    RunHandled([&] {
        ConfirmDialog* dlg = CreateConfirmDialog(GRes::GetString("stdDialogTitle"), message, 650, 450);
        if (!dlg) return;
        // The card is stored only once the dialog exists, so a failed creation leaves no question
        // pending.
        confirmingItem = item;
        confirmDlg = dlg;
        // isPurchase is captured by value, so the answer follows the kind of trade that was asked
        // about and not the tab at closing time.
        dlg->ConfirmDialogClosed.Add([this, isPurchase](ConfirmDialog* closed, bool result) {
            ConfirmClosed(closed, result, isPurchase);
        });
        dlg->Show();
    });
}

// Ends the question for either answer. A refusal skips the trade but still clears the pending card
// and the dialog reference, without which AskToConfirm would turn down the next question.
void ShopEquipmentScene::ConfirmClosed(ConfirmDialog* dlg, bool result, bool isPurchase) {
    // The local copy keeps the card alive through the trade, even when reloading replaces the
    // items that also held it.
    const auto card = confirmingItem;
    if (result && card)
        RunHandled([&] {
            if (isPurchase)
                GVContext::BuyEquipment(card);
            else
                GVContext::SellEquipment(*card);
            // The gold label and the list are refreshed after the trade because both read the
            // quest's state as the trade left it.
            UpdateCurrentGold();
            if (sfxCoins && sfxCoins->Owner()->ActiveInHierarchy()) sfxCoins->Play();
            LoadEquipmentsList();
            // Reloading has moved the selection to the first card, so after a purchase the bought
            // card is looked up again. After a sale the first card stays selected.
            if (isPurchase) listPanel->TrySelectItem(*card);
        });
    confirmingItem = nullptr;
    confirmDlg.Reset();
    DestroyDialog(dlg);
}

void ShopEquipmentScene::ButtonBackClicked() {
    // An open question blocks leaving. This path returns before the Esc flag is set, so the flag
    // keeps its value.
    if (confirmDlg && confirmDlg->IsOpen()) return;
    NavigateBack();
    eng::InputContext::IsEscKeyConsumed = true;
}
