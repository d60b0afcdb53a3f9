#pragma once
#include "engine/objects/Ref.h"
#include "scenes/BaseUIWindow.h"

namespace eng {
class Button;
}

// What the card panels share as windows: a pop-up one has a close button and takes the Back key, a list cell has
// neither; an auto-closed window hides itself SHOW_TIME_SEC after its last show, a pending close being dropped on
// every show and hide, so a card shown again stays its full time.
class CardWindow : public BaseUIWindow {
public:
    static constexpr float SHOW_TIME_SEC = 2.5f;

    bool IsWindow = false;
    bool IsAutoClosed = false;
    eng::Ref<eng::Button> btnClose;

    void Show(bool instant);
    void Show() override { Show(false); }
    void Hide(bool animated = true) override;

protected:
    void Start() override { ApplyWindowKind(); }
    // The close button and the Back key by IsWindow; the buttons' click sounds by the sound setting.
    void ApplyWindowKind();
    // A cell, or a window that is open: the buttons act only then.
    bool IsActing() const { return !IsWindow || IsOpen(); }
};
