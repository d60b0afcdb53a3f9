/*
 * Lays out the two mode panels and carries the player's choice on to team selection. Build runs
 * first: it creates the root, the scene component and one panel per mode, then hands the canvas
 * over. Start later fills the descriptions that Build left empty. A click on either button ends in
 * StartGame, which passes the mode on through GVContext.
 */
#include "menus/ModeSelectionScene.h"

#include <exception>
#include <string>

#include "context/GVContext.h"
#include "core/LogHelper.h"
#include "core/lang/GUIRes.h"
#include "core/lang/GVHelper.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/MenuWidgets.h"

void ModeSelectionScene::Build() {
    using W = MenuWidgets;
    eng::GameObject* canvas = nullptr;
    eng::GameObject* root = W::SceneRoot("ModeSelectionScene", canvas);
    auto* scene = root->AddComponent<ModeSelectionScene>();
    W::Title(canvas, "modeSelectionTitle");
    W::BackButton(canvas, scene);
    struct Mode {
        const char* panel;
        const char* button;
        const char* key;
        float x;
        void (ModeSelectionScene::*clicked)();
        // Pointers to members let one loop wire both panels, each with its own handler and its own
        // text field.
        eng::Ref<eng::Text> ModeSelectionScene::*description;
    };
    const Mode modes[] = {
        {"PanelNormal", "ButtonNormal", "modeNormal", -300.0f, &ModeSelectionScene::ButtonNormalClicked,
         &ModeSelectionScene::txtNormalDesc},
        {"PanelHardcore", "ButtonHardcore", "modeHardcore", 300.0f, &ModeSelectionScene::ButtonHardcoreClicked,
         &ModeSelectionScene::txtHardcoreDesc},
    };
    for (const Mode& mode : modes) {
        // Centred at -300 and 300 with a width of 540, the panels span -570 to -30 and 30 to 570,
        // leaving a gap of 60.
        eng::GameObject* panel = W::Box(mode.panel, canvas, {0.5f, 0.5f}, {540.0f, 440.0f}, {mode.x, 40.0f});
        W::AddImage(panel, W::PANEL);
        // The bottom margin of 130 keeps the text off the button, which takes 76 plus its offset
        // of 30, or 106.
        scene->*mode.description = W::AddText(W::Fill("Description", panel, 30.0f, 30.0f, 30.0f, 130.0f), 32.0f);
        W::Button(mode.button, panel, {0.5f, 1.0f}, {360.0f, 76.0f}, {0.0f, -30.0f}, mode.key,
                  W::Calls(scene, mode.clicked));
    }
    W::Attach(scene, canvas);
}

void ModeSelectionScene::Start() {
    BaseUIScene::Start();
    InitGUI();
}

void ModeSelectionScene::InitGUI() {
    try {
        SetText(txtNormalDesc.Get(), GUIRes::GetString("modeselectionnormaldesc"));
        SetText(txtHardcoreDesc.Get(),
                GVHelper::FormatString(GUIRes::GetString("modeselectionhardcoredesc"),
                                       {std::to_string(GVConsts::BONUS_GOLD_MODE_HARDCORE)}));
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("ERROR: ") + e.what());
    }
}

void ModeSelectionScene::StartGame(int gameMode) {
    RunHandled([this, gameMode] {
        // Set before navigating, so that the mode is already in place when the next scene loads.
        GVContext::TmpGameMode = gameMode;
        NavigateTo("TeamSelectionScene", false);
    });
}
