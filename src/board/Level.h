#pragma once
#include <glm/vec2.hpp>

#include <memory>
#include <optional>
#include <vector>

#include "board/LevelSquare.h"
#include "board/LevelState.h"
#include "engine/events/Event.h"
#include "engine/objects/Component.h"

class EditorLevelInfo;
class EditorQuestInfo;
class Enemy;
class LevelCharacter;
class MapItem;

// What the board highlights now.
enum class LevelHighlightStatuses { None = 0, Actions = 1, Spells = 2, Items = 3 };

// The board of the dungeon level in play: a ragged array of squares built from level data or from a saved state.
// Map cell (r, c) is board square (r + 4, c + 4): two tiles of margin on every side, tiles and separators
// alternating. Every square is read through GetSquare, which checks the row it reads.
class Level : public eng::Component {
public:
    static constexpr int MARGIN_TILES_COUNT = 2;
    static constexpr int MARGIN_SQUARES = 2 * MARGIN_TILES_COUNT;
    static constexpr float CPU_THINK_TIME = 0.35f;

    // The live board, or null.
    static Level* Instance();

    bool isInputDirty = false;  // a gesture or a camera button fed the camera this frame
    void SetInputDirty() { isInputDirty = true; }
    LevelHighlightStatuses HighlightStatus = LevelHighlightStatuses::None;
    LevelSquares Squares;
    std::vector<std::shared_ptr<Enemy>> HeroCreatures;
    std::vector<std::shared_ptr<Enemy>> Enemies;  // every enemy of the level, discovered or not, alive or dead
    int TurnsLimit = 0;
    int CurrentTurn = 0;
    // Bags dropped on the board since it was built: the only items that appear during play.
    int ItemsDropped = 0;
    bool IsBossInPlay = false;
    bool IsBossRequiredToExitAndAlive = false;
    bool IsItemRequiredToExitAndToBeSearched = false;
    std::vector<std::shared_ptr<LevelCharacter>> Heroes;  // the party, then the hero creatures
    std::vector<std::shared_ptr<Enemy>> PlayingEnemies;   // discovered and alive
    std::shared_ptr<Enemy> CurrentEnemy;
    int raycastLayerMask = 0;

    // Raised when the heroes first see an enemy (a boss raises BossDiscovered instead).
    eng::Event<Enemy&> EnemyDiscovered;
    eng::Event<Enemy&> BossDiscovered;

    // --- squares
    // The square at (row, col); null outside the board (any row length) or where the saved form has none.
    LevelSquare* GetSquare(int row, int col) const {
        if (row < 0 || col < 0 || row >= static_cast<int>(Squares.size())) return nullptr;
        const auto& cells = Squares[static_cast<std::size_t>(row)];
        return col < static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(col)].get() : nullptr;
    }
    bool IsInside(int row, int col) const { return GetSquare(row, col) != nullptr; }
    // Lists the square among those whose highlight marks (status, MoveDistance, HighlightPath, key type) may differ
    // from a cleared square's, so clearing the highlights visits these instead of the whole board. Whatever writes
    // a mark notes the square (setting a status notes it with the live board by itself).
    void NoteHighlighted(LevelSquare& square) {
        if (square.IsNotedHighlighted) return;
        square.IsNotedHighlighted = true;
        highlightedCells.push_back({square.Row, square.Col});
    }
    // The listed positions, emptied; each listed square still on the board is unlisted.
    std::vector<BoardCell> TakeHighlighted();
    // The walk to the square found by movement highlighting, its first step first and the square itself last;
    // empty when it has none.
    std::vector<BoardCell> HighlightPath(const LevelSquare& square) const;
    // No tile, or an empty tile.
    bool IsSquareEmpty(int row, int col) const;
    // What stands at (row, col); null outside the board.
    // The square at (row, col), as GetSquare; null outside the board.
    LevelSquare* GetSquareAtLocation(int row, int col) const { return GetSquare(row, col); }
    LevelItem* GetItemAtSquare(int row, int col) const;
    LevelCharacter* GetCharAtSquare(int row, int col) const;
    // Occupant tests; false outside the board and on a square no one holds.
    bool IsMonster(int row, int col) const;
    bool IsHeroOrHeroCreature(int row, int col) const;
    // The occupant's own square is elsewhere: it covers this one only as part of a larger figure.
    bool IsClonedChar(int row, int col) const;
    // The character stands on a room tile.
    bool IsCharacterInRoom(const LevelCharacter& character) const;

    // --- set-up
    // Builds the board for a new game from the level data and the party (in slot order). Throws when the map is
    // empty. Generated quests get their map from the dungeon generator first.
    void InitNewGame(const EditorQuestInfo* quest, EditorLevelInfo& levelInfo,
                     const std::vector<std::shared_ptr<LevelCharacter>>& party);
    // Sets the tile-set switches of the game context.
    void LoadLevelInfos();
    void CreateEmptyTile(int row, int col, bool isBorder);
    void CreateEmptySeparator(int row, int col);
    // Spreads tiles and items larger than one square over the squares they cover.
    void FinalizeSquares();
    // Parents the scene objects under the board, then sets the camera bounds.
    void PrepareLayer();
    // FinalizeSquares and PrepareLayer in the order the tile set asks: cloned tiles are spread first.
    void FinishBoard();
    void InitCameraBounds();
    void CheckInitialVisibility();
    // Derives the two exit conditions from the board and closes the exits while either holds.
    void CheckWinningConditions();
    void SetExitDisabled(bool disabled);

    // --- saved state
    // A state referencing the board's own objects (apply PrepareForSave first).
    LevelState GetSaveStatus() const;
    // The saved form of the board without touching the live board: squares are copied and stripped, pieces and
    // characters shared.
    LevelState CreateSaveSnapshot() const;
    void LoadFromSavedStatus(const LevelState& state);
    // Rebuilds a board restored by LoadFromSavedStatus, with the party (in slot order).
    void InitSavedGame(const std::vector<std::shared_ptr<LevelCharacter>>& party);
    void RestoreSquares();
    void RestoreHeroes();
    void RestoreEnemies();
    // Places each character in play whose saved square is outside the board or taken (damaged data) on the free
    // square nearest the first party member; with none free it is taken off the level.
    void PlaceStrayCharacters();
    // Strips the board in place to its saved form; the live game cannot go on afterwards.
    void PrepareForSave();

    // --- visibility
    void CheckHeroesVisibility(LevelCharacter& hero);
    std::vector<BoardCell> GetCharVisibleSquares(const LevelCharacter& character) const;
    void CheckPathVisibility(std::vector<BoardCell>& visibleSquares, int row, int col, int rowIncr, int colIncr) const;
    void CheckPathVisibility(std::vector<BoardCell>& visibleSquares, int row, int col, int rowIncr, int colIncr,
                             int visibleRange) const;
    // Reveals one square to the party; false only outside the board.
    bool SetVisibleToHeroes(LevelCharacter* hero, int row, int col);
    // Reveals a secret door or a trap (searching); a found trap is counted for the achievements, and a monster
    // standing on it springs it through the game scene.
    void SetSecretsVisibleToHeroes(int row, int col);
    bool IsSquareAllowedVisible(int row, int col) const;
    int GetRaycastLayerMask();


    // The camera's top-down bounds of this board, also written into the camera rig's top-down mode.
    glm::vec2 CameraMapSize{0.0f};
    glm::vec2 CameraMapCenter{0.0f};

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<BoardCell> highlightedCells;
    // Puts the character on its own square (Row, Col) when that square exists and is free.
    void PlaceCharacter(const std::shared_ptr<LevelCharacter>& character);
    bool StandsOnItsSquare(const LevelCharacter& character) const;
    void PlaceFromMap(const MapItem& cell, int row, int col, std::vector<bool>& placed);
    void FillMissingSquares(std::size_t mapFirstRowLength);
    void PlaceUnplacedHeroes(const std::vector<bool>& placed);
    // The nearest square by steps from `from` with a tile, no item and no character.
    std::optional<BoardCell> NearestFreeSquare(BoardCell from) const;
    void SpreadPieces(bool pieceIsTile);
    // Sight stops here: no tile, an empty tile or a block item on a square; any item on a separator; the edge.
    bool StopsSight(int row, int col, bool holdersBlock) const;
    bool SeparatorHoldsItem(int row, int col) const;
    void SweepQuadrant(std::vector<BoardCell>& visible, int row, int col, int rowIncr, int colIncr,
                       int visibleRange) const;
    void DiscoverEnemy(const std::shared_ptr<Enemy>& enemy);
    int RowLength(int row) const;

    std::optional<BoardCell> firstStart;  // where the first hero starts, while a new board is built
};
