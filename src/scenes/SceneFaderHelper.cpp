/*
 * Runs a scene change as a chain of callbacks: LoadLevel stores the name and starts the fade, the
 * black screen triggers the load and the fade back, and the clear screen ends the change. isFading
 * stays true throughout, which turns further requests away.
 */
#include "scenes/SceneFaderHelper.h"

#include "engine/objects/GameObject.h"
#include "engine/scenes/ObjectTemplates.h"
#include "engine/scenes/SceneManager.h"
#include "scenes/SceneFader.h"
#include "scenes/SceneTemplates.h"

SceneFaderHelper& SceneFaderHelper::Instance() {
    // Awake sets instance, so the return below relies on AddComponent having run it.
    if (!instance) eng::GameObject::Create("SceneFaderHelper")->AddComponent<SceneFaderHelper>();
    return *instance;
}

bool SceneFaderHelper::IsFading() { return instance && instance->isFading; }

bool SceneFaderHelper::LoadLevel(const std::string& sceneName, bool fastSpeed) {
    SceneFaderHelper& helper = Instance();
    if (helper.isFading) return false;
    // Written only after the check above, so a refused request cannot replace the target of the
    // change under way.
    helper.sceneName = sceneName;
    helper.StartFade(fastSpeed);
    return true;
}

void SceneFaderHelper::Awake() {
    Owner()->SetSurvivesSceneLoads(true);
    instance = this;
    // The fader template has to be registered before it is instantiated.
    SceneTemplates::Register();
    eng::GameObject* faderObject = eng::Instantiate(SceneTemplates::SCENE_FADER, Owner());
    fader = faderObject->GetComponentInChildren<SceneFader>(true);
    if (!fader) return;
    SetActive(fader.Get(), false);
    fader->FadeInCompleted.Add([this] { OnFadeInCompleted(); });
    fader->FadeOutCompleted.Add([this] { OnFadeOutCompleted(); });
}

void SceneFaderHelper::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void SceneFaderHelper::StartFade(bool fastSpeed) {
    isFading = true;
    if (!fader) {
        // Without the fader template the change happens at once rather than never.
        OnFadeInCompleted();
        OnFadeOutCompleted();
        return;
    }
    // Made active before the fade, because the fader advances in its own Update.
    SetActive(fader.Get(), true);
    fader->FadeIn(fastSpeed);
}

void SceneFaderHelper::OnFadeInCompleted() {
    eng::SceneManager::Current().LoadScene(sceneName);
    if (fader) fader->FadeOut();
}

void SceneFaderHelper::OnFadeOutCompleted() {
    isFading = false;
    SetActive(fader.Get(), false);
}
