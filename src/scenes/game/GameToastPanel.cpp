#include "scenes/game/GameToastPanel.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/game/GameActionBarPanel.h"
#include "scenes/game/GameWidgets.h"

GameToastPanel* GameToastPanel::Create(eng::GameObject* parent) {
    eng::GameObject* root = GameWidgets::Widget("GameToastPanel", parent);
    root->SetActive(false);
    // Under the band of the party's icons, clear of the board's centre where the selected hero stands and of
    // the dice shown over the lower middle.
    root->GetComponent<eng::RectTransform>()->SetAnchoredBox({0.5f, 0.0f}, {720.0f, 60.0f},
                                                            {0.0f, GameActionBarPanel::TOP_HEIGHT + 56.0f});
    auto* shade = root->AddComponent<eng::Image>();
    shade->Color = {0.0f, 0.0f, 0.0f, 0.65f};
    shade->IsRaycastTarget = false;  // a toast only tells: taps go through it to what lies below
    auto* panel = root->AddComponent<GameToastPanel>();
    panel->txtToast = GameWidgets::TextRow(root, "Text", 6.0f, 48.0f, 30.0f);
    // It appears and goes at once, and the Back key passes it by.
    panel->ShowAnimation.clear();
    panel->HideAnimation.clear();
    panel->OnEscape = EscapeAction::None;
    return panel;
}

void GameToastPanel::Show(const std::string& message, float seconds) {
    try {
        BaseUIWindow::Show();
        length = seconds;
        SetText(txtToast.Get(), message);
        CancelInvoke("CloseToast");
        Invoke("CloseToast", length, [this] {
            if (Owner()->ActiveSelf()) Hide();
        });
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Error: ") + e.what());
    }
}

std::string GameToastPanel::CurrentText() const {
    return IsOpen() && txtToast ? txtToast->Value : std::string();
}
