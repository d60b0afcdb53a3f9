/*
 * Steps through a list of help codes, one page at a time, and reports each page it shows. Show
 * stores the codes and opens the first page, OnContinueTapped moves on or closes, and
 * ShowCurrentHelp switches the page objects to match the current code. The code list doubles as
 * the open state: ClosePanel empties it at once, while the object is hidden and OnPanelClosed
 * raised only after the slide-out delay.
 */
#include "scenes/HelpPanel.h"

#include <exception>

#include "core/LogHelper.h"
#include "engine/audio/AudioSource.h"
#include "engine/objects/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIAnimation.h"
#include "context/SceneContext.h"

const std::array<HelpPanel::Page, 7> HelpPanel::PAGES{{
    {"gamestart", &HelpPanel::pnlGameStart},
    {"gamecommands", &HelpPanel::pnlGameCommands},
    {"gamedice", &HelpPanel::pnlGameDice},
    {"gamecombat", &HelpPanel::pnlGameCombat},
    {"gamesearch", &HelpPanel::pnlGameSearch},
    {"heromanagement", &HelpPanel::pnlHeroManagement},
    {"quests", &HelpPanel::pnlQuests},
}};

namespace {

// Runs one operation of the panel; a failure is logged and leaves the panel as it was.
template <class F>
void Guarded(F&& f) {
    try {
        f();
    } catch (const std::exception& error) {
        LogHelper::LogDebug(std::string("Error: ") + error.what());
    }
}

} // namespace

bool HelpPanel::SetPage(const std::string& code, eng::GameObject* page) {
    for (const auto& p : PAGES)
        if (code == p.Code) {
            // Field is a pointer to member, so the one table serves both this assignment and the
            // page switching in ShowCurrentHelp.
            this->*p.Field = page;
            return true;
        }
    return false;
}

void HelpPanel::Show(const std::vector<std::string>& codes) {
    Guarded([&] {
        if (codes.empty()) return;
        helpCodes = codes;
        currentHelpIdx = 0;
        currentHelpCode = helpCodes[0];
        ShowCurrentHelp();
        ShowOpenAnimation();
        isCloseEnabled = false;
        StartRoutine(ArmAfterDelay());
    });
}

eng::Routine HelpPanel::ArmAfterDelay() {
    co_await eng::WaitForSecondsRealtime(ARM_DELAY_SEC);
    isCloseEnabled = true;
}

void HelpPanel::ShowCurrentHelp() {
    Guarded([&] {
        bool isPageShown = false;
        for (const auto& p : PAGES) {
            eng::GameObject* page = (this->*p.Field).Get();
            // Every page is set on each call, so the previous one goes off as the new one comes
            // on. An unknown code turns them all off and raises no PageShown.
            SetActive(page, currentHelpCode == p.Code);
            isPageShown = isPageShown || (page && currentHelpCode == p.Code);
        }
        // The first page opens silently; with two codes the sound plays only for index 1.
        if (currentHelpIdx > 0) PlaySfx();
        if (isPageShown) PageShown.Raise(currentHelpCode);
    });
}

void HelpPanel::PlaySfx() {
    // Has its own guard, so an exception from the sound is caught here and ShowCurrentHelp still
    // raises PageShown.
    Guarded([&] {
        if (SceneContext::Settings().IsSoundOn && helpSfx) helpSfx->Play();
    });
}

void HelpPanel::OnContinueTapped() {
    Guarded([&] {
        // ArmAfterDelay may set isCloseEnabled again during the slide-out, so the empty list is
        // what stops late taps.
        if (helpCodes.empty()) return;  // closed, or closing
        if (!isCloseEnabled) {
            // A tap before the panel armed itself only arms it.
            isCloseEnabled = true;
            return;
        }
        const int next = currentHelpIdx + 1;
        // With two codes, a tap on index 1 gives next = 2, which equals the size, and closes the
        // panel.
        if (next >= static_cast<int>(helpCodes.size())) {
            ClosePanel();
            return;
        }
        currentHelpIdx = next;
        currentHelpCode = helpCodes[next];
        ShowCurrentHelp();
    });
}

void HelpPanel::ShowOpenAnimation() {
    Owner()->SetActive(true);
    if (panelAnimator) panelAnimator->Play("SlideInBottom");
    if (opacityAnimator) opacityAnimator->Play("FadeIn");
}

void HelpPanel::ShowCloseAnimation() {
    if (panelAnimator) panelAnimator->Play("SlideOutBottom");
    if (opacityAnimator) opacityAnimator->Play("FadeOut");
}

void HelpPanel::ClosePanel() {
    Guarded([&] {
        // Closing once: further taps while it slides out change nothing.
        isCloseEnabled = false;
        helpCodes.clear();
        ShowCloseAnimation();
        // A tween, not a routine: hiding the panel's object would end a routine of its own in mid-step.
        eng::Tween::Progress(DESTROY_DELAY_SEC, [](float) {})
            .SetUnscaled()
            .SetOwner(this)
            .OnComplete([this] {
                // Hidden first, so listeners of OnPanelClosed find the panel already inactive.
                Owner()->SetActive(false);
                OnPanelClosed.Raise();
            });
    });
}

