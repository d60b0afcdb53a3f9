#pragma once
#include <string>

#include "engine/objects/Ref.h"
#include "scenes/BaseUIWindow.h"

namespace eng {
class GameObject;
}

// The maker's other games, one button each; the newest one's button only once its release link is known.
class MakerGamesDialog : public BaseUIWindow {
public:
    eng::Ref<eng::GameObject> btnGV4;

    void Show() override;
    void UpdateButtons();
    void ButtonGV4Clicked();
    void ButtonGVLClicked() { OpenStorePage("GVL"); }
    void ButtonGV3Clicked() { OpenStorePage("GV3"); }
    void ButtonGV2Clicked() { OpenStorePage("GV2"); }
    void ButtonGVAClicked() { OpenStorePage("GVA"); }

private:
    // Opens the game's store page and counts the visit.
    void OpenStorePage(const std::string& code);
    static void LogDownload(const std::string& code);
};
