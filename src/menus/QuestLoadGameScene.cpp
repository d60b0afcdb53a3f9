/*
 * Lists the saved games and lets the player continue or delete one. LoadQuests copies the slot
 * list, sorts it, tests each game for damage and hands both results to the panel; it runs at the
 * start and after a deletion. The row events carry a slot, but the handlers keep just its id and
 * act on the shared slot list in GVContext.
 */
#include "menus/QuestLoadGameScene.h"

#include <algorithm>
#include <exception>

#include "context/GVContext.h"
#include "context/GameSlots.h"
#include "context/SaveSlotStatus.h"
#include "core/LogHelper.h"
#include "core/lang/GRes.h"
#include "engine/input/InputContext.h"
#include "engine/objects/GameObject.h"
#include "menus/MenuWidgets.h"
#include "menus/QuestSavedGameListPanel.h"
#include "online/PCContext.h"
#include "scenes/ConfirmDialog.h"

void QuestLoadGameScene::Build() {
    using W = MenuWidgets;
    eng::GameObject* canvas = nullptr;
    eng::GameObject* root = W::SceneRoot("QuestLoadGameScene", canvas);
    auto* scene = root->AddComponent<QuestLoadGameScene>();
    W::Title(canvas, "savedGamesTitle");
    W::BackButton(canvas, scene);
    eng::GameObject* list = W::ScrollColumn("SlotList", canvas, 60.0f, W::CONTENT_TOP, 60.0f, 20.0f, 12.0f);
    auto* panel = list->AddComponent<QuestSavedGameListPanel>();
    // The column serves as the panel's grid as well, so the rows are placed directly in it.
    panel->GridItems = list;
    scene->slotsPanel = panel;
    W::Attach(scene, canvas);
}

void QuestLoadGameScene::Start() {
    BaseUIScene::Start();
    RunHandled([this] {
        slotsPanel->OnSlotPlayClicked.Add(this, [this](const SaveSlotInfo& s, int i) { SlotsPanel_OnSlotPlayClicked(s, i); });
        slotsPanel->OnSlotDeleteClicked.Add(this, [this](const SaveSlotInfo& s, int i) { SlotsPanel_OnSlotDeleteClicked(s, i); });
        LoadQuests();
    });
}

// Finds out by trying: the status is really loaded and then thrown away. A null result and an
// exception both count as damaged, so one bad file cannot stop the rest of the list from loading.
bool QuestLoadGameScene::IsDamaged(const SaveSlotInfo& slot) {
    try {
        // A game of a downloaded quest that is no longer stored cannot be played either.
        if (slot.IsDownloadedQuest && !PCContext::GetDownloadedQuestByFileName(slot.QuestFileName)) return true;
        return SaveSlotStatus::Load(slot) == nullptr;
    } catch (const std::exception& e) {
        LogHelper::LogDebug("Damaged saved game " + slot.SlotFileName + ": " + e.what());
        return true;
    }
}

void QuestLoadGameScene::LoadQuests() {
    RunHandled([this] {
        if (!GVContext::Slots) GVContext::LoadSlots();
        // A copy, so sorting it leaves the order of the shared slot list alone.
        slots = GVContext::Slots->SavedSlotsInfos;
        // Larger tick counts come first: 100, 300, 200 becomes 300, 200, 100. Games with equal
        // times keep their order from the slot list.
        std::stable_sort(slots.begin(), slots.end(),
                         [](const SaveSlotInfo& a, const SaveSlotInfo& b) { return a.SaveTime.Ticks() > b.SaveTime.Ticks(); });
        // Continuing a downloaded quest's game needs the store of downloaded quests.
        PCContext::LoadAll();
        // Runs parallel to slots: entry i belongs to slot i. It must be filled after sorting, or
        // the marks would land on the wrong rows.
        std::vector<bool> damaged;
        for (const SaveSlotInfo& slot : slots) damaged.push_back(IsDamaged(slot));
        slotsPanel->SetSlots(slots, damaged);
    });
}

void QuestLoadGameScene::SlotsPanel_OnSlotPlayClicked(const SaveSlotInfo& slot, int) {
    if (isInTransition) return;
    // Keeps a copy of the id and looks the slot up again, so the game is loaded from the current
    // slot list and not from the row's copy. An id no longer in the list throws before anything is
    // loaded.
    RunHandled([this, id = slot.SlotId] {
        const SaveSlotInfo* info = GVContext::Slots->GetSlotById(id);
        if (!info) throw std::runtime_error("the saved game " + id + " is not in the slot list");
        GVContext::LoadSavedSlot(*info);
        // A saved game with a level status goes on inside its dungeon; without one it continues at
        // the hub.
        if (GVContext::Slot->LevelStatus())
            NavigateToGameScene(false);
        else
            NavigateTo("QuestHubScene", false);
    });
}

void QuestLoadGameScene::SlotsPanel_OnSlotDeleteClicked(const SaveSlotInfo& slot, int) {
    RunHandled([this, id = slot.SlotId] {
        if (winDeleteConfirm) return;
        // The answer comes later, when the row's slot may no longer exist, so the id is stored in
        // the scene.
        deleteSlotId = id;
        ConfirmDialog* dlg =
            CreateConfirmDialog(GRes::GetString("stdConfirm"), GRes::GetString("savedSlotsDeleteConfirm"), 600, 400);
        if (!dlg) return;
        winDeleteConfirm = dlg;
        dlg->ConfirmDialogClosed.Add([this](ConfirmDialog* closed, bool confirmed) {
            if (confirmed)
                RunHandled([this] {
                    GVContext::DeleteGameSlot(deleteSlotId);
                    // Reads the shortened slot list and replaces the rows.
                    LoadQuests();
                });
            // Cleared only after the deletion has used it, and for a refusal as well. Emptying
            // winDeleteConfirm next allows a new question.
            deleteSlotId.clear();
            winDeleteConfirm.Reset();
            DestroyDialog(closed);
        });
        dlg->Show();
    });
}

void QuestLoadGameScene::ButtonBackClicked() {
    // While the delete question is open, going back does not leave the scene.
    if (winDeleteConfirm && winDeleteConfirm->IsOpen()) return;
    BaseUIScene::NavigateBack();
    eng::InputContext::IsEscKeyConsumed = true;
}
