/*
 * Finds the light on or below this object once, remembers its intensity, then switches it at once
 * or fades it. Switch only sets the start intensity and a direction; Update moves the intensity
 * each frame until it reaches the remembered value or zero.
 */
#include "board/LevelLightSource.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/scene3d/Light.h"
#include "engine/time/Time.h"

void LevelLightSource::Awake() { FindLight(); }

// Also reached from Switch: a light whose object starts inactive is switched before it ever wakes.
void LevelLightSource::FindLight() {
    if (hasLookedForLight) return;
    // Set before the search, so a model without a light logs its error once.
    hasLookedForLight = true;
    eng::Light* light = Owner()->GetComponent<eng::Light>();
    if (!light) light = Owner()->GetComponentInChildren<eng::Light>(true);
    if (!light) {
        eng::Log::Error("Light Source not inside a light object!");
        return;
    }
    LightObject = light;
    // The single lookup keeps this from compounding to 1.44, and LightType must be set before it
    // runs.
    if (LightType != LightSourceTypes::Furnace) light->Range *= 1.2f;
    originalIntensity = light->Intensity;
    originalRange = light->Range;
}

void LevelLightSource::Switch(bool isOn, bool immediate) {
    FindLight();
    eng::Light* light = LightObject.Get();
    if (!light) return;
    if (immediate) {
        light->Owner()->SetActive(isOn);
        // Stops a running fade, which Update would otherwise carry on.
        fadingFactor = 0;
        return;
    }
    light->Owner()->SetActive(true);
    light->Intensity = isOn ? 0.0f : 1.0f;
    fadingFactor = isOn ? 1 : -1;
}

void LevelLightSource::Update() {
    eng::Light* light = LightObject.Get();
    if (!light || fadingFactor == 0) return;
    if (eng::Runtime::HasCurrent()) eng::Runtime::Current().KeepAwake();
    // At speed 6, fading out from 1 takes about a sixth of a second.
    light->Intensity += eng::Time::DeltaTime() * static_cast<float>(fadingFactor) * FADE_SPEED;
    if (fadingFactor > 0 && light->Intensity >= originalIntensity) {
        light->Intensity = originalIntensity;
        fadingFactor = 0;
    } else if (fadingFactor < 0 && light->Intensity <= 0) {
        light->Intensity = 0;  // a faded-out light stays active at intensity 0
        fadingFactor = 0;
    }
}

std::vector<LevelLightSource*> LevelLightSource::AllInModel(eng::GameObject& model) {
    std::vector<LevelLightSource*> sources;
    for (eng::Light* light : model.GetComponentsInChildren<eng::Light>(true)) {
        eng::GameObject* object = light->Owner();
        LevelLightSource* source = object->GetComponent<LevelLightSource>();
        if (!source) source = object->AddComponent<LevelLightSource>();
        sources.push_back(source);
    }
    return sources;
}
