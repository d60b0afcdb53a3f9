/*
 * Builds the level's title panel and runs its timed fade. Create makes it inactive, with the
 * title, an objective line and a row for a shared game, the last two hidden until they get text.
 * The owner activates the panel and calls FadeOutDelayed, and the inherited fader then fades the
 * graphics collected in FadeGraphics. A graphic missing from that list would not fade with the
 * rest.
 */
#include "scenes/game/GameStartPanel.h"

#include "core/lang/GRes.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/game/GameActionBarPanel.h"
#include "scenes/game/GameWidgets.h"
#include "scenes/panels/PanelWidgets.h"

GameStartPanel* GameStartPanel::Create(eng::GameObject* parent) {
    eng::GameObject* root = GameWidgets::Widget("GameStartPanel", parent);
    root->SetActive(false);
    // Over the lower middle of the board, above the action bar (the turn's dice show there once it has gone), so
    // the party around the board's centre stays in view while the title shows.
    root->GetComponent<eng::RectTransform>()->SetAnchoredBox({0.5f, 1.0f}, {760.0f, 140.0f},
                                                            {0.0f, -GameActionBarPanel::BAR_HEIGHT - 34.0f});
    auto* background = root->AddComponent<eng::Image>();
    background->Color = {0.0f, 0.0f, 0.0f, 0.7f};
    auto* panel = root->AddComponent<GameStartPanel>();
    // The rows fit the 140 high panel: the title spans 14 to 84 and the objective 88 to 132.
    panel->txtTitle = GameWidgets::TextRow(root, "Title", 14.0f, 70.0f, 52.0f, true);
    panel->txtObjective = GameWidgets::TextRow(root, "Objective", 88.0f, 44.0f, 28.0f);
    panel->FadeGraphics = {background, panel->txtTitle.Get(), panel->txtObjective.Get()};
    // The title only tells: taps go through it to the party's icons, the enemy's panel and the board.
    for (const auto& graphic : panel->FadeGraphics)
        if (graphic) graphic->IsRaycastTarget = false;
    // The row is 60 high and placed 66 above the panel's top edge, which leaves a gap of 6.
    eng::GameObject* row = PanelWidgets::Box("Multiplayer", root, {0.5f, 0.0f}, {760.0f, 60.0f}, {0.0f, -66.0f});
    PanelWidgets::AddImage(row, background->Color)->IsRaycastTarget = false;
    panel->multiplayerRow = row;
    panel->txtMultiplayer = PanelWidgets::Label("TxtMultiplayer", row, {0.0f, 0.5f}, {540.0f, 52.0f}, {16.0f, 0.0f},
                                                28.0f, eng::TextAlignment::Left);
    panel->btnMultiplayerLeave = PanelWidgets::Button("BtnMultiplayerLeave", row, {1.0f, 0.5f}, {180.0f, 50.0f},
                                                      {-8.0f, 0.0f}, GRes::GetString("onlineExit"));
    panel->btnMultiplayerLeave->Clicked.Add(panel, [panel] { panel->MultiplayerLeaveTapped.Raise(); });
    // These join the fade list after the loop that lets taps through, so the leave button can
    // still be pressed. The search includes inactive objects.
    for (eng::Graphic* graphic : row->GetComponentsInChildren<eng::Graphic>(true)) panel->FadeGraphics.emplace_back(graphic);
    panel->duration = FADE_TIME_SEC;
    SetActive(panel->txtObjective.Get(), false);
    row->SetActive(false);
    return panel;
}

void GameStartPanel::SetTitle(const std::string& title) { SetText(txtTitle.Get(), title); }

void GameStartPanel::SetObjective(const std::string& objective) { SetTextAndActive(txtObjective.Get(), objective); }

void GameStartPanel::SetMultiplayerText(const std::string& text) {
    SetText(txtMultiplayer.Get(), text);
    SetActive(multiplayerRow.Get(), true);
}

void GameStartPanel::FadeOutDelayed() {
    // The fade begins after 2 seconds and takes 3, so the title is gone about 5 seconds after this
    // call.
    Invoke("FadeOut", SHOW_TIME_SEC, [this] { FadeOut(); });
}
