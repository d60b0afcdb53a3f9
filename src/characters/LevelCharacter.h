#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/GVConsts.h"
#include "core/GameCardEquipment.h"
#include "core/GameCardItem.h"
#include "core/GameCardSpell.h"
#include "core/GameCardSpellEffect.h"
#include "core/JsonVisitor.h"

// A figure on the dungeon board, hero or enemy: here its saved record, the members written into save slots and
// level states under their short keys.
class LevelCharacter : public PolymorphicRecord {
public:
    LevelCharacter();

    GVConsts::CharStatuses Status = GVConsts::CharStatuses::Normal;
    std::string CharId;  // a new unique id
    bool IsHero = false;
    bool IsHeroCreature = false;  // fights on the heroes' side (evoked or spawned by a hero)
    std::string EvokerCharId;     // the hero that evoked this creature
    int EvocationTurns = 0;       // turns left for an evoked creature; 0: no limit
    float SpriteRotation = 0;     // facing, degrees about the vertical axis
    bool IsEnemyBoss = false;
    std::string Name;
    std::string Description;      // not saved
    int CustomAttackDice = 0;     // from the level data; 0: none
    int CustomDefenseDice = 0;
    int RewardCardId = 0;         // card dropped when killed; 0: none
    std::string SfxDeathName, SfxHurtName, SfxSteps;  // not saved
    int GoldPerKill = 0;
    int BaseHealthPoints = 0;
    int BaseMovePoints = 0;
    int FreeSpellCategories = 0;  // not saved
    bool HasFixedSpellCategory = false;  // not saved
    GVConsts::SpellCategories FixedSpellCategory = GVConsts::SpellCategories::fire;  // not saved
    int BaseDisarmTrapsDiceCount = 0;  // not saved
    int BaseMaxItemsCount = 0;         // not saved
    int Row = 0;
    int Col = 0;
    bool IsRemovedFromLevel = false;
    bool HasMoved = false;
    bool IsSkippingNextTurn = false;  // stunned
    std::vector<GVConsts::SpellCategories> SpellsCategories;
    std::vector<std::shared_ptr<GameCardItem>> Items;
    std::vector<std::shared_ptr<GameCardSpell>> Spells;  // passive abilities included
    std::vector<std::shared_ptr<GameCardEquipment>> Equipments;  // worn, kept sorted
    std::vector<std::shared_ptr<GameCardItem>> ItemEffects;      // items whose effect is active
    std::vector<std::shared_ptr<GameCardSpell>> SpellEffects;    // spells whose effect is active
    bool IsTransformed = false;
    GVConsts::EnemiesTypes TransformationCreature = GVConsts::EnemiesTypes::goblin_warrior;
    std::shared_ptr<GameCardSpellEffect> TransformationEffect;
    int TransformationTurns = 0;  // 0: no limit
    std::vector<std::array<int, 2>> movingPath;  // squares still to walk; not saved
    bool HasBeenPassedOver = false;              // not saved
    float visualScale = 0;                       // not saved; 0: the default 0.88

    int CurrentHealthPoints() const { return _currentHealthPoints; }
    void SetCurrentHealthPoints(int value) { _currentHealthPoints = value; }
    int CurrentAttackOrSearchActions() const { return _currentAttackOrSearchActions; }
    void SetCurrentAttackOrSearchActions(int value) { _currentAttackOrSearchActions = value; }
    int CurrentMovementSteps() const { return _currentMovementSteps; }
    void SetCurrentMovementSteps(int value) { _currentMovementSteps = value; }
    bool HasCompletedMovement() const { return _hasCompletedMovement; }
    void SetHasCompletedMovement(bool value) { _hasCompletedMovement = value; }
    bool IsMonster() const { return !IsHero && !IsHeroCreature; }
    bool IsPlaying() const {
        return Status == GVConsts::CharStatuses::Normal || Status == GVConsts::CharStatuses::Moving;
    }
    bool IsSelected() const { return _isSelected; }

    // Repairs a record after loading: every card is initialised from the card tables, so the tables and not the
    // stored values decide the rules.
    virtual void Init();

    void Fields(JsonVisitor& v) override;

    friend bool operator==(const LevelCharacter& a, const LevelCharacter& b) { return a.CharId == b.CharId; }

protected:
    int _currentHealthPoints = 0;
    int _currentAttackOrSearchActions = 0;  // attack, cast or search actions left this turn
    int _currentMovementSteps = 0;          // squares left to walk this turn
    bool _hasCompletedMovement = false;
    bool _isSelected = false;  // not saved
};

// The rules values of a spell kept with a transformed character, members under their own names.
void RecordFields(JsonVisitor& v, GameCardSpellEffect& effect);
