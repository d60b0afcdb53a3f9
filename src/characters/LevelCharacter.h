#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/GVConsts.h"
#include "core/cards/GameCardEquipment.h"
#include "core/cards/GameCardItem.h"
#include "core/cards/GameCardSpell.h"
#include "core/cards/GameCardSpellEffect.h"
#include "core/storage/JsonVisitor.h"
#include "engine/events/Event.h"

// A figure on the dungeon board, hero or enemy: at once its saved record (written into save slots and level
// states under short keys) and the rules that turn its base values, equipment, effects, abilities and form into
// the numbers of play.
class LevelCharacter : public PolymorphicRecord {
public:
    using EquipmentList = std::vector<std::shared_ptr<GameCardEquipment>>;
    using SpellList = std::vector<std::shared_ptr<GameCardSpell>>;
    using ItemList = std::vector<std::shared_ptr<GameCardItem>>;

    static constexpr float HIGHLIGHT_SCALE = 1.1f;
    static constexpr int ZORDER_HIGHLIGHT = 1, ZORDER_BASE = 5, ZORDER_HPBAR = 6, ZORDER_SPRITE = 8,
                         ZORDER_ACTIONS = 10, ZORDER_EFFECTS = 15, ZORDER_TEXTS = 16;
    static constexpr float DEFAULT_VISUAL_SCALE = 0.88f;

    LevelCharacter();
    ~LevelCharacter() override = default;

    // Raised when a walk along a path ends.
    eng::Event<LevelCharacter&> MovementCompleted;
    // Raised on entering a new square (character, previous row, previous column, keep walking); a handler sets
    // keep walking to false to stop the character on the square it has just entered.
    eng::Event<LevelCharacter&, int, int, bool&> LocationChanged;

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

    // --- state (the setters of actions, steps and completed movement refresh the action icons)
    int CurrentHealthPoints() const { return _currentHealthPoints; }
    void SetCurrentHealthPoints(int value) { _currentHealthPoints = value; }
    int CurrentAttackOrSearchActions() const { return _currentAttackOrSearchActions; }
    void SetCurrentAttackOrSearchActions(int value);
    int CurrentMovementSteps() const { return _currentMovementSteps; }
    void SetCurrentMovementSteps(int value);
    bool HasCompletedMovement() const { return _hasCompletedMovement; }
    void SetHasCompletedMovement(bool value);
    bool IsMonster() const { return !IsHero && !IsHeroCreature; }
    // On the board and able to act: a party member taken off the level for want of a square is out of play
    // everywhere (level end checks, turn order, lists, figures), though its status stays as it was.
    bool IsPlaying() const {
        return !IsRemovedFromLevel &&
               (Status == GVConsts::CharStatuses::Normal || Status == GVConsts::CharStatuses::Moving);
    }
    bool IsSelected() const { return _isSelected; }
    // A change updates the selection marker.
    void SetIsSelected(bool value);

    // --- life cycle
    // Fills an empty name and description, creates missing lists and initialises every card from the card
    // tables (the tables, not the stored values, decide the rules); then restores the saved effect counters and
    // brings a stored facing back to one of the four the rules know.
    virtual void Init();
    // Builds the figure in the scene, for a playing character only.
    virtual void InitAsset();
    virtual void InitEquipmentVisual() {}
    // Before the record is stored: health 0, turn state cleared, effects and default equipment removed.
    virtual void PrepareForSave(bool isQuestCompleted);
    // At the start of a quest level: back to play with full health (when restored or at 0), fixed spells anew.
    virtual void InitForNewGame(bool isStatsRestored);

    virtual std::string GetCharacterName() const = 0;
    virtual std::string GetCharacterDescription() const = 0;
    virtual std::string GetIconFile() const = 0;
    virtual std::string GetIconFileNoPath() const = 0;
    virtual std::string GetImageFile() const = 0;
    virtual std::string GetImageFileNoPath() const = 0;
    virtual std::shared_ptr<GameCardEquipment> GetDefaultAttackWeapon() const = 0;
    virtual std::shared_ptr<GameCardEquipment> GetDefaultDefenseArmor() const = 0;
    virtual void AddFixedSpells() = 0;
    virtual std::string GetPrefab() const = 0;
    virtual bool IsUsingWand() const = 0;

    // Appends the default weapon and armour where the list has no card of those categories.
    void AddDefaultEquipment(EquipmentList& equips) const;
    // Takes every hero-default card off.
    void RemoveDefaultEquipment();

    // --- simple queries
    float GetCurrentRotation() const { return SpriteRotation; }
    // The nearest of the facings 0, 90, -90 and 180 (270 is -90).
    static float NormalisedRotation(float degrees);
    int GetVisibilityRange() const { return GVConsts::CHARS_VISIBILITY_RANGE; }
    bool IsClonedChar(int row, int col) const { return row != Row || col != Col; }
    bool HasAttackOrSearchActions() const { return _currentAttackOrSearchActions > 0; }
    bool IsMovementAllowed() const { return !_hasCompletedMovement && _currentMovementSteps > 0; }

    // --- dice counts and chances (change nothing); short forms count in game
    int GetCurrentAttackDices() const;
    int GetCurrentAttackDices(GVConsts::AttackTypes attackType) const;
    int GetCurrentAttackDices(const LevelCharacter* targetChar, GVConsts::AttackTypes attackType) const;
    int GetCurrentAttackDices(const LevelCharacter* targetChar, bool isInGame, GVConsts::AttackTypes attackType) const;
    int GetCurrentDefenseDices(GVConsts::AttackTypes attackType) const;
    int GetCurrentDefenseDices(const LevelCharacter* attackerChar, GVConsts::AttackTypes attackType) const;
    int GetCurrentDefenseDices(const LevelCharacter* attackerChar, bool isInGame,
                               GVConsts::AttackTypes attackType) const;
    // This character stands behind the target (it looks the way the target faces).
    bool IsBackStabbing(const LevelCharacter* targetChar) const;
    // At least 1.
    int GetMaxMovementPoints() const;
    int GetCurrentDisarmTrapDiceCount() const;
    float GetDisarmTrapsGoldFactor() const;
    int GetCurrentMaxItemsCount() const;
    bool HasSpaceForMoreItems() const;
    int GetCurrentAttackRange() const;
    std::string GetCurrentProjectile() const;
    std::string GetWeaponSfx(bool hasProjectile) const;
    std::string GetHurtSfx() const;
    std::string GetDeathSfx() const;
    // The first worn card of the category; the default weapon or armour when none is worn.
    std::shared_ptr<GameCardEquipment> GetCurrentEquipmentByCategory(GVConsts::EquipCategories category) const;
    float GetCurrentLuckFactor() const;
    float GetAttackStunPct() const;
    int GetDodgePct() const;
    int GetCriticalPct() const;
    int GetMissPct() const;
    int GetDamageToNearPct() const;
    int GetIncreaseEvokedHP() const;
    float GetCurrentGoldFactor() const;
    bool CanPassOverEnemies() const;
    // Only meaningful while CanPassOverEnemies().
    int GetPassOverEnemiesDamage() const;
    bool CanPassWalls() const { return false; }
    bool CanPassOverTraps() const;
    bool HasDoubleDamage() const;
    bool IsImmuneToMagic() const;
    bool IsAttackDiagonalAllowed() const;
    bool IsAttackRangedAllowed() const;
    // A new list: the castable spells first, then (when asked) the passive abilities; only the return to normal
    // form while transformed.
    SpellList GetCastableSpells(bool includePassive) const;
    bool HasCastableSpells(bool includePassive) const { return !GetCastableSpells(includePassive).empty(); }
    ItemList GetUsableItems() const { return Items; }
    bool HasUsableItems() const { return !Items.empty(); }
    // The item with exactly that key, else the last universal key (negative KeyType), else null.
    std::shared_ptr<GameCardItem> GetItemByRequiredKey(int requiredKeyType) const;

    // --- health
    // No minimum applies.
    int GetMaxHealthPoints() const;
    // Current health in percent of the maximum; 0 when the maximum is 0 or less.
    float GetCurrentHealthPct() const;

    // The passive abilities among the spells.
    SpellList GetPassiveAbilities() const;

    void Fields(JsonVisitor& v) override;
    // Bounds a character read from a save as level data is bounded, before Init: dice at most 12 and gold at most
    // 1,000,000 (clamped; true when any was). Throws RecordError for a counter no game reaches (health, actions,
    // turns), which would overflow the rules' arithmetic. The position is left to the board.
    bool BoundSavedNumbers();

    friend bool operator==(const LevelCharacter& a, const LevelCharacter& b) { return a.CharId == b.CharId; }

protected:
    int _currentHealthPoints = 0;
    int _currentAttackOrSearchActions = 0;  // attack, cast or search actions left this turn
    int _currentMovementSteps = 0;          // squares left to walk this turn
    bool _hasCompletedMovement = false;
    bool _isSelected = false;  // not saved

    void RefreshActions();
    // Kinds that may always attack diagonally, whatever they wear.
    virtual bool HasNaturalDiagonalAttack() const { return false; }

private:
    // Counters of the active spell effects, one per entry of SpellEffects, kept apart from the cards because
    // re-applying the card table resets them: turns left, guards left and a kill bonus turned into a one-turn
    // attack bonus.
    std::vector<int> savedTurnsLeft_, savedDefendsLeft_, savedKillBonus_;

    void StoreEffectCounters();
    void RestoreEffectCounters();
    EquipmentList EquipmentWithDefaults() const;
    // The in-game terms and the final minimum shared by the attack and defence counts.
    int CountDice(const LevelCharacter* targetChar, bool isInGame, GVConsts::AttackTypes attackType,
                  bool isAttack) const;
};

// The rules values of a spell kept with a transformed character, members under their own names.
void RecordFields(JsonVisitor& v, GameCardSpellEffect& effect);
