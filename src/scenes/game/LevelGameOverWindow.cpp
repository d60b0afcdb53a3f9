/*
 * Builds the level-failed window, fills in its text and keeps the player's answer. Initialize
 * prepares it for one failure and decides whether the reload button is offered. Either button
 * stores its answer in Result and hides the window, so Result is to be read after that.
 */
#include "scenes/game/LevelGameOverWindow.h"

#include <exception>

#include "core/records/EditorQuestInfo.h"
#include "core/records/EditorQuestTranslatedData.h"
#include "core/lang/GRes.h"
#include "context/GVContext.h"
#include "context/QuestsHelper.h"
#include "context/SaveSlotStatus.h"
#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "scenes/game/GameWidgets.h"

LevelGameOverWindow* LevelGameOverWindow::Create(eng::GameObject* parent) {
    eng::GameObject* panel = nullptr;
    eng::GameObject* root = GameWidgets::Window("LevelGameOverWindow", parent, {620.0f, 420.0f}, panel);
    auto* window = root->AddComponent<LevelGameOverWindow>();
    window->OnEscape = EscapeAction::None;
    GameWidgets::TextRow(panel, "Title", 20.0f, 70.0f, 44.0f, true)->Value = GRes::GetString("gameLevelFailed");
    window->txtLevelFailed = GameWidgets::TextRow(panel, "Text", 100.0f, 130.0f, 28.0f);
    // The two buttons share one first top and differ by row: 250 and 250 + 76 = 326, the second
    // ending at 388 of the panel's 420 units.
    window->btnBackToQuestHub = GameWidgets::ColumnButton(panel, "ButtonBackToQuestHub", "gameBackToQuestHub", 250.0f, 0);
    window->btnReloadLastSave = GameWidgets::ColumnButton(panel, "ButtonReloadLastSave", "gameReloadLastSave", 250.0f, 1);
    window->btnBackToQuestHub->Clicked.Add([window] { window->ButtonBackToQuestHubClicked(); });
    window->btnReloadLastSave->Clicked.Add([window] { window->ButtonReloadLastSaveClicked(); });
    return window;
}

void LevelGameOverWindow::Initialize(bool isNewGame) {
    try {
        // Clears the answer of an earlier showing, before anything below can throw.
        Result = LevelGameOverWindowResults::BackToQuestHub;
        std::string text;
        // Without a slot, a quest or translations the text stays empty, and the default failure
        // text is taken below. A quest with an empty description ends the same way.
        if (const auto quest = GVContext::Slot ? GVContext::Slot->QuestInfo() : nullptr;
            quest && !quest->TranslatedItems.empty()) {
            EditorQuestTranslatedData translated = quest->GetCurrentTranslatedData();
            // Runs on the local object before the description is read from it, so that the shown
            // text is the prepared one.
            QuestsHelper::PrepareQuestTexts(translated);
            text = translated.GameOverDescription;
        }
        SetText(txtLevelFailed.Get(), text.empty() ? GRes::GetString("questFailedDefaultText") : text);
        SetActive(btnBackToQuestHub.Get(), true);
        SetActive(btnReloadLastSave.Get(), !GVContext::IsHardcoreMode() && !isNewGame);
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Error: ") + e.what());
    }
}

// The answer is stored before hiding starts, so code that reacts to the hiding already finds it.
void LevelGameOverWindow::Close(LevelGameOverWindowResults result) {
    Result = result;
    Hide();
}
