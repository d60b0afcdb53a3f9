#pragma once
#include <memory>
#include <vector>

#include "core/GVConsts.h"
#include "engine/objects/Ref.h"
#include "scenes/BaseUIScene.h"

class CharsListPanel;
class GameScene;
class Hero;
class HeroDetailsEquipmentPanel;
class HeroDetailsSpellsPanel;
class HeroDetailsStatsPanel;
class LevelCharacter;

// The heroes of the quest between dungeons: a hero's numbers, equipment and spells, where the player changes the
// equipment. Leaving saves the game; a save that fails keeps the player here with the error.
class HeroesManagementScene : public BaseUIScene {
public:
    eng::Ref<CharsListPanel> heroesListPanel;
    eng::Ref<HeroDetailsStatsPanel> statsPanel;
    eng::Ref<HeroDetailsEquipmentPanel> equipPanel;
    eng::Ref<HeroDetailsSpellsPanel> spellsPanel;
    GVConsts::HeroesModes mode = GVConsts::HeroesModes::Quest;
    std::vector<std::shared_ptr<Hero>> heroes;

    static void Build();
    // Lays the scene over a game in play, in the `Game` mode, the game scene set aside until Back. Nothing in the
    // game opens it so far.
    static HeroesManagementScene* ShowOverGame(GameScene& game, const std::string& charId = {});

    void RefreshData(LevelCharacter* character);
    // Saves the slot (Quest mode); false, with the error shown, when it could not be written.
    bool SaveData();
    void ButtonBackClicked() override;

protected:
    void Start() override;

private:
    void InitUIWindow();
    bool IsDialogOpen() const;
};
