/*
 * Builds the details window and connects it to the quest list scene that opened it. Create makes
 * the window once with its buttons; ShowQuestDetails then fills it from GVContext::TmpQuest, so
 * that quest has to be set before the call. The start and delete buttons carry out nothing
 * themselves but pass the click to the parent scene.
 */
#include "menus/QuestDetailsWin.h"

#include <exception>

#include "context/GVContext.h"
#include "context/QuestSystemQuest.h"
#include "core/LogHelper.h"
#include "core/records/EditorQuestTranslatedData.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "menus/MenuWidgets.h"
#include "menus/QuestListScene.h"
#include "menus/QuestTexts.h"
#include "scenes/UIHelper.h"

namespace {
constexpr glm::vec2 kSize{960.0f, 600.0f};
}  // namespace

QuestDetailsWin* QuestDetailsWin::Create(eng::GameObject* canvas) {
    using W = MenuWidgets;
    const W::Window window = W::TitledWindow("QuestDetailsWin", canvas, kSize, "QuestTitle");
    eng::GameObject* panel = window.panel;
    auto* win = window.root->AddComponent<QuestDetailsWin>();
    win->txtQuestTitle = window.title;
    const auto description =
        W::ScrollText("Description", panel, 40.0f, 90.0f, 40.0f, 120.0f, "QuestDescription", 560.0f, 30.0f);
    win->scrollRect = description.view;
    win->txtQuestDescription = description.text;
    // The close callback keeps a Ref and tests it before use, so it does not depend on a bare
    // window pointer.
    const eng::Ref<QuestDetailsWin> ref(win);
    win->btnDelete = W::Button("ButtonDelete", panel, {0.5f, 1.0f}, {250.0f, 70.0f}, {-290.0f, -24.0f},
                               "questDetailsDelete", W::Calls(win, &QuestDetailsWin::ButtonDeleteClicked), true,
                               W::BUTTON_DANGER);
    W::Button("ButtonClose", panel, {0.5f, 1.0f}, {250.0f, 70.0f}, {0.0f, -24.0f}, "menuClose", [ref] {
        if (ref) ref->Hide();
    });
    win->btnStart = W::Button("ButtonStart", panel, {0.5f, 1.0f}, {250.0f, 70.0f}, {290.0f, -24.0f},
                              "questDetailsStart", W::Calls(win, &QuestDetailsWin::ButtonStartClicked), true,
                              W::BUTTON_SELECTED);
    return win;
}

void QuestDetailsWin::ShowQuestDetails(QuestListScene* parent) {
    parentScene = parent;
    SetActive(Owner(), true);
    Fill();
    // The window is reused from quest to quest, so the description goes back to its top; otherwise
    // the next quest could open scrolled down.
    if (scrollRect) scrollRect->SetContentOffset(glm::vec2(0.0f));
    Show();
    UIHelper::InitComponentSfx(this);
}

void QuestDetailsWin::Fill() {
    // With no quest set, the delete button is hidden and both texts fall back to what OrUnknown
    // gives for an empty string.
    const auto& quest = GVContext::TmpQuest;
    SetActive(btnDelete.Get(), quest && quest->IsDownloaded);
    const auto texts = QuestTexts::Translated(quest ? quest->QuestInfo.get() : nullptr);
    QuestTexts::SetPlainText(txtQuestTitle.Get(), QuestTexts::OrUnknown(texts ? texts->Title : ""));
    // A downloaded quest's description is shown as written, never read as a format.
    SetText(txtQuestDescription.Get(), QuestTexts::OrUnknown(texts ? texts->Description : "") + "\n");
}

void QuestDetailsWin::ButtonStartClicked() {
    if (parentScene) parentScene->BeginAdventure();
}

void QuestDetailsWin::ButtonDeleteClicked() {
    try {
        // The window closes before the deletion, so it stays closed even if DeleteQuest throws;
        // the exception is then logged.
        Hide();
        if (parentScene) parentScene->DeleteQuest();
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error: ") + e.what());
    }
}
