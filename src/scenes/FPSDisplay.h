#pragma once
#include "scenes/BaseUI.h"

// A frame-rate display left in scene layouts: it removes its object as soon as it is created.
class FPSDisplay : public BaseUI {
protected:
    void Awake() override;
};
