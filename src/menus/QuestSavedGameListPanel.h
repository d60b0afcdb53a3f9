#pragma once
#include <functional>
#include <vector>

#include "core/records/SaveSlotInfo.h"
#include "engine/objects/Ref.h"
#include "menus/QuestSavedGameListItem.h"
#include "scenes/BaseUI.h"

namespace eng {
class GameObject;
}

// The saved games, one row each, whose play and delete events it passes on.
class QuestSavedGameListPanel : public BaseUI {
public:
    QuestSavedGameListItem::SlotEvent OnSlotPlayClicked, OnSlotDeleteClicked;

    std::vector<SaveSlotInfo> slots;
    eng::Ref<eng::GameObject> GridItems;
    std::function<QuestSavedGameListItem*(eng::GameObject*, int)> SlotItemListPrefab = &QuestSavedGameListItem::Create;
    std::vector<eng::Ref<QuestSavedGameListItem>> listItems;

    // `damaged` says, slot by slot, which status files cannot be read.
    void SetSlots(const std::vector<SaveSlotInfo>& list, const std::vector<bool>& damaged = {});
};
