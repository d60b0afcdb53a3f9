/*
 * Rebuilds the saved-game rows on each call: it copies the slots, clears the old rows, then
 * creates one row per slot and raises the rows' play and delete events again as its own.
 */
#include "menus/QuestSavedGameListPanel.h"

#include <exception>

#include "core/LogHelper.h"
#include "engine/objects/GameObject.h"
#include "menus/MenuWidgets.h"

void QuestSavedGameListPanel::SetSlots(const std::vector<SaveSlotInfo>& list, const std::vector<bool>& damaged) {
    slots = list;
    listItems.clear();
    // Without a grid the slots are still stored, but no rows are made.
    if (!GridItems) return;
    MenuWidgets::ClearRows(GridItems.Get());
    try {
        for (std::size_t i = 0; i < slots.size(); ++i) {
            const int index = static_cast<int>(i);
            QuestSavedGameListItem* row = SlotItemListPrefab(GridItems.Get(), index);
            MenuWidgets::LayOutRows(GridItems.Get());
            // Slots beyond the end of the damaged list count as undamaged.
            row->SetSlot(slots[i], index, i < damaged.size() && damaged[i]);
            row->Owner()->localScale = glm::vec3(1.0f);
            row->OnSlotPlayClicked.Add(this, [this](const SaveSlotInfo& s, int idx) { OnSlotPlayClicked.Raise(s, idx); });
            row->OnSlotDeleteClicked.Add(this, [this](const SaveSlotInfo& s, int idx) { OnSlotDeleteClicked.Raise(s, idx); });
            listItems.emplace_back(row);
        }
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error: ") + e.what());
    }
}
