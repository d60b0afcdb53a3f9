#pragma once
#include <string>

#include "engine/objects/Ref.h"
#include "scenes/BaseUI.h"

class SceneFader;

// The one host of the scene fader, kept across scene loads: a scene change fades to black, loads the scene
// while the screen is black, then fades back. One change at a time.
class SceneFaderHelper : public BaseUI {
public:
    // The helper, created with its host object on first use.
    static SceneFaderHelper& Instance();
    // False, changing nothing, while a fade is running.
    static bool LoadLevel(const std::string& sceneName, bool fastSpeed);
    static bool IsFading();

    eng::Ref<SceneFader> fader;
    std::string sceneName;
    bool isFading = false;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void StartFade(bool fastSpeed);
    void OnFadeInCompleted();
    void OnFadeOutCompleted();

    static inline SceneFaderHelper* instance = nullptr;
};
