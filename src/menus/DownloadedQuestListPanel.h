#pragma once
#include <memory>
#include <vector>

#include "engine/events/Event.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace eng {
class GameObject;
}
class DownloadedQuest;
class DownloadedQuestListItem;

// The list of shared quests in the download scene: one row per quest in a scrolling column, whose download
// buttons it passes on to the scene.
class DownloadedQuestListPanel : public eng::Component {
public:
    eng::Event<std::shared_ptr<DownloadedQuest>, int> OnQuestDownloadClicked;

    // The column that receives the rows.
    eng::Ref<eng::GameObject> GridItems;
    std::vector<std::shared_ptr<DownloadedQuest>> quests;
    std::vector<eng::Ref<DownloadedQuestListItem>> listItems;

    // A panel over `parent` inside the margins, with its scrolling column.
    static DownloadedQuestListPanel* Create(eng::GameObject* parent, float left, float top, float right, float bottom);

    void SetQuests(const std::vector<std::shared_ptr<DownloadedQuest>>& value);
};
