#pragma once
#include "engine/objects/Ref.h"
#include "scenes/BaseUI.h"

namespace eng {
class GameObject;
}

// Data for the scene layout: into how many parts a picture is split and where the parts go.
class ImageSplitter : public BaseUI {
public:
    int splitCount = 0;
    eng::Ref<eng::GameObject> destination;
};
