#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/LevelMoves.h"
#include "board/LevelSquare.h"
#include "core/GVConsts.h"

class Enemy;
class GameCard;
struct ItemSearchHandlerResult;
class Level;
class LevelCharacter;
class LevelItem;

// The board's actions that change what stands on the squares: walking along a highlighted path, what happens on
// each square entered (passing over enemies, the exit, bags, hidden traps), taking items off, dropping bags, and
// evoking creatures.
class LevelActions {
public:
    LevelActions() = delete;

    // Walks the square's HighlightPath (cut at the first hidden trap for a hero).
    static void MoveCharacter(Level& level, LevelCharacter& character, const LevelSquare& square);
    // One step: the path is just (row, col).
    static void MoveCharacter(Level& level, LevelCharacter& character, int row, int col);
    // A hero's path ends on the first hidden active trap, which is marked for that hero; a hero that passes over
    // traps walks on.
    static std::vector<BoardCell> CalculateMovementRealPath(Level& level, LevelCharacter& character,
                                                            const std::vector<BoardCell>& desiredPath);
    // Outside combat the other heroes within 12 squares walk towards the leader's destination.
    static void HandleFollowHero(Level& level, LevelCharacter& character, const LevelSquare& square);
    // Every square entered; false stops the rest of the walk.
    static bool CharacterLocationChanged(Level& level, LevelCharacter& character, int prevRow, int prevCol);
    static void HeroMovementCompleted(Level& level, LevelCharacter& character);
    static void EnemyMovementCompleted(Level& level, LevelCharacter& character);

    // Reveals secrets in the hero's view; the squares whose treasure is to be drawn.
    static std::vector<BoardCell> SearchSecretsAndTreasures(Level& level, LevelCharacter& hero);
    static bool IsSearchSecretsOrTreasuresAllowed(const Level& level, const LevelCharacter& character);
    // Takes the item off every square it covers.
    static void RemoveItem(Level& level, LevelItem& item);
    // Takes each of the items off every square it covers, in one pass over the board.
    static void RemoveItems(Level& level, const std::vector<LevelItem*>& items);
    static void RemoveTrap(Level& level, LevelItem& item, bool triggerAnimation);
    // Puts a card in a bag at (row, col), or at the nearest square by steps that is free for a bag; false when
    // there is none.
    static bool DropCardItem(Level& level, int row, int col, std::shared_ptr<GameCard> card);
    // The square a dropped card lands on: (row, col) itself when it holds no item or a bag, else the nearest
    // square by steps (breadth first, in adjacency order) that is a Normal square with a tile and no item or a bag.
    static std::optional<BoardCell> GetDropSquare(const Level& level, int row, int col);
    // A found reward as a card in a bag; nothing for an empty find. False when it found no square.
    static bool DropRewardItem(Level& level, int row, int col, const ItemSearchHandlerResult& result);
    // Every trap on the covered squares, hidden or not, is taken off and pays its gold; each of `effects` plays on
    // its square once the caster's animation has run, when the gold shows too.
    static void DisarmTrapsInArea(Level& level, LevelCharacter& caster, const std::vector<SpellTargetSquare>& cells,
                                  const std::string& casterAnimation, const std::vector<std::string>& effects);
    // The caster jumps behind the target, when that square is free, and strikes it.
    static void JumpAndBackstab(Level& level, LevelCharacter& caster, LevelCharacter& target, int damageAmount,
                                const std::string& animation);
    // Every trap within the distance is taken off and pays its gold.
    static void DisarmTrapsByDistance(Level& level, LevelCharacter& caster, int distance);

    // --- creatures
    // A free square next to the evoker, else one it sees; chosen with the rules' random source.
    static std::optional<BoardCell> GetSpawnCreatureLocation(Level& level, const LevelCharacter& evoker);
    static bool IsSquareEmptyForSpawn(const Level& level, int row, int col);
    // A creature of the type on the board next to the evoker, or null when there is no room.
    static std::shared_ptr<Enemy> SpawnCreature(Level& level, const std::string& evokedCharId, LevelCharacter& evoker,
                                                GVConsts::EnemiesTypes type, bool isHeroCreature, float pctLifePoints);
    // The creature's id, or empty when there was no room (a hero evoker is told so).
    static std::string EvokeCreature(Level& level, const std::string& evokedCharId, LevelCharacter& evoker,
                                     GVConsts::EnemiesTypes type, int evokeTurns);
    // Kills the evoker's creatures not listed; the health of the first (firstOnly) or the last one removed.
    static int RemoveEvokedCreatures(Level& level, const std::string& evokerCharId,
                                     const std::vector<std::string>& skipCharIds, bool firstOnly);
    static std::vector<std::shared_ptr<Enemy>> GetEvokedCreatures(const Level& level, const std::string& evokerCharId);
    // One of its creatures stands orthogonally next to it with an open separator between.
    static bool IsNearEvokedCreature(const Level& level, const LevelCharacter& character);
    // The characters other than the caster within the distance, on its side (allies) or the other, each once.
    static std::vector<std::shared_ptr<LevelCharacter>> GetCharsAtDistance(const Level& level,
                                                                          const LevelCharacter& caster, int distance,
                                                                          bool allies);
};
