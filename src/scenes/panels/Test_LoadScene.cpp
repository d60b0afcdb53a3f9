/*
 * Passes the scene's name to the current scene manager.
 */
#include "scenes/panels/Test_LoadScene.h"

#include "engine/scenes/SceneManager.h"

void Test_LoadScene::LoadScene() {
    if (!scene.empty()) eng::SceneManager::Current().LoadScene(scene);
}
