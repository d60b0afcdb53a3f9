/*
 * Builds one row of the saved games list and fills it from a slot. Create places the widgets, and
 * SetSlot stores the slot, writes the texts and hides what does not apply to this game. The click
 * methods report the stored slot and index, so they are meaningful once SetSlot has run.
 */
#include "menus/QuestSavedGameListItem.h"

#include "core/GVConsts.h"
#include "core/lang/GRes.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menus/MenuWidgets.h"
#include "menus/QuestTexts.h"
#include "scenes/UIHelper.h"

namespace {
// The lowest line starts at 98 and is 36 high, so it ends at 134, inside the row.
constexpr float kRowHeight = 140.0f;
constexpr glm::vec2 kButtonSize{180.0f, 70.0f};
}  // namespace

QuestSavedGameListItem* QuestSavedGameListItem::Create(eng::GameObject* parent, int index) {
    using W = MenuWidgets;
    using Item = QuestSavedGameListItem;
    eng::GameObject* row = W::ListRow("SlotRow" + std::to_string(index), parent, kRowHeight);
    auto* item = row->AddComponent<Item>();
    item->txtQuestTitle = W::RowText("QuestTitle", row, {560.0f, 48.0f}, {20.0f, 10.0f}, 36.0f, W::TITLE_TEXT);
    item->txtLevelTitle = W::RowText("LevelTitle", row, {560.0f, 38.0f}, {20.0f, 58.0f}, 28.0f);
    item->txtSaveDate = W::RowText("SaveDate", row, {300.0f, 36.0f}, {20.0f, 98.0f}, 26.0f, W::MUTED_TEXT);
    // The bottom line has three columns that must not overlap: the date ends at 320, this text
    // runs from 330 to 490, and the in-game mark starts at 500. Its wording is set here once, so
    // SetSlot just shows or hides it.
    item->txtHardcore = W::ResourceLabel("Hardcore", row, "modeHardcore", {0.0f, 0.0f}, {160.0f, 36.0f},
                                         {330.0f, 98.0f}, 26.0f);
    item->txtHardcore->Color = W::BUTTON_SELECTED;
    // Created without text, like the damaged mark below; SetSlot writes the words when the mark is
    // shown.
    item->txtInGame = W::Label("InGame", row, {0.0f, 0.0f}, {160.0f, 36.0f}, {500.0f, 98.0f}, 26.0f);
    item->txtInGame->Color = W::MUTED_TEXT;
    item->txtDamaged = W::Label("Damaged", row, {1.0f, 0.5f}, {200.0f, 60.0f}, {-396.0f, 0.0f}, 28.0f);
    item->txtDamaged->Color = W::BUTTON_SELECTED;
    W::RowButtons(row, kButtonSize, 10.0f,
                  {{&item->btnPlay, "ButtonPlay", "savedGamesContinue", W::Calls(item, &Item::ButtonPlayClicked)},
                   {&item->btnDelete, "ButtonDelete", "savedGamesDelete", W::Calls(item, &Item::ButtonDeleteClicked),
                    W::BUTTON_DANGER}});
    return item;
}

void QuestSavedGameListItem::SetSlot(const SaveSlotInfo& info, int idx, bool damaged) {
    // The row keeps its own copy, so a click still reports the right game after the caller's list
    // has changed.
    slot = info;
    itemIndex = idx;
    isDamaged = damaged;
    // Dungeon 2 of 8 gives the formatted title followed by " (2/8)".
    QuestTexts::SetPlainText(txtQuestTitle.Get(), QuestTexts::FormatSlotTitle(info.QuestTitle) + " (" +
                                                      std::to_string(info.DungeonNumber) + "/" +
                                                      std::to_string(info.TotalDungeons) + ")");
    QuestTexts::SetPlainText(txtLevelTitle.Get(), info.LevelTitle);
    SetText(txtSaveDate.Get(), UIHelper::ToShortDateString(info.SaveTime) + " " + UIHelper::ToShortTimeString(info.SaveTime));
    // Switched on every call, both ways, so a row that is filled again shows no marks of the
    // earlier game.
    SetActive(txtHardcore.Get(), info.GameMode == GVConsts::GameModes::ModeHardcore);
    SetActive(txtInGame.Get(), info.IsPlayingDungeon);
    if (info.IsPlayingDungeon) SetText(txtInGame.Get(), GRes::GetString("gameSaveInGame"));
    SetActive(txtDamaged.Get(), damaged);
    if (damaged) SetText(txtDamaged.Get(), GRes::GetString("savedSlotDamaged"));
    // A damaged game loses its play button, while the delete button is left as it is, so the game
    // can still be removed.
    SetActive(btnPlay.Get(), !damaged);
    UIHelper::InitComponentSfx(this);
}

void QuestSavedGameListItem::ButtonPlayClicked() {
    // Listeners get a reference to the row's own slot, which is valid as long as the row exists;
    // one that needs it later has to copy what it uses.
    if (!OnSlotPlayClicked.Empty()) OnSlotPlayClicked.Raise(slot, itemIndex);
}

void QuestSavedGameListItem::ButtonDeleteClicked() {
    if (!OnSlotDeleteClicked.Empty()) OnSlotDeleteClicked.Raise(slot, itemIndex);
}
