#pragma once
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"

// On an exit model: shows the closed look while the exit may not be used.
class LevelItemExit : public eng::Component {
public:
    eng::Ref<eng::GameObject> DisabledObject;

    void SetExitEnabled(bool enabled) {
        if (eng::GameObject* closed = DisabledObject.Get()) closed->SetActive(!enabled);
    }
};
