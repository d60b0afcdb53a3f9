#pragma once
#include <string>

#include "scenes/BaseUI.h"

// A scene script that loads the scene named in `scene`, when there is one.
class Test_LoadScene : public BaseUI {
public:
    std::string scene;
    void LoadScene();
};
