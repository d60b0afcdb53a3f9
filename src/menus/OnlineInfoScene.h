#pragma once
#include "engine/objects/Ref.h"
#include "scenes/BaseUIScene.h"

namespace eng {
class Text;
}

// A page about the quest service, with the player's pass code.
class OnlineInfoScene : public BaseUIScene {
public:
    eng::Ref<eng::Text> txtInfo;

    static void Build();

protected:
    void Start() override;
};
