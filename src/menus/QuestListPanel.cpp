/*
 * Rebuilds the rows of the quest list from scratch on each call and passes their button events on
 * through the panel's own events, so a listener on the panel need not know the rows.
 */
#include "menus/QuestListPanel.h"

#include <exception>

#include "core/LogHelper.h"
#include "engine/objects/GameObject.h"
#include "menus/MenuWidgets.h"

void QuestListPanel::SetQuests(GVConsts::QuestListModes listMode,
                               const std::vector<std::shared_ptr<QuestSystemQuest>>& list) {
    quests = list;
    mode = listMode;
    listItems.clear();
    // Without a grid the quests and the mode are still stored, but no rows are made.
    if (!GridItems) return;
    MenuWidgets::ClearRows(GridItems.Get());
    try {
        for (std::size_t i = 0; i < quests.size(); ++i) {
            const int index = static_cast<int>(i);
            QuestListItem* row = QuestItemListPrefab(GridItems.Get(), index);
            SetActive(row->Owner(), true);
            MenuWidgets::LayOutRows(GridItems.Get());
            row->SetQuest(mode, quests[i], index);
            row->Owner()->localScale = glm::vec3(1.0f);
            const auto forward = [](const QuestListItem::QuestEvent& to) {
                // The handler refers to the panel's event itself, not a copy, so listeners added
                // to the panel later are reached too.
                return [&to](const std::shared_ptr<QuestSystemQuest>& quest, int idx) { to.Raise(quest, idx); };
            };
            row->OnQuestPlayClicked.Add(this, forward(OnQuestPlayClicked));
            row->OnQuestRateClicked.Add(this, forward(OnQuestRateClicked));
            row->OnQuestLeaderboardClicked.Add(this, forward(OnQuestLeaderboardClicked));
            listItems.emplace_back(row);
        }
    } catch (const std::exception& e) {
        // A failure ends the loop: the rows finished so far stay, and the remaining quests get
        // none.
        LogHelper::LogDebug(std::string("Error: ") + e.what());
    }
}
