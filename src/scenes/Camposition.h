#pragma once
#include <glm/glm.hpp>

#include "engine/objects/Ref.h"
#include "scenes/BaseUI.h"

namespace eng {
class GameObject;
}

// A presentation camera around a character: it glides to one of three positions, looking at the character (or,
// from the third, at a point in front of it).
class Camposition : public BaseUI {
public:
    static constexpr float FOLLOW_FACTOR = 0.1f;  // of the remaining way, each frame
    static constexpr float LOOK_HEIGHT = 2.8f;
    static constexpr float FRONT_DISTANCE = 3.0f;

    eng::Ref<eng::GameObject> charact, position1, position2, position3;
    glm::vec3 destiny{0.0f};
    glm::vec3 punto{0.0f};

    void ChangePos1();
    void ChangePos2();
    void ChangePos3();

protected:
    void Start() override;
    void Update() override;

private:
    static glm::vec3 PositionOf(const eng::Ref<eng::GameObject>& object, glm::vec3 fallback);
};
