#pragma once
#include <string>
#include <vector>

#include "core/records/SaveSlotInfo.h"
#include "engine/objects/Ref.h"
#include "scenes/BaseUIScene.h"

class ConfirmDialog;
class QuestSavedGameListPanel;

// The saved games, latest first: continue one (in its dungeon, or at the hub) or delete one. A game whose status
// file cannot be read is listed as damaged, with delete offered.
class QuestLoadGameScene : public BaseUIScene {
public:
    eng::Ref<QuestSavedGameListPanel> slotsPanel;
    std::vector<SaveSlotInfo> slots;
    std::string deleteSlotId;
    eng::Ref<ConfirmDialog> winDeleteConfirm;

    static void Build();

    void LoadQuests();
    void SlotsPanel_OnSlotPlayClicked(const SaveSlotInfo& slot, int idx);
    void SlotsPanel_OnSlotDeleteClicked(const SaveSlotInfo& slot, int idx);
    void ButtonBackClicked() override;

    // Whether the slot's status file is missing or cannot be read.
    static bool IsDamaged(const SaveSlotInfo& slot);

protected:
    void Start() override;
};
