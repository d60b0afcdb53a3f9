/*
 * Builds the creatures that are not played as heroes, from a bare kind, a board position or a map
 * item. The placing constructors first store what is special about this enemy, then run Init, then
 * fill the health and add the spells. Init takes its values from EnemyStatsHelper, which fills
 * only what is still 0, so anything stored beforehand survives. Visibility is kept as a flag and
 * passed on to the figure through a CharacterServices hook.
 */
#include "characters/Enemy.h"

#include "board/LevelHelper.h"
#include "characters/CharacterNames.h"
#include "characters/CharacterServices.h"
#include "characters/EnemyStatsHelper.h"
#include "core/cards/GameCardSpellHelper.h"
#include "core/records/MapItem.h"

namespace {

constexpr float BOSS_VISUAL_SCALE = 0.91f;

bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    // Both ends are inclusive, hence the + 1: for " Bob " first is 1 and last is 3, giving 3
    // characters.
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

} // namespace

Enemy::Enemy(GVConsts::EnemiesTypes enemyType) : EnemyType(enemyType) {
    LevelCharacter::Init();
    InitStats();
}

Enemy::Enemy(GVConsts::EnemiesTypes enemyType, int row, int col, bool isHeroCreature, bool isBoss)
    : EnemyType(enemyType) {
    Row = row;
    Col = col;
    IsHeroCreature = isHeroCreature;
    IsEnemyBoss = isBoss;
    SpriteRotation = static_cast<float>(LevelHelper::GetRandomCharacterRotation());
    Init();
    // Health is filled only after Init, because InitStats supplies the base health and the
    // equipment.
    _currentHealthPoints = GetMaxHealthPoints();
    AddFixedSpells();
}

Enemy::Enemy(const MapItem& assetChar, int row, int col) {
    EnemyType = LevelHelper::GetEnemyTypeByImagePath(assetChar.Item ? assetChar.Item->Name : std::string());
    Row = row;
    Col = col;
    IsEnemyBoss = assetChar.IsSpecial;
    SpriteRotation = static_cast<float>(IsEnemyBoss ? LevelHelper::ConvertCharacterEditorRotation(0)
                                                    : LevelHelper::GetRandomCharacterRotation());
    if (!IsBlank(assetChar.SpecialCharName)) Name = Trimmed(assetChar.SpecialCharName);
    // Only values above 0 are taken over. Gold left at 0 is filled from the kinds table during
    // Init.
    if (assetChar.PrizeGold > 0) GoldPerKill = assetChar.PrizeGold;
    if (assetChar.CustomAttackDice > 0) CustomAttackDice = assetChar.CustomAttackDice;
    if (assetChar.CustomDefenseDice > 0) CustomDefenseDice = assetChar.CustomDefenseDice;
    if (assetChar.PrizeCardId > 0) RewardCardId = assetChar.PrizeCardId;
    Init();
    _currentHealthPoints = GetMaxHealthPoints();
    AddFixedSpells();
}

void Enemy::SetIsVisibleToHeroes(bool value) {
    _isVisibleToHeroes = value;
    UpdateVisibleToHeroes();
}

void Enemy::UpdateVisibleToHeroes() {
    // The hook may be unset; then only the flag changes and no figure is touched.
    if (CharacterServices::ShowFigure) CharacterServices::ShowFigure(*this, _isVisibleToHeroes);
}

void Enemy::Init() {
    LevelCharacter::Init();
    InitStats();
    // The boss scale has to be in place before InitAsset sets up the figure.
    if (IsEnemyBoss) visualScale = BOSS_VISUAL_SCALE;
    InitAsset();
    // Applies the stored flag to the new figure, which matters for a restored enemy whose flag was
    // read before Init.
    UpdateVisibleToHeroes();
}

void Enemy::InitStats() {
    EnemyStatsHelper::InitEnemyStats(*this, EnemyType);
    // The remainder is cut off, never rounded up: 117 becomes 115, while 100 and below stay as
    // they are.
    if (GoldPerKill > 100) GoldPerKill -= GoldPerKill % 5;
    // The old cards are kept until the end of the method so that their ids can be copied to the
    // new ones.
    const auto previous = std::move(Equipments);
    Equipments.clear();
    AddDefaultEquipment(Equipments);
    // The kind's cards are made anew, but keep the identity of those they replace, so a restored enemy saves
    // exactly as it was saved.
    for (auto& card : Equipments)
        for (const auto& old : previous)
            if (old && old->EquipmentType == card->EquipmentType) card->AssignedCardId = old->AssignedCardId;
}

std::string Enemy::GetCharacterName() const { return EnemyStatsHelper::GetEnemyName(EnemyType); }

std::string Enemy::GetImageFileNoPath() const { return CharacterNames::EnemyTemplateName(EnemyType); }

std::shared_ptr<GameCardEquipment> Enemy::GetDefaultAttackWeapon() const {
    return EnemyStatsHelper::GetEnemyWeapon(EnemyType);
}

std::shared_ptr<GameCardEquipment> Enemy::GetDefaultDefenseArmor() const {
    return EnemyStatsHelper::GetEnemyArmor(EnemyType);
}

void Enemy::AddFixedSpells() {
    // An enemy that already has spells, such as one read from a save, keeps them with their
    // current state.
    if (!Spells.empty()) return;
    for (auto& spell : GameCardSpellHelper::GetEnemySpells(EnemyType)) {
        spell->InitForNewGame();
        Spells.push_back(std::move(spell));
    }
}

bool Enemy::IsUsingWand() const {
    return EnemyType == GVConsts::EnemiesTypes::troll_wizard || EnemyType == GVConsts::EnemiesTypes::skeleton_wizard;
}

void Enemy::Fields(JsonVisitor& v) {
    LevelCharacter::Fields(v);
    v("et", EnemyType);
    v("iip", IsInPlay);
    v("evp", EventParticles);
    v("ivh", _isVisibleToHeroes);
    // The same flag goes out under a second key. The getter returns a copy, so this entry offers
    // the visitor no field to write to.
    v.Property("ivhh", [&] { return _isVisibleToHeroes; });
}
