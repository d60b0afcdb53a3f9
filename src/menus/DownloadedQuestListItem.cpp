/*
 * Builds and fills one row for a shared quest. The row only displays the quest and reports clicks:
 * the button raises an event with the stored quest and index, and the listeners decide what to do.
 * Filling expects the widgets that creation made, and it can be repeated with another quest.
 */
#include "menus/DownloadedQuestListItem.h"

#include <cstdio>

#include "core/lang/GRes.h"
#include "core/lang/GVHelper.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/QuestTexts.h"
#include "online/DownloadedQuest.h"
#include "scenes/BaseUI.h"
#include "scenes/UIHelper.h"
#include "scenes/panels/PanelWidgets.h"

namespace {

// Joins a translated label and its value, so the key "onlineQuestRating" with "4.4" gives the
// translated word followed by ": 4.4".
std::string Caption(const char* key, const std::string& value) {
    return GRes::GetString(key) + ": " + value;
}

} // namespace

DownloadedQuestListItem* DownloadedQuestListItem::Create(eng::GameObject* parent) {
    using W = PanelWidgets;
    eng::GameObject* row = W::Widget("QuestItem", parent);
    W::RectOf(row)->SizeDelta = {0.0f, 150.0f};
    W::AddImage(row, W::CARD_COLOUR);
    auto* item = row->AddComponent<DownloadedQuestListItem>();
    const glm::vec2 topLeft{0.0f, 0.0f};
    item->txtTitle = W::Label("Title", row, topLeft, {680.0f, 44.0f}, {20.0f, 8.0f}, 32.0f, eng::TextAlignment::Left);
    item->txtAuthor = W::Label("Author", row, topLeft, {420.0f, 34.0f}, {20.0f, 56.0f}, 26.0f, eng::TextAlignment::Left);
    item->txtDungeonsCount =
        W::Label("Dungeons", row, topLeft, {200.0f, 34.0f}, {450.0f, 56.0f}, 26.0f, eng::TextAlignment::Left);
    item->txtDungeonsAutoGen =
        W::Label("AutoGen", row, topLeft, {220.0f, 34.0f}, {660.0f, 56.0f}, 26.0f, eng::TextAlignment::Left);
    item->txtDowloadsCount =
        W::Label("Downloads", row, topLeft, {260.0f, 34.0f}, {20.0f, 100.0f}, 26.0f, eng::TextAlignment::Left);
    item->txtRating = W::Label("Rating", row, topLeft, {200.0f, 34.0f}, {290.0f, 100.0f}, 26.0f, eng::TextAlignment::Left);
    item->txtQuestDate =
        W::Label("Date", row, topLeft, {300.0f, 34.0f}, {500.0f, 100.0f}, 26.0f, eng::TextAlignment::Left);
    item->txtTestVersion = W::Label("Test", row, {1.0f, 0.0f}, {200.0f, 34.0f}, {-260.0f, 10.0f}, 26.0f);
    // The logo takes the same place as the author label, so SetQuest shows just one of the two.
    item->imgMakerLogo = W::Picture("MakerLogo", row, topLeft, {60.0f, 60.0f}, {20.0f, 50.0f}, "UI/logo");
    item->btnDownload = W::Button("ButtonDownload", row, {1.0f, 0.5f}, {220.0f, 70.0f}, {-20.0f, 0.0f},
                                  GRes::GetString("onlineQuestDownload"));
    // The handler reads the quest when the click happens, not when it is bound, so it follows
    // later calls of SetQuest.
    item->btnDownload->Clicked.Add(item, [item] { item->ButtonDownloadClicked(); });
    return item;
}

// Takes shared ownership of the quest, which therefore lives at least as long as the row refers to
// it.
void DownloadedQuestListItem::SetQuest(std::shared_ptr<DownloadedQuest> value, int idx) {
    quest = std::move(value);
    itemIndex = idx;
    // With a null quest the labels keep their earlier text, while the quest and index are already
    // replaced; a click then hands the listeners a null quest.
    if (!quest) return;
    // The service's texts are shown plainly and cut with an ellipsis where they would leave their label.
    QuestTexts::SetPlainText(txtTitle.Get(), QuestTexts::FormatQuestTitle(quest->QuestTitle));
    BaseUI::SetText(txtDungeonsCount.Get(), Caption("onlineQuestLevelsCount", std::to_string(quest->QuestLevelsCount)));
    BaseUI::SetTextAndActive(txtDungeonsAutoGen.Get(), quest->IsLevelsAutoGen ? GRes::GetString("onlineQuestAutoGen") : "");
    // A maker quest shows the logo in place of the author's name, and its author text is not even
    // set.
    BaseUI::SetActive(imgMakerLogo.Get(), quest->IsMakerQuest);
    BaseUI::SetActive(txtAuthor.Get(), !quest->IsMakerQuest);
    if (!quest->IsMakerQuest) QuestTexts::SetPlainText(txtAuthor.Get(), Caption("onlineQuestAuthor", quest->QuestAuthor));
    BaseUI::SetText(txtDowloadsCount.Get(), Caption("onlineQuestDownloads", GVHelper::FormatValue(quest->DownloadsCount)));
    char rating[32];
    // One decimal, so 4.36 becomes "4.4". The size limit cuts an overlong number to 31 characters
    // and the terminator instead of writing past the buffer.
    std::snprintf(rating, sizeof rating, "%.1f", quest->RatingsAvgValue);
    BaseUI::SetText(txtRating.Get(), Caption("onlineQuestRating", rating));
    // The date depends on the quest's state: once downloaded, the row tells when that happened;
    // before that, the local date of the quest's version, labelled as the upload time.
    BaseUI::SetText(txtQuestDate.Get(),
                    quest->IsDownloaded
                        ? Caption("onlineQuestDownloadTime", GVHelper::DateToShortDateString(quest->DownloadDate))
                        : Caption("onlineQuestUploadTime", GVHelper::DateToShortDateString(quest->QuestVersionDateLocal())));
    BaseUI::SetTextAndActive(txtTestVersion.Get(), quest->IsTestVersion() ? GRes::GetString("onlineQuestTest") : "");
    UIHelper::InitComponentSfx(this);
}

// Sends the index along with the quest so that a listener can find the row again.
void DownloadedQuestListItem::ButtonDownloadClicked() {
    OnQuestDownloadClicked.Raise(quest, itemIndex);
}
