#pragma once
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace eng {
class GameObject;
class Light;
}

enum class LightSourceTypes { Torch = 0, Furnace = 1, GeneralLight = 2 };

// Fades a light inside a tile or item model in and out as the heroes see it.
class LevelLightSource : public eng::Component {
public:
    static constexpr float FADE_SPEED = 6;  // intensity units per second

    eng::Ref<eng::Light> LightObject;
    LightSourceTypes LightType = LightSourceTypes::Torch;

    // Immediate: the light's object is switched on or off at once. Otherwise it fades (in from 0, out from 1).
    void Switch(bool isOn, bool immediate);
    float OriginalIntensity() const { return originalIntensity; }
    int FadingFactor() const { return fadingFactor; }

    // The light source of every light in a model (inactive ones included), added where missing.
    static std::vector<LevelLightSource*> AllInModel(eng::GameObject& model);

protected:
    void Awake() override;
    void Update() override;

private:
    void FindLight();

    bool hasLookedForLight = false;
    float originalIntensity = 0;
    float originalRange = 0;
    int fadingFactor = 0;  // +1 fading in, -1 fading out, 0 idle
};
