/*
 * Builds the speech panel and runs its single timer. SetText activates the panel, fills it and
 * starts the countdown; the timer leads straight to Complete, while a tap goes through Close
 * first. The active state of the root records that a line is still pending, so Close on a hidden
 * panel reports nothing. A line replaced before its time ends raises no event of its own.
 */
#include "scenes/game/GameEventTextPanel.h"

#include <exception>

#include "characters/LevelCharacter.h"
#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/DialogLook.h"
#include "scenes/game/GameActionBarPanel.h"
#include "scenes/panels/PanelIcons.h"
#include "scenes/panels/PanelWidgets.h"

namespace {
using W = PanelWidgets;
constexpr float kIcon = 110.0f;
}  // namespace

GameEventTextPanel* GameEventTextPanel::Create(eng::GameObject* parent) {
    eng::GameObject* root = W::Box("GameEventTextPanel", parent, {0.5f, 0.0f}, SIZE,
                                   {0.0f, GameActionBarPanel::TOP_HEIGHT + 20.0f});
    eng::GameObject* panel = W::Frame(root);
    auto* text = root->AddComponent<GameEventTextPanel>();
    text->charIconsDb = &PanelIcons::Characters();
    eng::GameObject* icon = W::Box("CharIcon", panel, {0.0f, 0.5f}, {kIcon, kIcon}, {16.0f, 0.0f});
    text->charIcon = W::AddImage(icon, glm::vec4(1.0f));
    text->charIcon->IsPreservingAspect = true;
    text->charIcon->IsRaycastTarget = false;
    // The text starts right of the icon with a 16 unit gap on both sides: left = 16 + 110 + 16 =
    // 142, width = 900 - 142 - 24 = 734.
    const float left = 16.0f + kIcon + 16.0f, width = SIZE.x - left - 24.0f;
    text->txtCharName = W::Label("TxtCharName", panel, {0.0f, 0.0f}, {width, 40.0f}, {left, 12.0f}, 28.0f,
                                 eng::TextAlignment::Left);
    text->txtCharName->Color = DialogLook::TitleText;
    text->txtValue = W::Label("TxtValue", panel, {0.0f, 0.0f}, {width, SIZE.y - 70.0f}, {left, 54.0f}, 28.0f,
                              eng::TextAlignment::Left);
    // A tap anywhere on the panel closes it.
    W::MakeButton(root)->Clicked.Add(text, [text] { text->PanelClicked(); });
    W::AddImage(root, glm::vec4(0.0f));
    root->SetActive(false);
    return text;
}

void GameEventTextPanel::SetText(const LevelCharacter* character, const std::string& text) {
    SetActive(Owner(), true);
    BaseUI::SetText(txtValue.Get(), text);
    BaseUI::SetText(txtCharName.Get(), character ? character->Name + ":" : std::string());
    // An icon that can't be found or read is only logged. The text is already set and the timer
    // below still starts, so the line ends as usual.
    try {
        const CharIconDbItem* icon =
            character && charIconsDb ? charIconsDb->GetByImageName(character->GetIconFileNoPath()) : nullptr;
        if (charIcon) {
            charIcon->SpritePath = PanelIcons::SpriteOf(icon);
            SetActive(charIcon.Get(), !charIcon->SpritePath.empty());
        }
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Error setting char icon: ") + e.what());
    }
    // The timer of an earlier line must go first, or it would cut this one short: with lines set
    // at 0 s and 2 s, the second ends at 5 s, not at 3 s.
    CancelInvoke("ShowTextCompleted");
    Invoke("ShowTextCompleted", SHOW_TIME_SEC, [this] { Complete(); });
}

void GameEventTextPanel::Close() {
    if (!Owner()->ActiveSelf()) return;  // reported already
    CancelInvoke("ShowTextCompleted");
    StopAllRoutines();
    Complete();
}

// Hides before raising, so a handler may call SetText for the next line and that line stays
// visible.
void GameEventTextPanel::Complete() {
    SetActive(Owner(), false);
    ShowTextCompleted.Raise();
}
