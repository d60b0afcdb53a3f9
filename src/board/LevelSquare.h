#pragma once
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "board/LevelItem.h"
#include "board/LevelRect.h"
#include "board/LevelTile.h"
#include "core/EnumNames.h"
#include "engine/objects/Ref.h"

class LevelCharacter;
class LevelSquareVisual;

namespace eng {
class GameObject;
}

// A cell of the board's doubled grid: even row and even column is a square a character can stand on, anything else
// a separator between squares.
enum class SquareTypes { Normal = 0, Separator = 1 };

// What a square shows: the highlight of a possible action. The enemies' statuses show nothing.
enum class HighlightStatuses {
    None, Movement, EnemyMovement, Search, SearchFull, Disarm, Attack, RangeAttack, WandAttack, Spell,
    EnemyRangedAttack, EnemyWandAttack, EnemySpell, Speak, Lock, Key, ItemPass
};

template <>
struct EnumNames<SquareTypes> {
    static constexpr std::array<std::string_view, 2> Names{"Normal", "Separator"};
};

template <>
struct EnumNames<HighlightStatuses> {
    static constexpr std::array<std::string_view, 17> Names{
        "None", "Movement", "EnemyMovement", "Search", "SearchFull", "Disarm", "Attack", "RangeAttack",
        "WandAttack", "Spell", "EnemyRangedAttack", "EnemyWandAttack", "EnemySpell", "Speak", "Lock", "Key",
        "ItemPass"};
};

// A board step {row, col}.
using BoardCell = std::array<int, 2>;

class LevelSquare {
public:
    SquareTypes SquareType = SquareTypes::Normal;
    std::optional<LevelRect> Location;  // world rectangle of a Normal square; none for separators
    int Row = 0;
    int Col = 0;
    std::shared_ptr<LevelTile> Tile;
    std::shared_ptr<LevelItem> Item;
    std::shared_ptr<LevelCharacter> Character;  // who stands here
    // The walk to this square from movement highlighting, kept as a link to the square it came from: the walk is
    // HighlightSteps squares long (none when 0); Level::HighlightPath reads it whole. A flood reaching a thousand
    // squares no longer copies a path into each.
    int HighlightSteps = 0;
    BoardCell HighlightFrom{};
    int MoveDistance = 0;
    int VisibleDistance = 0;
    bool IsVisibleToHeroes = false;
    int HighlightKeyType = 0;
    // Listed by the board among the squares whose highlight marks a clear has to reset (Level::NoteHighlighted).
    bool IsNotedHighlighted = false;
    eng::Ref<LevelSquareVisual> Visual;

    LevelSquare() = default;
    LevelSquare(SquareTypes squareType, int row, int col);
    ~LevelSquare();
    LevelSquare(const LevelSquare&) = delete;  // the scene object points back at exactly one square
    LevelSquare& operator=(const LevelSquare&) = delete;

    // Sets the location and builds the square's scene object (Normal squares), then its tile's and item's.
    void Init();

    HighlightStatuses HighlightStatus() const { return _highlightStatus; }
    // A new status replaces the highlight object; setting the current one does nothing.
    void SetHighlightStatus(HighlightStatuses status);
    void UpdateHighlightStatus();
    // The material a status shows and how high above the floor; nothing for the statuses that show none.
    static const char* GetHighlightMaterialName(HighlightStatuses status, bool isExit);
    static float GetHighlightRaise(HighlightStatuses status, bool isExit);

    void CreateEffectSearch();
    void CreateEffectSpellTarget();
    void DestroyCurrentGlow() {}
    void ApplyGlow(const std::array<float, 4>&) {}

    eng::GameObject* CurrentHighlight() const;

    template <class V>
    void Fields(V& v) {
        v("st", SquareType);
        v.NotSaved("HighlightStatus", _highlightStatus);
        v("l", Location);
        v("r", Row);
        v("c", Col);
        v("TL", Tile);
        v("IT", Item);
        v.NotSaved("Character", Character);
        v.NotSaved("HighlightFrom", HighlightFrom);
        v.NotSaved("MoveDistance", MoveDistance);
        v.NotSaved("VisibleDistance", VisibleDistance);
        v("ivh", IsVisibleToHeroes);
        v.NotSaved("HighlightKeyType", HighlightKeyType);
        v.NotSaved("IsNotedHighlighted", IsNotedHighlighted);
        v.NotSaved("Visual", Visual);
        v.NotSaved("CurrentHighlight", currentHighlight);
    }

private:
    void CreateEffect(const char* particleName, const char* errorPrefix);

    HighlightStatuses _highlightStatus = HighlightStatuses::None;
    eng::Ref<eng::GameObject> currentHighlight;
};

// The board: rows of squares, indexed [row][col]. Rows may differ in length; a saved board has null squares.
using LevelSquares = std::vector<std::vector<std::shared_ptr<LevelSquare>>>;
