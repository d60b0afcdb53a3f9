/*
 * Forwards the board's character set-up calls to the characters themselves and connects
 * lower-level rule hooks to the level rules and the game context. InstallRules fills only the
 * hooks; Install does that first, then hands a CharacterSetup to the board and registers the
 * figures.
 */
#include "context/CharacterSetup.h"

#include "board/LevelHelper.h"
#include "characters/CardsHelper.h"
#include "characters/CharacterModels.h"
#include "characters/CharacterServices.h"
#include "characters/Enemy.h"
#include "characters/EnemyStatsHelper.h"
#include "core/cards/CardRules.h"
#include "context/DungeonStatus.h"
#include "context/GVContext.h"
#include "context/QuestStatus.h"
#include "context/SaveSlotStatus.h"

std::shared_ptr<Enemy> CharacterSetup::CreateEnemy(const MapItem& assetChar, int row, int col) {
    return std::make_shared<Enemy>(assetChar, row, col);
}

void CharacterSetup::InitForNewGame(LevelCharacter& character, bool isStatsRestored) {
    character.InitForNewGame(isStatsRestored);
}

void CharacterSetup::InitAsset(LevelCharacter& character) { character.InitAsset(); }

void CharacterSetup::Init(LevelCharacter& character) { character.Init(); }

void CharacterSetup::SetVisibleToHeroes(Enemy& enemy, bool visible) { enemy.SetIsVisibleToHeroes(visible); }

void CharacterSetup::InstallRules() {
    EnemyStatsHelper::InstallCardRules();
    CardRules::RandomSpawnEnemyType = &LevelHelper::GetRandomSpawnEnemyType;
    CharacterServices::IsHardcoreMode = &GVContext::IsHardcoreMode;
    // Looks the slot up at each call, so it follows a change of slot or dungeon. Game mode gives
    // the dungeon's own party, other modes the quest's. The pointer leads into the current status:
    // do not keep it after that status is replaced.
    CardsHelper::HeroesOfMode = [](GVConsts::HeroesModes mode) -> const CardsHelper::Heroes* {
        const auto& slot = GVContext::Slot;
        if (!slot || !slot->QuestStatus) return nullptr;
        if (mode != GVConsts::HeroesModes::Game) return &slot->QuestStatus->Heroes;
        const auto& dungeon = slot->QuestStatus->PlayingDungeonStatus;
        return dungeon ? &dungeon->Heroes : nullptr;
    };
}

void CharacterSetup::Install() {
    InstallRules();
    LevelCharacterSetup::Install(std::make_shared<CharacterSetup>());
    CharacterModels::Register();
}
