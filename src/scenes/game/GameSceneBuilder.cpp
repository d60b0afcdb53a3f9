/*
 * Decides what the game scene opens with and assembles its objects. A level can be handed over
 * through SetLevel, which keeps it in a static record that Build reads later; LoadQuestLevel
 * supplies a quest and level in the form SetLevel takes. CreateFreshSlot and LoadLastPlayingSlot
 * instead prepare the save slot in GVContext and clear that record, so Build hands the scene no
 * level. The choice therefore has to be made before the scene manager runs Build, which Register
 * ties to the scene name.
 */
#include "scenes/game/GameSceneBuilder.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "board/Level.h"
#include "board/LevelHelper.h"
#include "board/LevelPrefabs.h"
#include "board/ParticlesPrefabs.h"
#include "context/GVContext.h"
#include "context/GameSlots.h"
#include "context/QuestStatus.h"
#include "context/QuestSystemQuest.h"
#include "context/SaveSlotStatus.h"
#include "context/QuestsHelper.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/objects/GameObject.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/CameraRig.h"
#include "engine/scene3d/Light.h"
#include "engine/scenes/SceneManager.h"
#include "scenes/game/GameScene.h"

namespace {
// hasLevel tells a level that was handed over from the default record, without relying on the
// quest pointer.
struct PendingLevel {
    std::shared_ptr<EditorQuestInfo> quest;
    EditorLevelInfo levelInfo;
    std::vector<std::shared_ptr<LevelCharacter>> party;
    bool isAutoPlay = false;
    bool hasLevel = false;
};

// Created on first use and kept until the program ends, so the record outlives any single scene.
PendingLevel& Pending() {
    static PendingLevel pending;
    return pending;
}
}  // namespace

// Replaces the whole record, so nothing of an earlier level remains. Build does not empty it: a
// scene built again gets the same level until SetLevel or ClearLevel is called.
void GameSceneBuilder::SetLevel(std::shared_ptr<EditorQuestInfo> quest, EditorLevelInfo levelInfo,
                                std::vector<std::shared_ptr<LevelCharacter>> party, bool isAutoPlay) {
    Pending() = PendingLevel{std::move(quest), std::move(levelInfo), std::move(party), isAutoPlay, true};
}

void GameSceneBuilder::ClearLevel() { Pending() = PendingLevel{}; }

// Starts a new game placed at the given level, counted from 1, and saves it. The pending level is
// cleared only on success, so a failed call leaves it as it was.
bool GameSceneBuilder::CreateFreshSlot(const std::string& questId, int levelNumber) {
    GVContext::Initialize();
    const auto quest = QuestsHelper::GetPlayableQuest(questId);
    if (!quest || !quest->QuestInfo) {
        eng::Log::Error("No built-in or downloaded quest " + questId);
        return false;
    }
    const int levels = static_cast<int>(quest->QuestInfo->LevelsFileNames.size());
    if (levelNumber < 1 || levelNumber > levels) {
        eng::Log::Error("Quest " + questId + " has no level " + std::to_string(levelNumber));
        return false;
    }
    auto heroes = GVContext::GetAllHeroes();
    // The minimum lets the list shrink to the party size but never grow with empty heroes.
    heroes.resize(std::min<std::size_t>(heroes.size(), DEFAULT_PARTY_SIZE));
    GVContext::CreateNewGameSlot(GVConsts::GameModes::ModeNormal, *quest, heroes);
    auto& status = *GVContext::Slot->QuestStatus;
    // To play level 3 the slot records level 2 as the last one completed. This has to be set
    // before InitAfterLoad, so that the status is initialised with the chosen level.
    status.LastCompletedDungeonNumber = levelNumber - 1;
    status.InitAfterLoad();
    if (!GVContext::Slot->LevelInfo()) {
        eng::Log::Error("Quest " + questId + ": level " + std::to_string(levelNumber) + " cannot be read");
        return false;
    }
    if (!GVContext::SaveCurrentSlot()) {
        eng::Log::Error("The new save slot cannot be written");
        return false;
    }
    ClearLevel();
    return true;
}

bool GameSceneBuilder::LoadLastPlayingSlot() {
    GVContext::Initialize();
    std::vector<const SaveSlotInfo*> playing;
    for (const SaveSlotInfo& info : GVContext::Slots->SavedSlotsInfos)
        if (info.IsPlayingDungeon) playing.push_back(&info);
    if (playing.empty()) {
        eng::Log::Error("No saved game with a level in play in " + eng::DataFolder::Root().string());
        return false;
    }
    // Newest first; slots with equal save times keep their order in the list.
    std::stable_sort(playing.begin(), playing.end(), [](const SaveSlotInfo* a, const SaveSlotInfo* b) {
        return a->SaveTime.Ticks() > b->SaveTime.Ticks();
    });
    // A damaged newest slot does not hide the older ones: the newest readable one is resumed. A slot whose quest
    // is gone (a downloaded quest deleted since) cannot be played, so it counts as unreadable.
    for (const SaveSlotInfo* info : playing) {
        // The last entry is the oldest, so the log promises another attempt only when one is left.
        const bool older = info != playing.back();
        try {
            // A slot that loads without its quest is made to throw, so it takes the same way out
            // as one that fails to load.
            GVContext::LoadSavedSlot(*info);
            if (!GVContext::Slot || !GVContext::Slot->QuestInfo())
                throw std::runtime_error("its quest " + info->QuestFileName + " is not here");
            ClearLevel();
            return true;
        } catch (const std::exception& e) {
            // Keeps a rejected slot from staying current, both for the next attempt and when all
            // of them fail.
            GVContext::Slot = nullptr;
            eng::Log::Error("The saved game " + info->SlotId + " cannot be read: " + e.what() +
                            (older ? "; resuming the newest readable one" : ""));
        }
    }
    return false;
}

// The check makes repeated calls harmless.
void GameSceneBuilder::Register() {
    if (!eng::SceneManager::IsRegistered(SCENE_NAME)) eng::SceneManager::Register(SCENE_NAME, &GameSceneBuilder::Build);
}

// Searches the built-in quests only, whereas CreateFreshSlot also accepts downloaded ones. Both
// output parameters are written only after every check has passed, so a caller's values survive a
// failure.
bool GameSceneBuilder::LoadQuestLevel(const std::string& questId, int number, std::shared_ptr<EditorQuestInfo>& quest,
                                      EditorLevelInfo& levelInfo) {
    const auto entry = QuestsHelper::GetEmbeddedQuestInfo(questId);
    if (!entry || !entry->QuestInfo) {
        eng::Log::Error("No built-in quest " + questId);
        return false;
    }
    const auto& files = entry->QuestInfo->LevelsFileNames;
    if (number < 1 || number > static_cast<int>(files.size())) {
        eng::Log::Error("Quest " + questId + " has no level " + std::to_string(number));
        return false;
    }
    const auto level = LevelHelper::LoadLevel(questId, files[static_cast<std::size_t>(number - 1)]);
    if (!level) {
        eng::Log::Error("Quest " + questId + ": level " + std::to_string(number) + " cannot be read");
        return false;
    }
    quest = entry->QuestInfo;
    levelInfo = *level;
    return true;
}

// Creates the camera, the light and the scene object in turn. Missing camera modes are logged and
// the build goes on.
void GameSceneBuilder::Build() {
    eng::GameObject* camera = eng::GameObject::Create("Camera");
    camera->AddComponent<eng::Camera>()->ClearColor = {0.02f, 0.02f, 0.04f, 1.0f};
    auto* rig = camera->AddComponent<eng::CameraRig>();
    if (rig->LoadModes(eng::Resources::Folder() / "Cameras") == 0) eng::Log::Error("No camera modes in the assets");
    if (rig->SetMode(START_CAMERA_MODE))
        eng::Log::Info("Game scene camera mode " + std::to_string(rig->CurrentMode()));
    else
        eng::Log::Error("Game scene: camera mode " + std::to_string(START_CAMERA_MODE) + " is missing");

    eng::GameObject* sun = eng::GameObject::Create("Sun");
    // quatLookAt needs a direction of unit length, hence the normalize. The slant also keeps the
    // direction from running parallel to the up vector, which would leave the rotation undefined.
    sun->localRotation = glm::quatLookAt(glm::normalize(glm::vec3(-0.3f, -1.0f, -0.5f)), glm::vec3(0, 1, 0));
    auto* light = sun->AddComponent<eng::Light>();
    light->Type = eng::Light::Kind::Directional;
    light->Intensity = 0.9f;

    eng::GameObject* sceneObject = eng::GameObject::Create("GameScene");
    // Both prefab components are attached before GameScene, so they are already on the object when
    // it is added.
    sceneObject->AddComponent<LevelPrefabs>();
    sceneObject->AddComponent<ParticlesPrefabs>();
    auto* scene = sceneObject->AddComponent<GameScene>();
    PendingLevel& pending = Pending();
    if (pending.hasLevel) scene->SetLevel(pending.quest, pending.levelInfo, pending.party);
    // Set even without a pending level; a cleared record gives false here.
    scene->IsAutoPlayRequested = pending.isAutoPlay;
    scene->cameraRig = rig;
}
