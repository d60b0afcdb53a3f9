#pragma once
#include <string>

#include "core/records/SaveSlotInfo.h"
#include "engine/events/Event.h"
#include "engine/objects/Ref.h"
#include "scenes/BaseUI.h"

namespace eng {
class Button;
class GameObject;
class Text;
}

// One saved game: its quest and dungeon, the save time, whether it is Hardcore or inside a dungeon, and the play
// and delete buttons. A game whose status file is missing or unreadable is shown as damaged: delete only.
class QuestSavedGameListItem : public BaseUI {
public:
    using SlotEvent = eng::Event<const SaveSlotInfo&, int>;
    SlotEvent OnSlotPlayClicked, OnSlotDeleteClicked;

    eng::Ref<eng::Text> txtQuestTitle, txtLevelTitle, txtSaveDate, txtHardcore, txtInGame, txtDamaged;
    eng::Ref<eng::Button> btnPlay, btnDelete;
    SaveSlotInfo slot;
    int itemIndex = -1;
    bool isDamaged = false;

    // The row (named "SlotRow" + index) under `parent`.
    static QuestSavedGameListItem* Create(eng::GameObject* parent, int index);
    void SetSlot(const SaveSlotInfo& info, int idx, bool damaged);

    void ButtonPlayClicked();
    void ButtonDeleteClicked();
};
