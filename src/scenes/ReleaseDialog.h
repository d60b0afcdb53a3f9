#pragma once
#include <string>

#include "scenes/BaseUIWindow.h"

class GameSettings;

// The announcement of another game of the maker: a play button opening the release link and a trailer button.
// The two announced games differ only in their settings, fallback page and analytics event names.
class ReleaseDialog : public BaseUIWindow {
public:
    struct Game {
        std::string GameSettings::*ReleaseLink;
        std::string GameSettings::*TrailerLink;
        const char* FallbackTrailer;
        const char* PlayEvent;
        const char* TrailerEvent;
    };

    explicit ReleaseDialog(const Game& game) : game_(game) {}

    void ButtonPlayClicked();
    void ButtonTrailerClicked();

private:
    const Game& game_;
};

class GV4ReleaseDialog : public ReleaseDialog {
public:
    static const Game GAME;
    GV4ReleaseDialog() : ReleaseDialog(GAME) {}
    void ButtonGV4Clicked() { ButtonPlayClicked(); }
};

class GVLReleaseDialog : public ReleaseDialog {
public:
    static const Game GAME;
    GVLReleaseDialog() : ReleaseDialog(GAME) {}
    void ButtonGVLClicked() { ButtonPlayClicked(); }
};
