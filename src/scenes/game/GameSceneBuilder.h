#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/records/EditorLevelInfo.h"

class EditorQuestInfo;
class LevelCharacter;

// The game scene "Dungeon01": the camera rig with the camera modes of the assets, the light, the board's catalogues
// and the game scene controller, playing the level given last to SetLevel.
class GameSceneBuilder {
public:
    static constexpr const char* SCENE_NAME = "Dungeon01";
    // The camera mode the level starts in.
    static constexpr int START_CAMERA_MODE = 1;
    static constexpr std::size_t DEFAULT_PARTY_SIZE = 4;

    // The level the next scene plays without a save slot (generated levels).
    static void SetLevel(std::shared_ptr<EditorQuestInfo> quest, EditorLevelInfo levelInfo,
                         std::vector<std::shared_ptr<LevelCharacter>> party, bool isAutoPlay);
    // The next scene plays the current slot's dungeon.
    static void ClearLevel();
    // A new current save slot of a quest (a built-in one by its file name, else a downloaded one by its quest id)
    // with the hero list's first four heroes, its dungeons before `levelNumber` counted as done, written to the
    // data folder, as the game's own menus would leave it. False, with a logged error, when the quest or the level
    // does not exist or the slot cannot be written.
    static bool CreateFreshSlot(const std::string& questId, int levelNumber);
    // The save slot of the data folder saved last with a dungeon in play becomes the current slot, as the saved
    // games list would load it; a newer one that cannot be read, or whose quest is gone, is reported (logged) and
    // passed over. False, with a logged error, when none is readable.
    static bool LoadLastPlayingSlot();
    static void Register();
    // A level of a built-in quest by its number from 1; false, with a logged error, when there is none.
    static bool LoadQuestLevel(const std::string& questId, int number, std::shared_ptr<EditorQuestInfo>& quest,
                               EditorLevelInfo& levelInfo);

private:
    static void Build();
};
