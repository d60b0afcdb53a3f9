#pragma once
#include "board/LevelCharacterSetup.h"

// The characters' full behaviour behind the board's set-up interface: enemies with their kind's statistics,
// spells and figure, the new-game and restore preparations, figures and visibility.
class CharacterSetup : public LevelCharacterSetup {
public:
    std::shared_ptr<Enemy> CreateEnemy(const MapItem& assetChar, int row, int col) override;
    void InitForNewGame(LevelCharacter& character, bool isStatsRestored) override;
    void InitAsset(LevelCharacter& character) override;
    void Init(LevelCharacter& character) override;
    void SetVisibleToHeroes(Enemy& enemy, bool visible) override;

    // Installs the rules the cards, the card lists and the characters ask of the level rules, the enemy statistics
    // and the game context; the game context calls it at start-up.
    static void InstallRules();
    // The rules, this set-up behind the board, and the figure templates; the game scene calls it when it starts.
    static void Install();
};
