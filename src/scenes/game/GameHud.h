#pragma once
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace eng {
class GameObject;
}
class GameScene;

// The smallest in-game interface of the window: the End Turn and Pause buttons of the action bar. The toast, the start
// panel and the level-end windows are the scene's own panels.
class GameHud : public eng::Component {
public:
    // Builds the interface on its own canvas for the scene.
    static GameHud* Create(GameScene& scene);

private:
    void Build(GameScene& scene);

    eng::Ref<eng::GameObject> endTurnButton;
};
