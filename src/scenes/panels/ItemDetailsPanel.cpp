/*
 * Shows one item or equipment card, either as a window or as a cell within another panel, with
 * buttons that depend on where the card is seen. SetCurrentMode only stores the modes;
 * SetCurrentItem then draws the card, so the mode must be set first. The card's type chooses
 * ShowItemCard or ShowEquipmentCard, and ShowButtons picks the captions and decides which buttons
 * can be used. Buying, selling, equipping and using don't happen here: the clicks are raised as
 * events with the card and its index.
 */
#include "scenes/panels/ItemDetailsPanel.h"

#include <exception>

#include "board/Level.h"
#include "board/LevelMoves.h"
#include "characters/CardsHelper.h"
#include "characters/Hero.h"
#include "context/GVContext.h"
#include "context/QuestStatus.h"
#include "context/SaveSlotStatus.h"
#include "core/LogHelper.h"
#include "core/cards/GameCardEquipment.h"
#include "core/cards/GameCardItem.h"
#include "core/cards/GameCardSpell.h"
#include "core/lang/GRes.h"
#include "core/lang/GVHelper.h"
#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/DialogLook.h"
#include "scenes/UIHelper.h"
#include "scenes/panels/CombatDieImage.h"
#include "scenes/panels/PanelIcons.h"
#include "scenes/panels/PanelWidgets.h"

namespace {

using W = PanelWidgets;
using Modes = GVConsts::ItemDetailsModes;
using eng::TextAlignment;

// Anchor at the middle of the top edge; the offsets used with it count downwards, so a larger
// `top` lies lower on the card.
constexpr glm::vec2 kTop{0.5f, 0.0f};
constexpr float kWide = 452.0f;  // a text row across the card
constexpr glm::vec2 kButton{144.0f, 58.0f};
constexpr float kButtonsTop = 546.0f;

eng::Text* Row(const std::string& name, eng::GameObject* panel, float top, float height, float maxSize) {
    return W::Label(name, panel, kTop, {kWide, height}, {0.0f, top}, maxSize);
}

} // namespace

ItemDetailsPanel* ItemDetailsPanel::Create(eng::GameObject* parent, bool isWindow, const std::string& name) {
    eng::GameObject* root = W::Box(name, parent, {0.5f, 0.5f}, SIZE);
    // A cell has its pivot in the corner, while a window keeps the centred placement it was
    // created with.
    if (!isWindow) W::RectOf(root)->Pivot = {0.0f, 0.0f};
    if (isWindow) W::Shade(root);
    eng::GameObject* panel = W::Frame(root);
    auto* details = root->AddComponent<ItemDetailsPanel>();
    details->IsWindow = isWindow;
    details->equipmentDb = &PanelIcons::Equipment();
    details->itemsDb = &PanelIcons::Items();

    details->txtTitle = W::Label("TxtTitle", panel, kTop, {360.0f, 36.0f}, {0.0f, 8.0f}, 28.0f);
    details->txtTitle->Color = DialogLook::TitleText;
    details->txtName = Row("TxtName", panel, 46.0f, 40.0f, 32.0f);
    eng::GameObject* holder = W::Box("PictureHolder", panel, kTop, {160.0f, 160.0f}, {0.0f, 90.0f});
    details->imgPictureHolder = W::AddImage(holder, W::HOLDER_COLOUR);
    details->imgPicture = W::AddImage(W::Fill("Picture", holder, 6.0f), glm::vec4(1.0f));
    details->imgPicture->IsPreservingAspect = true;
    details->txtCategory = Row("TxtCategory", panel, 254.0f, 32.0f, 26.0f);
    details->txtCategory->Color = W::MUTED_TEXT;
    details->txtAllowedHeroes = Row("TxtAllowedHeroes", panel, 288.0f, 58.0f, 24.0f);
    // Starts at the same height as the allowed heroes above. The two never show together, because
    // consumables use the description row and equipment uses the other one.
    details->txtDescription = Row("TxtDescription", panel, 288.0f, 190.0f, 26.0f);

    eng::GameObject* price = W::Box("PricePanel", panel, {0.0f, 0.0f}, {170.0f, 44.0f}, {10.0f, 350.0f});
    details->pricePanel = price;
    details->imgGold = W::Picture("Gold", price, {0.0f, 0.5f}, {36.0f, 36.0f}, {0.0f, 0.0f}, PanelIcons::GOLD);
    details->txtPrice = W::Label("TxtPrice", price, {0.0f, 0.0f}, {128.0f, 44.0f}, {42.0f, 0.0f}, 28.0f,
                                 TextAlignment::Left);
    eng::GameObject* dice = W::Box("DiceRow", panel, {1.0f, 0.0f}, {272.0f, 44.0f}, {-10.0f, 350.0f});
    details->diceRow = dice;
    details->imgDiceIcon = W::Picture("DiceIcon", dice, {0.0f, 0.5f}, {40.0f, 40.0f});
    eng::GameObject* absolute = W::Box("DiceRowAbsolute", dice, {0.0f, 0.0f}, {226.0f, 44.0f}, {46.0f, 0.0f});
    details->diceRowAbsolute = absolute;
    for (int i = 0; i < DICE_COUNT; ++i) {
        // Each die is 36 wide and they stand 38 apart, which leaves a gap of 2: the third one,
        // with i = 2, starts at 76.
        eng::Image* die = W::Picture("Die" + std::to_string(i), absolute, {0.0f, 0.5f}, {36.0f, 36.0f},
                                     {38.0f * static_cast<float>(i), 0.0f});
        details->diceImages.emplace_back(die->Owner()->AddComponent<CombatDieImage>());
    }
    // Lies exactly over the row of dice pictures; ShowDiceRow shows one of the two and hides the
    // other.
    eng::GameObject* increase = W::Box("DiceRowIncrease", dice, {0.0f, 0.0f}, {226.0f, 44.0f}, {46.0f, 0.0f});
    details->diceRowIncrease = increase;
    details->txtDiceIncrease = W::AddText(W::Fill("TxtDiceIncrease", increase), 30.0f, TextAlignment::Left);

    details->txtEffect = Row("TxtEffect", panel, 398.0f, 84.0f, 24.0f);
    details->txtEquippedBy = Row("TxtEquippedBy", panel, 484.0f, 30.0f, 24.0f);
    details->txtEquippedBy->Color = W::MUTED_TEXT;

    // The three action buttons start without a caption, since ShowButtons writes it for the mode
    // whenever a card is set.
    details->btnDoubleLeft = W::Button("BtnDoubleLeft", panel, {0.0f, 0.0f}, kButton, {10.0f, kButtonsTop}, "");
    details->btnSingle = W::Button("BtnSingle", panel, kTop, kButton, {0.0f, kButtonsTop}, "",
                                   DialogLook::ConfirmButton);
    details->btnDoubleRight = W::Button("BtnDoubleRight", panel, {1.0f, 0.0f}, kButton, {-10.0f, kButtonsTop}, "");
    details->btnClose = W::Button("BtnClose", panel, {1.0f, 0.0f}, {40.0f, 40.0f}, {-4.0f, 4.0f}, "X",
                                  DialogLook::CancelButton);
    details->btnSingle->Clicked.Add(details, [details] { details->ButtonSingleClick(); });
    details->btnDoubleLeft->Clicked.Add(details, [details] { details->ButtonDoubleLeftClick(); });
    details->btnDoubleRight->Clicked.Add(details, [details] { details->ButtonDoubleRightClick(); });
    details->btnClose->Clicked.Add(details, [details] { details->Hide(); });
    details->ApplyWindowKind();
    // A cell is not a window of the window kit: only a real window may take the Back key from the others.
    details->HideImmediate();
    return details;
}

// Nothing is redrawn here: a card already on show keeps its old price and buttons until
// SetCurrentItem runs again.
void ItemDetailsPanel::SetCurrentMode(GVConsts::ItemDetailsModes mode, GVConsts::HeroesModes heroesMode) {
    Mode = mode;
    HeroesMode = heroesMode;
}

// Shows the card, or hides the panel when there is none. The index is not used for drawing; it is
// kept to be sent along with the click events.
void ItemDetailsPanel::SetCurrentItem(std::shared_ptr<GameCard> item, int itemIdx) {
    try {
        Item = std::move(item);
        ItemIdx = itemIdx;
        // An empty card is a normal way to clear the panel and is not logged, while a spell counts
        // as a caller's mistake. Both end before the drawing code, which relies on a card being
        // there.
        if (!Item || dynamic_cast<const GameCardSpell*>(Item.get())) {
            if (Item) eng::Log::Error("DO NOT USE SPELL FOR THIS PANEL!!!");
            HideImmediate();
            return;
        }
        // Only a cell is switched on here, undoing an earlier hide. A window gets its content, but
        // opening it is left to the caller.
        if (!IsWindow) Owner()->SetActive(true);
        SetText(txtName.Get(), Item->Name);
        if (const auto* card = dynamic_cast<const GameCardItem*>(Item.get()))
            ShowItemCard(*card);
        else if (const auto* equipment = dynamic_cast<const GameCardEquipment*>(Item.get()))
            ShowEquipmentCard(*equipment);
        ShowButtons();
    } catch (const std::exception& error) {
        LogHelper::LogException(error);
    }
}

void ItemDetailsPanel::SetPicture(const std::string& sprite) {
    // Without a picture the empty holder stays, so the card keeps its shape.
    if (imgPicture) imgPicture->SpritePath = sprite;
    SetActive(imgPicture.Get(), !sprite.empty());
}

// Turns off the equipment rows explicitly, because the same panel may have shown a piece of
// equipment just before.
void ItemDetailsPanel::ShowItemCard(const GameCardItem& card) {
    SetText(txtTitle.Get(), GRes::GetString("itemDetailsTitle"));
    SetText(txtCategory.Get(), GRes::GetString("itemCategoryConsumable"));
    SetTextAndActive(txtDescription.Get(), card.Description);
    SetActive(txtAllowedHeroes.Get(), false);
    SetActive(pricePanel.Get(), false);
    SetActive(diceRow.Get(), false);
    SetActive(txtEffect.Get(), false);
    SetActive(txtEquippedBy.Get(), false);
    SetPicture(PanelIcons::SpriteOf(itemsDb ? itemsDb->GetByImageName(card.GetImageFileNameNoPath()) : nullptr));
}

void ItemDetailsPanel::ShowEquipmentCard(const GameCardEquipment& card) {
    using Cat = GVConsts::EquipCategories;
    SetText(txtTitle.Get(), GRes::GetString("equipDetailsTitle"));
    SetActive(txtDescription.Get(), false);
    const GameCardDbItem* picture = nullptr;
    if (equipmentDb) {
        const std::string name = card.GetImageFileNameNoPath();
        // Belts and accessories are first looked up under their name with the suffix added. If
        // there is no such entry, the plain name is tried next, as for the other categories.
        if (card.EquipmentCategory == Cat::Belt || card.EquipmentCategory == Cat::Accessories)
            picture = equipmentDb->GetByImageName(name + PanelIcons::CENTRED_SUFFIX);
        if (!picture) picture = equipmentDb->GetByImageName(name);
    }
    SetPicture(PanelIcons::SpriteOf(picture));

    SetActive(pricePanel.Get(), Mode != Modes::GamePickup);
    // Only the selling mode shows the sale price; the other modes show the full cost. The text is
    // also set during a pickup, where its panel is hidden.
    SetText(txtPrice.Get(), GVHelper::FormatCost(Mode == Modes::MarketSell ? card.SellCost() : card.GoldCost()));
    SetText(txtCategory.Get(), CardsHelper::GetEquipmentCategoryName(card));
    // The classes are joined by bare commas; a space after each lets a long list wrap between names.
    // Copied letter by letter: an insert in place makes GCC 12's optimiser see an overlapping copy (a false
    // -Wrestrict warning in the Release build).
    std::string allowed;
    for (const char letter : CardsHelper::GetAllowedHeroesString(card)) {
        allowed += letter;
        if (letter == ',') allowed += ' ';
    }
    SetTextAndActive(txtAllowedHeroes.Get(), allowed);

    // A pickup shows a shorter card: no price, no dice and an empty effect text, even when the
    // card has a description.
    const bool isPickup = Mode == Modes::GamePickup;
    if (isPickup)
        SetActive(diceRow.Get(), false);
    else
        ShowDiceRow(card);
    SetTextAndActive(txtEffect.Get(), isPickup ? std::string() : card.Description);
    // The wearers are looked up only for a sale, to tell the player that the piece is in use. In
    // other modes the string stays empty and the caption is left out as well.
    const std::string wearer =
        Mode == Modes::MarketSell ? CardsHelper::GetEquippedHeroesString(card, HeroesMode) : std::string();
    SetTextAndActive(txtEquippedBy.Get(),
                     wearer.empty() ? std::string() : GRes::GetString("shopEquippedBy") + " " + wearer);
}

// Shows a single dice effect of the card, either as that number of dice pictures or as a plus sign
// with a number.
void ItemDetailsPanel::ShowDiceRow(const GameCardEquipment& card) {
    const auto& e = card.Effect;
    struct Choice {
        int dice;
        bool isAttack, isAbsolute;
    };
    // The order sets the priority, since the first entry above zero wins. With an attack increase
    // of 1 and an absolute defence of 2, the row shows the attack icon and "+1", and the defence
    // is not shown.
    const Choice choices[] = {{e.AttackDiceAbsolute, true, true},
                              {e.AttackDiceIncrease, true, false},
                              {e.DefenseDiceAbsolute, false, true},
                              {e.DefenseDiceIncrease, false, false}};
    const Choice* shown = nullptr;
    for (const Choice& c : choices)
        if (c.dice > 0) {
            // The pointer refers to the local array, so it must not be kept beyond this method.
            shown = &c;
            break;
        }
    SetActive(diceRow.Get(), shown != nullptr);
    if (!shown || !imgDiceIcon) return;
    imgDiceIcon->SpritePath = shown->isAttack ? PanelIcons::ATTACK : PanelIcons::DEFENSE;
    const std::string die = shown->isAttack ? PanelIcons::ATTACK_DIE : PanelIcons::DEFENSE_DIE;
    SetActive(diceRowAbsolute.Get(), shown->isAbsolute);
    SetActive(diceRowIncrease.Get(), !shown->isAbsolute);
    if (shown->isAbsolute) {
        for (size_t i = 0; i < diceImages.size(); ++i) {
            if (!diceImages[i]) continue;
            if (auto* image = diceImages[i]->Owner()->GetComponent<eng::Image>()) image->SpritePath = die;
            // For 3 dice the pictures 0 to 2 are enabled and the rest disabled, which also clears
            // what a previous card left. A number above the count of pictures enables them all.
            if (static_cast<int>(i) < shown->dice)
                diceImages[i]->Enable();
            else
                diceImages[i]->Disable();
        }
    } else {
        SetText(txtDiceIncrease.Get(), "+" + std::to_string(shown->dice));
    }
}

// Chooses captions and visibility by mode. It reads `Item` without a check and so relies on
// SetCurrentItem having returned early for an empty card.
void ItemDetailsPanel::ShowButtons() {
    const auto* equipment = dynamic_cast<const GameCardEquipment*>(Item.get());
    const auto* item = dynamic_cast<const GameCardItem*>(Item.get());
    std::string single, left, right;
    bool showSingle = false, showLeft = false, showRight = false;
    switch (Mode) {
    case Modes::MarketBuy: {
        const auto& slot = GVContext::Slot;
        // Without a save slot or quest status the player counts as having 0 gold, so a card that
        // costs anything gets no purchase button.
        const int gold = slot && slot->QuestStatus ? slot->QuestStatus->PlayerGold : 0;
        single = "itemPurchase";
        // Having exactly the price is enough: 150 gold buys a card that costs 150.
        showSingle = gold >= Item->GoldCost();
        break;
    }
    case Modes::MarketSell:
        single = "itemSell";
        showSingle = true;
        break;
    case Modes::HeroManagementInventory:
        single = "itemEquip";
        // The equip button needs a piece of equipment, a current hero and a class that may wear
        // it. `currentHero` must therefore be set before the card is shown.
        showSingle = equipment && currentHero && equipment->IsHeroAllowed(currentHero->HeroType);
        break;
    case Modes::HeroManagementEquipped:
        single = "itemUnequip";
        showSingle = true;
        break;
    case Modes::GamePickup: break;
    case Modes::GameConsumables: {
        left = "itemDrop";
        right = "itemUse";
        single = "itemPass";
        showLeft = true;
        // Only an item card marked unusable loses the use button; dropping stays possible for
        // every card in this mode.
        showRight = !(item && item->IsUnusable);
        const Level* level = Level::Instance();
        // Passing needs a running level and someone to receive the item, judged at the time the
        // card is set. If characters move afterwards, the card has to be set again to update the
        // button.
        showSingle = level && currentHero && LevelMoves::HasItemTargets(*level, *currentHero);
        break;
    }
    }
    // The text is looked up only for a button that will be shown, so the empty keys of unused
    // buttons never reach GRes.
    const auto caption = [](eng::Button* button, const std::string& key, bool shown) {
        if (!button) return;
        if (shown) UIHelper::SetButtonText(button, GRes::GetString(key));
        SetActive(button, shown);
    };
    caption(btnSingle.Get(), single, showSingle);
    caption(btnDoubleLeft.Get(), left, showLeft);
    caption(btnDoubleRight.Get(), right, showRight);
}

void ItemDetailsPanel::ButtonSingleClick() {
    if (!IsActing()) return;
    // During a pickup this click just closes the card and raises no event.
    if (Mode == Modes::GamePickup) {
        Hide();
        return;
    }
    // The mode goes along because this one button buys, sells, equips, unequips or passes, and the
    // listener has to tell these apart.
    ButtonSingleClicked.Raise(Item, ItemIdx, Mode);
}

void ItemDetailsPanel::ButtonDoubleLeftClick() {
    // The double buttons get their captions in the consumables mode alone, so their events carry
    // no mode: left means drop and right means use.
    if (IsActing()) ButtonDoubleLeftClicked.Raise(Item, ItemIdx);
}

void ItemDetailsPanel::ButtonDoubleRightClick() {
    if (IsActing()) ButtonDoubleRightClicked.Raise(Item, ItemIdx);
}
