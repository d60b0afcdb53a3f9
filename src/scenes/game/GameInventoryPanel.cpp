#include "scenes/game/GameInventoryPanel.h"

#include <algorithm>

#include "characters/Hero.h"
#include "characters/LevelCharacter.h"
#include "core/lang/GRes.h"
#include "core/cards/GameCardItem.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/game/GameScene.h"
#include "scenes/game/GameWidgets.h"

GameInventoryPanel* GameInventoryPanel::Create(const std::string& name, eng::GameObject* canvas) {
    eng::GameObject* box = GameWidgets::Box(name, canvas, {0.5f, 0.5f}, {760.0f, 520.0f}, {0.0f, 0.0f});
    auto* panel = box->AddComponent<GameInventoryPanel>();
    for (int i = 0; i < MAX_ITEMS; ++i) {
        const float top = 20.0f + 52.0f * static_cast<float>(i);
        panel->slots.emplace_back(GameWidgets::Button("ItemSlot" + std::to_string(i), box, "", {0.0f, 0.0f},
                                                      {300.0f, 46.0f}, {20.0f, top}, [panel, i] {
                                                          if (!panel->hero) return;
                                                          const auto& items = panel->hero->Items;
                                                          if (i < static_cast<int>(items.size()))
                                                              panel->Select(items[static_cast<std::size_t>(i)]);
                                                      }));
    }
    eng::GameObject* text = eng::GameObject::Create("ItemDescription", box);
    text->AddComponent<eng::RectTransform>()->SetAnchoredBox({1.0f, 0.0f}, {400.0f, 380.0f}, {-20.0f, 20.0f});
    panel->description = GameWidgets::Label(text, "", 24.0f);
    const glm::vec2 size{120.0f, 56.0f};
    panel->useButton = GameWidgets::Button("ItemUse", box, GRes::GetString("gameUse"), {1.0f, 1.0f}, size,
                                           {-410.0f, -20.0f}, [panel] { panel->UseClicked(); });
    panel->passButton = GameWidgets::Button("ItemPass", box, GRes::GetString("gamePass"), {1.0f, 1.0f}, size,
                                            {-280.0f, -20.0f}, [panel] { panel->PassClicked(); });
    panel->dropButton = GameWidgets::Button("ItemDrop", box, GRes::GetString("gameDrop"), {1.0f, 1.0f}, size,
                                            {-150.0f, -20.0f}, [panel] { panel->DropClicked(); });
    GameWidgets::Button("ItemClose", box, GRes::GetString("stdOk"), {1.0f, 1.0f}, size, {-20.0f, -20.0f},
                        [panel] { panel->Hide(); });
    panel->HideImmediate();
    return panel;
}

void GameInventoryPanel::SetHero(LevelCharacter* character) {
    hero = character;
    selected.reset();
    Refresh();
}

void GameInventoryPanel::Select(const std::shared_ptr<GameCardItem>& item) {
    selected = item;
    Refresh();
}

void GameInventoryPanel::UseClicked() {
    GameScene* scene = GameScene::Instance();
    if (!scene || !hero || !selected) return;
    scene->UseItemOnTarget(hero, selected);
    Refresh();
}

void GameInventoryPanel::PassClicked() {
    GameScene* scene = GameScene::Instance();
    if (!scene || !hero || !selected) return;
    // The board now waits for the tap on the character who takes it.
    if (scene->HighlightItemTargets(hero, selected)) Hide();
}

void GameInventoryPanel::DropClicked() {
    GameScene* scene = GameScene::Instance();
    if (!scene || !hero || !selected) return;
    scene->DropCharacterItem(*hero, selected);
    Refresh();
}

void GameInventoryPanel::Update() {
    GameScene* scene = GameScene::Instance();
    LevelCharacter* selectedHero = scene ? dynamic_cast<Hero*>(scene->SelectedHero) : nullptr;
    if (selectedHero != hero) SetHero(selectedHero);
}

void GameInventoryPanel::Refresh() {
    static const std::vector<std::shared_ptr<GameCardItem>> none;
    const auto& items = hero ? hero->Items : none;
    if (selected && std::find(items.begin(), items.end(), selected) == items.end()) selected.reset();
    if (!selected && !items.empty()) selected = items.front();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (!slots[i]) continue;
        slots[i]->SetActive(i < items.size());
        if (i < items.size()) GameWidgets::SetCaption(slots[i].Get(), (items[i] == selected ? "> " : "") + items[i]->Name);
    }
    if (description) description->Value = selected ? selected->Name + "\n\n" + selected->Description : std::string();
    // Keys open chests on their own; cards marked unusable cannot be used at all.
    GameWidgets::SetInteractable(useButton.Get(), selected && !selected->IsUnusable && selected->KeyType == 0);
    GameWidgets::SetInteractable(passButton.Get(), selected != nullptr);
    GameWidgets::SetInteractable(dropButton.Get(), selected != nullptr);
}
