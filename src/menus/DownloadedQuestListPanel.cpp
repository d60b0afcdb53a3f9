#include "menus/DownloadedQuestListPanel.h"

#include <exception>
#include <string>

#include "core/LogHelper.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "menus/DownloadedQuestListItem.h"
#include "online/DownloadedQuest.h"
#include "scenes/UIHelper.h"
#include "scenes/panels/PanelWidgets.h"

DownloadedQuestListPanel* DownloadedQuestListPanel::Create(eng::GameObject* parent, float left, float top,
                                                           float right, float bottom) {
    using W = PanelWidgets;
    eng::GameObject* viewport = W::Widget("ListPanel", parent);
    W::RectOf(viewport)->SetStretched(left, top, right, bottom);
    // The viewport takes the pointer between rows, so a drag anywhere scrolls.
    W::AddImage(viewport, glm::vec4(0.0f));
    auto* scroll = viewport->AddComponent<eng::ScrollView>();
    eng::GameObject* content = W::Widget("GridItems", viewport);
    auto* rect = W::RectOf(content);
    rect->AnchorMin = {0.0f, 0.0f};
    rect->AnchorMax = {1.0f, 0.0f};
    rect->Pivot = {0.0f, 0.0f};
    rect->SizeDelta = {0.0f, 0.0f};
    auto* layout = content->AddComponent<eng::LayoutGroup>();
    layout->Direction = eng::LayoutGroup::Kind::Vertical;
    layout->Spacing = {0.0f, 12.0f};
    layout->IsControllingChildSize = true;
    layout->IsFittingContent = true;
    scroll->Content = rect;
    auto* panel = viewport->AddComponent<DownloadedQuestListPanel>();
    panel->GridItems = content;
    return panel;
}

void DownloadedQuestListPanel::SetQuests(const std::vector<std::shared_ptr<DownloadedQuest>>& value) {
    quests = value;
    listItems.clear();
    if (!GridItems) return;
    try {
        // The old rows leave the layout at once; they are destroyed at the frame's end.
        for (eng::GameObject* row : GridItems->Children()) row->SetActive(false);
        UIHelper::DestroyChildren(GridItems.Get());
        auto* layout = GridItems->GetComponent<eng::LayoutGroup>();
        for (std::size_t i = 0; i < quests.size(); ++i) {
            DownloadedQuestListItem* item = DownloadedQuestListItem::Create(GridItems.Get());
            item->Owner()->SetName("QuestItem" + std::to_string(i));
            // Laid out first, so the texts are fitted to the row's own size.
            if (layout) layout->Apply();
            item->SetQuest(quests[i], static_cast<int>(i));
            item->OnQuestDownloadClicked.Add(this, [this](std::shared_ptr<DownloadedQuest> quest, int idx) {
                OnQuestDownloadClicked.Raise(std::move(quest), idx);
            });
            listItems.emplace_back(item);
        }
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error: ") + e.what());
    }
}
