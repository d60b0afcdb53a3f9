/*
 * Creates two separate objects: one carries both catalogues, the other a camera rig whose single
 * mode sets only its Mode number.
 */
#include "BoardScene.h"

#include "board/LevelPrefabs.h"
#include "board/ParticlesPrefabs.h"
#include "engine/objects/GameObject.h"
#include "engine/scene3d/CameraRig.h"

void CreateBoardScene() {
    eng::GameObject* scene = eng::GameObject::Create("GameScene");
    scene->AddComponent<LevelPrefabs>();
    scene->AddComponent<ParticlesPrefabs>();
    eng::CameraModeConfig topDown;
    topDown.Mode = 1;
    eng::GameObject::Create("Camera")->AddComponent<eng::CameraRig>()->AddMode(topDown);
}
