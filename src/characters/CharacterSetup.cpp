/*
 * Passes the board's set-up calls on to the characters' own methods, and at start-up puts this
 * implementation and the card rules in place.
 */
#include "characters/CharacterSetup.h"

#include "characters/CharacterModels.h"
#include "characters/Enemy.h"
#include "characters/EnemyStatsHelper.h"

std::shared_ptr<Enemy> CharacterSetup::CreateEnemy(const MapItem& assetChar, int row, int col) {
    return std::make_shared<Enemy>(assetChar, row, col);
}

void CharacterSetup::InitForNewGame(LevelCharacter& character, bool isStatsRestored) {
    character.InitForNewGame(isStatsRestored);
}

void CharacterSetup::InitAsset(LevelCharacter& character) { character.InitAsset(); }

void CharacterSetup::Init(LevelCharacter& character) { character.Init(); }

void CharacterSetup::SetVisibleToHeroes(Enemy& enemy, bool visible) { enemy.SetIsVisibleToHeroes(visible); }

void CharacterSetup::Install() {
    LevelCharacterSetup::Install(std::make_shared<CharacterSetup>());
    EnemyStatsHelper::InstallCardRules();
    // A repeated call costs nothing here, as Register returns at once when the templates exist.
    CharacterModels::Register();
}
