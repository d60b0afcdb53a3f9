/*
 * Builds one row of the quest list and fills it from a quest record. Create lays out the widgets
 * once, at fixed places inside the row, and SetQuest later decides which of them show and what
 * they say, so Create has to run first. The buttons call the item's own click methods, which hand
 * the stored quest and index to the listeners.
 */
#include "menus/QuestListItem.h"

#include <string>

#include "context/QuestSystemQuest.h"
#include "core/lang/GRes.h"
#include "core/lang/GVHelper.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/MenuWidgets.h"
#include "menus/QuestTexts.h"
#include "online/DownloadedQuest.h"
#include "scenes/UIHelper.h"

namespace {
// The lowest text line starts at 104 and is 38 high, so it ends at 142 and still fits. A taller or
// additional line needs a larger row.
constexpr float kRowHeight = 150.0f;
constexpr glm::vec2 kButtonSize{170.0f, 70.0f};
}  // namespace

QuestListItem* QuestListItem::Create(eng::GameObject* parent, int index) {
    using W = MenuWidgets;
    eng::GameObject* row = W::ListRow("QuestRow" + std::to_string(index), parent, kRowHeight);
    auto* item = row->AddComponent<QuestListItem>();
    item->txtTitle = W::RowText("Title", row, {440.0f, 48.0f}, {20.0f, 10.0f}, 36.0f, W::TITLE_TEXT);
    item->txtTestVersion = W::Label("TestVersion", row, {0.0f, 0.0f}, {140.0f, 40.0f}, {470.0f, 14.0f}, 26.0f);
    item->txtTestVersion->Color = W::BUTTON_SELECTED;
    // The lower lines form two columns: the left one runs from 20 to 280 (20 + 260), the right one
    // starts at 290.
    item->txtDungeonsCount = W::RowText("DungeonsCount", row, {260.0f, 38.0f}, {20.0f, 62.0f}, 28.0f, W::MUTED_TEXT);
    item->txtDungeonsAutoGen =
        W::RowText("DungeonsAutoGen", row, {320.0f, 38.0f}, {290.0f, 62.0f}, 28.0f, W::MUTED_TEXT);
    item->txtDungeonsAutoGen->Value = GRes::GetString("onlineQuestAutoGen");
    item->txtAuthor = W::RowText("Author", row, {260.0f, 38.0f}, {20.0f, 104.0f}, 26.0f, W::MUTED_TEXT);
    item->txtQuestDate = W::RowText("QuestDate", row, {320.0f, 38.0f}, {290.0f, 104.0f}, 26.0f, W::MUTED_TEXT);
    // The logo has the same place as the author text, {20, 104}, so the two must not be visible
    // together.
    item->imgMakerLogo = W::Picture("MakerLogo", row, {0.0f, 0.0f}, {60.0f, 38.0f}, {20.0f, 104.0f}, MAKER_LOGO);
    W::RowButtons(row, kButtonSize, 15.0f,
                  {{&item->btnPlay, "ButtonPlay", "questListPlay", W::Calls(item, &QuestListItem::ButtonPlayClicked)},
                   {&item->btnLeaderboard, "ButtonLeaderboard", "questListLeaderboard",
                    W::Calls(item, &QuestListItem::ButtonLeaderboardClicked)},
                   {&item->btnRate, "ButtonRate", "questListRate", W::Calls(item, &QuestListItem::ButtonRateClicked)}});
    return item;
}

void QuestListItem::SetQuest(GVConsts::QuestListModes listMode, const std::shared_ptr<QuestSystemQuest>& record,
                             int idx) {
    mode = listMode;
    quest = record;
    itemIndex = idx;
    // Mode and index are already stored by now; without a record the widgets keep what they showed
    // before.
    if (!quest) return;
    SetActive(btnLeaderboard.Get(), quest->HasLeaderboard);
    // The title here and the author below come from the quest's own data and go through
    // SetPlainText; the count and the date use SetText.
    QuestTexts::SetPlainText(txtTitle.Get(), QuestTexts::FormatQuestTitle(quest->QuestTitle()));
    SetText(txtDungeonsCount.Get(),
            GRes::GetString("onlineQuestLevelsCount") + ": " + std::to_string(quest->QuestLevelsCount()));
    SetActive(txtDungeonsAutoGen.Get(), quest->IsLevelsAutoGen());
    if (!IsSavedGameList) {
        // Null for a built-in quest, and for a downloaded one without a store entry. Author, date,
        // test mark and rate button all depend on this pointer, so such rows show none of them.
        const DownloadedQuest* downloaded = quest->IsDownloaded ? quest->DownloadedQuest.get() : nullptr;
        // A maker quest is downloaded too, but its author line stays hidden.
        const bool showsAuthor = downloaded && !downloaded->IsMakerQuest;
        SetActive(txtAuthor.Get(), showsAuthor);
        if (showsAuthor)
            QuestTexts::SetPlainText(txtAuthor.Get(), GRes::GetString("onlineQuestAuthor") + ": " + downloaded->QuestAuthor);
        SetActive(imgMakerLogo.Get(), false);
        SetActive(txtQuestDate.Get(), downloaded != nullptr);
        SetActive(txtTestVersion.Get(), downloaded && downloaded->IsTestVersion());
        if (downloaded) {
            SetText(txtQuestDate.Get(), GRes::GetString("onlineQuestDownloadTime") + ": " +
                                            GVHelper::DateToShortDateString(downloaded->DownloadDate));
            SetText(txtTestVersion.Get(), GRes::GetString("onlineQuestTest"));
        }
        SetActive(btnRate.Get(), downloaded != nullptr);
    }
    UIHelper::InitComponentSfx(this);
}
