/*
 * Connects scene names with the functions that build them. One table serves both registration with
 * the scene manager and the test for menu scenes, so a new menu scene needs a single new row.
 */
#include "menus/MenuScenes.h"

#include <algorithm>
#include <iterator>

#include "engine/scenes/SceneManager.h"
#include "menus/AchievementsScene.h"
#include "menus/HeroesManagementScene.h"
#include "menus/InfoScene.h"
#include "menus/LoadingGameScene.h"
#include "menus/MainMenuScene.h"
#include "menus/ModeSelectionScene.h"
#include "menus/OnlineDownloadQuestsScene.h"
#include "menus/OnlineInfoScene.h"
#include "menus/QuestEndScene.h"
#include "menus/QuestHubScene.h"
#include "menus/QuestListScene.h"
#include "menus/QuestLoadGameScene.h"
#include "menus/ShopEquipmentScene.h"
#include "menus/TeamSelectionScene.h"
#include "scenes/game/GameSceneBuilder.h"

namespace {

// A row holds a plain function pointer, so a builder has to be a static function without
// parameters.
struct MenuScene {
    const char* Name;
    void (*Build)();
};

// Every menu scene, by the name navigation uses (its controller's class name).
const MenuScene kScenes[] = {
    {"MainMenuScene", &MainMenuScene::Build},
    {"ModeSelectionScene", &ModeSelectionScene::Build},
    {"LoadingGameScene", &LoadingGameScene::Build},
    {"QuestListScene", &QuestListScene::Build},
    {"QuestLoadGameScene", &QuestLoadGameScene::Build},
    {"TeamSelectionScene", &TeamSelectionScene::Build},
    {"QuestHubScene", &QuestHubScene::Build},
    {"HeroesManagementScene", &HeroesManagementScene::Build},
    {"ShopEquipmentScene", &ShopEquipmentScene::Build},
    {"QuestEndScene", &QuestEndScene::Build},
    {"AchievementsScene", &AchievementsScene::Build},
    {"InfoScene", &InfoScene::Build},
    {"OnlineDownloadQuestsScene", &OnlineDownloadQuestsScene::Build},
    {"OnlineInfoScene", &OnlineInfoScene::Build},
};

} // namespace

void MenuScenes::Register() {
    // Names that are already registered are skipped, which makes repeated calls harmless and keeps
    // a builder registered earlier under the same name.
    for (const MenuScene& scene : kScenes)
        if (!eng::SceneManager::IsRegistered(scene.Name)) eng::SceneManager::Register(scene.Name, scene.Build);
    GameSceneBuilder::Register();
}

bool MenuScenes::IsMenuScene(const std::string& name) {
    // Compares the text exactly, including upper and lower case. The game scene has no row in the
    // table, so being registered is not enough to count as a menu scene.
    return std::any_of(std::begin(kScenes), std::end(kScenes), [&](const MenuScene& s) { return name == s.Name; });
}
