#pragma once
#include <memory>

#include "engine/events/Event.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
}
class DownloadedQuest;

// One shared quest of the download scene's list: its title, dungeons, author, downloads, rating, date and the
// download button. Texts from the service are shown as they came, never read as a format, and cut with an
// ellipsis where they would leave their label.
class DownloadedQuestListItem : public eng::Component {
public:
    eng::Event<std::shared_ptr<DownloadedQuest>, int> OnQuestDownloadClicked;

    eng::Ref<eng::Button> btnDownload;
    eng::Ref<eng::Text> txtTitle, txtDungeonsCount, txtDowloadsCount, txtDungeonsAutoGen, txtRating, txtAuthor,
        txtQuestDate, txtTestVersion;
    eng::Ref<eng::Image> imgMakerLogo;

    std::shared_ptr<DownloadedQuest> quest;
    int itemIndex = 0;

    // A row under `parent`, named "QuestItem<index>" by the panel.
    static DownloadedQuestListItem* Create(eng::GameObject* parent);

    void SetQuest(std::shared_ptr<DownloadedQuest> value, int idx);
    void ButtonDownloadClicked();
};
