#pragma once
#include "scenes/BaseUIWindow.h"

// The main menu's plain help window: static content, nothing to set up.
class HelpDialog : public BaseUIWindow {
public:
    void InitGUI() {}
};
