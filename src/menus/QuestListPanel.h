#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "core/GVConsts.h"
#include "engine/objects/Ref.h"
#include "menus/QuestListItem.h"
#include "scenes/BaseUI.h"

namespace eng {
class GameObject;
}

// The quest list of the quest list scene: one row per quest, whose button events it passes on.
class QuestListPanel : public BaseUI {
public:
    QuestListItem::QuestEvent OnQuestPlayClicked, OnQuestRateClicked, OnQuestLeaderboardClicked;
    // Declared beside the others; the quest list raises none (downloads are the download scene's).
    QuestListItem::QuestEvent OnQuestDownloadClicked;

    std::vector<std::shared_ptr<QuestSystemQuest>> quests;
    GVConsts::QuestListModes mode = GVConsts::QuestListModes::Local;
    eng::Ref<eng::GameObject> GridItems;
    std::function<QuestListItem*(eng::GameObject*, int)> QuestItemListPrefab = &QuestListItem::Create;
    std::vector<eng::Ref<QuestListItem>> listItems;

    void SetQuests(GVConsts::QuestListModes listMode, const std::vector<std::shared_ptr<QuestSystemQuest>>& list);
};
