/*
 * Fills characters by plain member assignment and hands the board one shared setup object to call
 * through. CreateEnemy turns a map cell into an enemy, and InitForNewGame clears what the previous
 * level left on a character. Install replaces the shared object, so a reference obtained from
 * Current should not be kept across an Install.
 */
#include "board/LevelCharacterSetup.h"

#include <algorithm>
#include <cctype>

#include "board/LevelHelper.h"
#include "characters/Enemy.h"
#include "characters/LevelCharacter.h"
#include "core/records/MapItem.h"

namespace {

// The function-local static is built on first use, so a default exists even when nothing was
// installed.
std::shared_ptr<LevelCharacterSetup>& Installed() {
    static std::shared_ptr<LevelCharacterSetup> setup = std::make_shared<LevelCharacterSetup>();
    return setup;
}

bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

// The saved flag of an enemy's visibility, reached through the record's own member list position.
struct EnemyVisibility : Enemy {
    // The member pointer is formed through the derived struct, which gives access to the member,
    // and then applied to a plain Enemy without a cast.
    static void Set(Enemy& enemy, bool visible) { enemy.*(&EnemyVisibility::_isVisibleToHeroes) = visible; }
};

} // namespace

LevelCharacterSetup& LevelCharacterSetup::Current() { return *Installed(); }

void LevelCharacterSetup::Install(std::shared_ptr<LevelCharacterSetup> setup) {
    // Null brings back a fresh default, so Current has an object to dereference.
    Installed() = setup ? std::move(setup) : std::make_shared<LevelCharacterSetup>();
}

std::shared_ptr<Enemy> LevelCharacterSetup::CreateEnemy(const MapItem& assetChar, int row, int col) {
    auto enemy = std::make_shared<Enemy>();
    enemy->EnemyType = LevelHelper::GetEnemyTypeByImagePath(assetChar.Item ? assetChar.Item->Name : std::string());
    enemy->Row = row;
    enemy->Col = col;
    enemy->IsEnemyBoss = assetChar.IsSpecial;
    // A boss gets the fixed value 180 and uses no random draw; other enemies consume one.
    enemy->SpriteRotation = static_cast<float>(enemy->IsEnemyBoss ? LevelHelper::ConvertCharacterEditorRotation(0)
                                                                  : LevelHelper::GetRandomCharacterRotation());
    // From here on, blank or non-positive cell values leave the enemy's own defaults in place.
    if (!IsBlank(assetChar.SpecialCharName)) enemy->Name = assetChar.SpecialCharName;
    if (assetChar.PrizeGold > 0) enemy->GoldPerKill = assetChar.PrizeGold;
    if (assetChar.CustomAttackDice > 0) enemy->CustomAttackDice = assetChar.CustomAttackDice;
    if (assetChar.CustomDefenseDice > 0) enemy->CustomDefenseDice = assetChar.CustomDefenseDice;
    if (assetChar.PrizeCardId > 0) enemy->RewardCardId = assetChar.PrizeCardId;
    enemy->Init();
    return enemy;
}

void LevelCharacterSetup::InitForNewGame(LevelCharacter& character, bool) {
    // Statuses other than Moving carry over into the new level.
    if (character.Status == GVConsts::CharStatuses::Moving) character.Status = GVConsts::CharStatuses::Normal;
    character.SpriteRotation = 0;
    character.IsRemovedFromLevel = false;
}

void LevelCharacterSetup::InitAsset(LevelCharacter&) {}

void LevelCharacterSetup::Init(LevelCharacter& character) { character.Init(); }

void LevelCharacterSetup::SetVisibleToHeroes(Enemy& enemy, bool visible) { EnemyVisibility::Set(enemy, visible); }
