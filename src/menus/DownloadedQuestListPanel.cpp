/*
 * Shows a set of shared quests as rows in a scrolling column and relays their download clicks.
 * Each call of SetQuests replaces all the rows, and a click travels from the row's event to the
 * panel's event of the same shape, so the scene needs to listen only to the panel.
 */
#include "menus/DownloadedQuestListPanel.h"

#include <exception>
#include <string>

#include "core/LogHelper.h"
#include "engine/objects/GameObject.h"
#include "menus/DownloadedQuestListItem.h"
#include "online/DownloadedQuest.h"
#include "scenes/panels/PanelWidgets.h"

DownloadedQuestListPanel* DownloadedQuestListPanel::Create(eng::GameObject* parent, float left, float top,
                                                           float right, float bottom) {
    using W = PanelWidgets;
    eng::GameObject* viewport = W::Fill("ListPanel", parent, left, top, right, bottom);
    eng::GameObject* rows = W::ScrollList(viewport, eng::LayoutGroup::Kind::Vertical, {0.0f, 12.0f}).content;
    auto* panel = viewport->AddComponent<DownloadedQuestListPanel>();
    panel->GridItems = rows;
    return panel;
}

void DownloadedQuestListPanel::SetQuests(const std::vector<std::shared_ptr<DownloadedQuest>>& value) {
    quests = value;
    // Emptied before the rows go, so the list keeps no references to removed rows.
    listItems.clear();
    if (!GridItems) return;
    try {
        PanelWidgets::ClearRows(GridItems.Get());
        for (std::size_t i = 0; i < quests.size(); ++i) {
            DownloadedQuestListItem* item = DownloadedQuestListItem::Create(GridItems.Get());
            item->Owner()->SetName("QuestItem" + std::to_string(i));
            // Laid out first, so the texts are fitted to the row's own size.
            PanelWidgets::LayOutRows(GridItems.Get());
            item->SetQuest(quests[i], static_cast<int>(i));
            // Each row is new, so it gets exactly one relay and refilling the panel does not
            // multiply clicks.
            item->OnQuestDownloadClicked.Add(this, [this](std::shared_ptr<DownloadedQuest> quest, int idx) {
                OnQuestDownloadClicked.Raise(std::move(quest), idx);
            });
            listItems.emplace_back(item);
        }
    } catch (const std::exception& e) {
        // A failure ends the loop but keeps the rows made so far, so listItems can be shorter than
        // quests.
        LogHelper::LogDebugError(std::string("Error: ") + e.what());
    }
}
