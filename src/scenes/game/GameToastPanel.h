#pragma once
#include <string>

#include "engine/objects/Ref.h"
#include "scenes/BaseUIWindow.h"

namespace eng {
class Text;
}

// The short message line at the bottom of the game screen. A new toast replaces the one showing and gets its
// own full length.
class GameToastPanel : public BaseUIWindow {
public:
    static constexpr float SHOW_TIME_SEC = 3.0f;

    eng::Ref<eng::Text> txtToast;
    float length = SHOW_TIME_SEC;

    // The panel under `parent`, hidden.
    static GameToastPanel* Create(eng::GameObject* parent);

    using BaseUIWindow::Show;
    void Show(const std::string& message) { Show(message, SHOW_TIME_SEC); }
    void Show(const std::string& message, float seconds);
    // The text showing now (empty when hidden).
    std::string CurrentText() const;
};
