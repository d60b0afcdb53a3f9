#pragma once
#include "scenes/BaseUI.h"

// A scene script that destroys its object `lifetime` seconds after the object is created.
class Destroy : public BaseUI {
public:
    float lifetime = 2.0f;

protected:
    void Awake() override;
};
