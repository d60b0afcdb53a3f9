#pragma once

namespace eng {
class GameObject;
}
class GV4ReleaseDialog;
class HelpDialog;
class MainReviewDialog;
class MakerGamesDialog;

// The layouts of the main menu's small windows: help, the review prompt, the maker's other games and the
// announcement of the next one. Each is built hidden under `canvas`; Back closes it.
class MainMenuWindows {
public:
    MainMenuWindows() = delete;

    static HelpDialog* BuildHelp(eng::GameObject* canvas);
    static MainReviewDialog* BuildReview(eng::GameObject* canvas);
    static MakerGamesDialog* BuildMakerGames(eng::GameObject* canvas);
    static GV4ReleaseDialog* BuildRelease(eng::GameObject* canvas);
};
