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

    // Installs the characters' rules where the board and the card texts ask for them, and registers the
    // figure templates; the game calls it once at start-up.
    static void Install();
};
