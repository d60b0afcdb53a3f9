#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/EditorLevelInfo.h"

class EditorQuestInfo;
class LevelCharacter;

// The "GameScene" scene: the camera rig with the camera modes of the assets, the light, the board's catalogues
// and the game scene controller, playing the level given last to SetLevel.
class GameSceneBuilder {
public:
    static constexpr const char* SCENE_NAME = "GameScene";
    // The camera mode the level starts in.
    static constexpr int START_CAMERA_MODE = 1;

    static void SetLevel(std::shared_ptr<EditorQuestInfo> quest, EditorLevelInfo levelInfo,
                         std::vector<std::shared_ptr<LevelCharacter>> party, bool isAutoPlay);
    static void Register();
    // A level of a built-in quest by its number from 1; false, with a logged error, when there is none.
    static bool LoadQuestLevel(const std::string& questId, int number, std::shared_ptr<EditorQuestInfo>& quest,
                               EditorLevelInfo& levelInfo);

private:
    static void Build();
};
