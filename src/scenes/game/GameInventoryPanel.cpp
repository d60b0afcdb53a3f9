/*
 * Lays out the hero's item list beside a details card and carries choices between them and the
 * live scene. SetCurrentHero copies the hero's items into the list, a selection there fills the
 * card, and the card's buttons come back here as use, drop or pass. Use and a successful drop
 * rebuild the list from the hero, so the hero's own items remain the source of truth. Pass closes
 * the window instead, because the next choice is made on the board.
 */
#include "scenes/game/GameInventoryPanel.h"

#include <algorithm>
#include <exception>

#include "characters/Hero.h"
#include "core/LogHelper.h"
#include "core/cards/GameCardItem.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "scenes/DialogLook.h"
#include "scenes/game/GameScene.h"
#include "scenes/game/GameWidgets.h"
#include "scenes/panels/ItemDetailsPanel.h"
#include "scenes/panels/ItemListPanel.h"
#include "scenes/panels/PanelWidgets.h"

namespace {
using W = PanelWidgets;
using Modes = GVConsts::ItemDetailsModes;
}

GameInventoryPanel* GameInventoryPanel::Create(eng::GameObject* parent, const std::string& name) {
    eng::GameObject* panel = nullptr;
    eng::GameObject* root = GameWidgets::Window(name, parent, SIZE, panel);
    root->SetActive(true);
    auto* window = root->AddComponent<GameInventoryPanel>();
    window->btnClose = W::Button("ItemClose", panel, {1.0f, 0.0f}, {48.0f, 48.0f}, {-6.0f, 6.0f}, "X",
                                 DialogLook::CancelButton);
    window->btnClose->Clicked.Add(window, [window] { window->Hide(); });
    // The list takes the width the card leaves, less 90 units for margins and the gap. Its height
    // is 690 - 80 = 610 from y = 60, which ends 20 units above the bottom edge.
    const float listWidth = SIZE.x - ItemDetailsPanel::SIZE.x - 90.0f;
    eng::GameObject* list = W::Box("Items", panel, {0.0f, 0.0f}, {listWidth, SIZE.y - 80.0f}, {20.0f, 60.0f});
    window->listPanel = ItemListPanel::Create(list);
    window->listPanel->SetMode(ItemListPanel::ItemsListTypes::Inventory);
    window->listPanel->OnItemSelected.Add(window, [window](const std::shared_ptr<GameCard>& card, int index) {
        window->ListPanel_OnItemSelected(card, index);
    });
    ItemDetailsPanel* details = ItemDetailsPanel::Create(panel, false, "ItemCard");
    W::RectOf(details->Owner())->SetAnchoredBox({1.0f, 0.5f}, ItemDetailsPanel::SIZE, {-20.0f, 10.0f});
    details->SetCurrentMode(Modes::GameConsumables, GVConsts::HeroesModes::Game);
    // The details panel names its buttons by place, not by action. In this mode the left of the
    // pair drops, the right one uses and the single one passes, so swapping two handlers would
    // swap what the player's press does.
    details->ButtonDoubleLeftClicked.Add(window, [window](const std::shared_ptr<GameCard>& c, int) {
        window->DetailsPanel_DropClicked(c);
    });
    details->ButtonDoubleRightClicked.Add(window, [window](const std::shared_ptr<GameCard>& c, int) {
        window->DetailsPanel_UseClicked(c);
    });
    details->ButtonSingleClicked.Add(window, [window](const std::shared_ptr<GameCard>& c, int, Modes) {
        window->DetailsPanel_PassClicked(c);
    });
    details->SetCurrentItem(nullptr, -1);
    window->detailsPanel = details;
    window->HideImmediate();
    return window;
}

// A null hero is allowed and empties the list. Errors while filling are logged and don't reach the
// caller.
void GameInventoryPanel::SetCurrentHero(std::shared_ptr<Hero> hero) {
    try {
        currentHero = std::move(hero);
        Refill();
    } catch (const std::exception& e) {
        LogHelper::LogException(e);
    }
}

// Copies the vector but shares the cards, so changing `items` doesn't alter the hero's list while
// the cards stay the same objects. Selecting the first item again means the previous choice is
// lost after each refill.
void GameInventoryPanel::Refill() {
    items = currentHero ? currentHero->Items : std::vector<std::shared_ptr<GameCardItem>>{};
    if (!listPanel) return;
    listPanel->SetItems({items.begin(), items.end()});
    listPanel->SelectFirstItem();
}

// Gives null while the card is hidden, and also when the card shown is not a GameCardItem, since
// the cast then fails.
std::shared_ptr<GameCardItem> GameInventoryPanel::Selected() const {
    return detailsPanel && detailsPanel->Owner()->ActiveSelf() ? std::dynamic_pointer_cast<GameCardItem>(detailsPanel->Item)
                                                                : nullptr;
}

// The hero and mode are handed over again with each choice, ahead of the card, because currentHero
// may have changed since the last one. Create clears the card with null and index -1.
void GameInventoryPanel::ListPanel_OnItemSelected(const std::shared_ptr<GameCard>& card, int index) {
    if (!detailsPanel) return;
    detailsPanel->SetCurrentHero(currentHero);
    detailsPanel->SetCurrentMode(Modes::GameConsumables, GVConsts::HeroesModes::Game);
    detailsPanel->SetCurrentItem(card, index);
}

void GameInventoryPanel::DetailsPanel_UseClicked(const std::shared_ptr<GameCard>& card) {
    // Fetched outside the try block so that the catch can still hand the error to the scene.
    GameScene* scene = GameScene::Instance();
    try {
        const auto item = std::dynamic_pointer_cast<GameCardItem>(card);
        if (!scene || !currentHero || !item) return;
        // The hero is the one who uses the item and also its target. The list is refilled
        // afterwards whatever came of the use, so it shows what the hero holds now.
        scene->UseItemOnTarget(currentHero.get(), item);
        Refill();
    } catch (const std::exception& e) {
        if (scene) scene->HandleException(e);
    }
}

void GameInventoryPanel::DetailsPanel_DropClicked(const std::shared_ptr<GameCard>& card) {
    GameScene* scene = GameScene::Instance();
    try {
        // The scene may refuse the drop. Then nothing is refilled, and the player keeps the same
        // card selected.
        if (!scene || !currentHero || !card || !scene->DropCharacterItem(*currentHero, card)) return;
        std::erase_if(items, [&](const auto& held) { return held == card; });
        Refill();
    } catch (const std::exception& e) {
        if (scene) scene->HandleException(e);
    }
}

void GameInventoryPanel::DetailsPanel_PassClicked(const std::shared_ptr<GameCard>& card) {
    try {
        GameScene* scene = GameScene::Instance();
        const auto item = std::dynamic_pointer_cast<GameCardItem>(card);
        // The window hides only when the scene reports targets to highlight; otherwise it stays
        // open for another choice. There is no refill, as the item has not changed hands yet.
        if (scene && currentHero && item && scene->HighlightItemTargets(currentHero.get(), item)) Hide();
    } catch (const std::exception& e) {
        LogHelper::LogException(e);
    }
}
