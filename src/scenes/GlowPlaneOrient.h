#pragma once
#include "engine/objects/Ref.h"
#include "scenes/BaseUI.h"

namespace eng {
class Camera;
}

// A glow plane that always faces away from the camera; its first child's material is kept clear.
class GlowPlaneOrient : public BaseUI {
public:
    eng::Ref<eng::Camera> m_Camera;

protected:
    void Start() override;
    void Update() override;
};
