#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/GVConsts.h"
#include "core/cards/GameCard.h"
#include "core/cards/GameCardSpellEffect.h"

// A spell or a class ability. Saved as its type and its remaining casts; everything else comes from the spell
// table.
class GameCardSpell : public GameCard {
public:
    enum class SpellTargets { Self, Ally, Enemy, Passive, Traps, Evoked };
    enum class SpellAreas { Single, Range, Melee };
    enum class SpellLengths { Immediate, Passive, Turns, UntilHurt, UntilEnemyVisible };

    GVConsts::SpellCardTypes SpellType = GVConsts::SpellCardTypes::Fire1;
    int CurrentCastCount = 0;  // remaining casts; reset to CastMaxCount for a new game
    std::string CharAnimation;               // caster animation
    std::vector<std::string> TargetEffects;  // particles played on each target square
    std::string ProjectileParticle;          // flown to each target
    int CastMaxCount = 0;
    float SfxDelay = 0;  // seconds before SfxPostName plays
    std::string SfxPreName;
    std::string SfxPostName;
    SpellTargets Target = SpellTargets::Self;
    SpellAreas Area = SpellAreas::Single;
    SpellLengths Length = SpellLengths::Immediate;
    int AreaSize = 0;     // reach in squares
    int LengthTurns = 0;  // turns a lasting spell stays on its target
    bool IsRemoveAtEndTurn = false;
    GameCardSpellEffect Effect;
    bool IsEquipped = false;
    bool IsEquippable = false;
    int AIChancePct = 0;  // chance that the enemy AI picks it (enemy spells)

    // An uninitialised card (for reading a saved one); call Init() afterwards.
    GameCardSpell() = default;
    // A card of the type, initialised from the table.
    explicit GameCardSpell(GVConsts::SpellCardTypes spellType, std::string assignedCardId = {});

    // Re-applies the table row, then the name and description in the current language.
    void Init();
    void InitStatsAndEffect();
    void InitForNewGame() { CurrentCastCount = CastMaxCount; }

    std::string GetCardName() const;
    // The description with the spell's values filled in.
    std::string GetCardDescription() const;
    // The values of the description's {0}, {1}...; nothing for a spell whose text has none.
    std::optional<std::vector<std::string>> GetCardDescParams() const;
    std::string GetImageFileNameNoPath() const override;
    // 75 % of the price, down to a multiple of 5 (every spell costs 0).
    int GetSellCost() const;

    // Two copies of one spell are equal.
    bool Equals(const GameCard& other) const override;
    bool IsPassiveAbility() const { return Target == SpellTargets::Passive; }
    bool IsCastableInGame() const { return Target != SpellTargets::Passive; }
    bool IsSelfCastedOnly() const;

    void Fields(JsonVisitor& v) override;

    // The language keys of a type's name and description.
    static std::string NameKey(GVConsts::SpellCardTypes spellType);
    static std::string DescriptionKey(GVConsts::SpellCardTypes spellType);
};

inline const bool kGameCardSpellType = RecordTypes::Register<GameCardSpell>("GameCardSpell");

template <> struct EnumNames<GameCardSpell::SpellTargets> {
    static constexpr std::array<std::string_view, 6> Names{"Self", "Ally", "Enemy", "Passive", "Traps", "Evoked"};
};
template <> struct EnumNames<GameCardSpell::SpellAreas> {
    static constexpr std::array<std::string_view, 3> Names{"Single", "Range", "Melee"};
};
template <> struct EnumNames<GameCardSpell::SpellLengths> {
    static constexpr std::array<std::string_view, 5> Names{"Immediate", "Passive", "Turns", "UntilHurt",
                                                           "UntilEnemyVisible"};
};
