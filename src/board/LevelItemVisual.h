#pragma once
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"

class LevelItem;

// The scene object of a board item: holds the item's model as a child and an optional shadow.
class LevelItemVisual : public eng::Component {
public:
    LevelItem* Item = nullptr;        // cleared when the item goes
    eng::Ref<eng::GameObject> Visual;  // the item model
    eng::Ref<eng::GameObject> Shadow;

    // Makes the model a child of this object, keeping it where it is.
    void Init(eng::GameObject* model);
    void RemoveShadow();

protected:
    void Awake() override;
};
