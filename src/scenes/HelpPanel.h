#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "engine/objects/Ref.h"
#include "scenes/BaseUI.h"

namespace eng {
class AudioSource;
class GameObject;
class UIAnimation;
}

// The first-time help pages over a scene: shown with a list of help codes, tapped through page by page, then
// slid out. Taps are ignored for a moment after opening, so the tap that led here does not skip the first page.
class HelpPanel : public BaseUI {
public:
    static constexpr float DESTROY_DELAY_SEC = 0.15f;
    static constexpr float ARM_DELAY_SEC = 0.3f;

    eng::Event<> OnPanelClosed;
    // Raised with a code each time its page is on screen (the scene then counts it as shown).
    eng::Event<const std::string&> PageShown;

    std::vector<std::string> helpCodes;
    std::string currentHelpCode;
    int currentHelpIdx = 0;
    bool isCloseEnabled = false;
    eng::Ref<eng::AudioSource> helpSfx;
    eng::Ref<eng::UIAnimation> panelAnimator, opacityAnimator;

    eng::Ref<eng::GameObject> pnlGameStart, pnlGameCommands, pnlGameDice, pnlGameCombat, pnlGameSearch,
        pnlHeroManagement, pnlQuests;

    // The page of each help code.
    struct Page {
        const char* Code;
        eng::Ref<eng::GameObject> HelpPanel::*Field;
    };
    static const std::array<Page, 7> PAGES;
    // Sets the page object of a code; false for an unknown code.
    bool SetPage(const std::string& code, eng::GameObject* page);

    // Opens the panel at the first code.
    void Show(const std::vector<std::string>& codes);
    // The panel's full-screen button.
    void OnContinueTapped();
    void ClosePanel();
    void ShowCurrentHelp();
    void ShowOpenAnimation();
    void ShowCloseAnimation();
    void PlaySfx();

private:
    eng::Routine ArmAfterDelay();
};
