#pragma once
#include "scenes/BaseUI.h"

// Removes its object as soon as it is created (editor-only helpers left in a layout).
class DestroyOnAwake : public BaseUI {
protected:
    void Awake() override;
};
