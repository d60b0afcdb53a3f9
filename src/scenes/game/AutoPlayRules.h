#pragma once
#include <memory>
#include <string>
#include <vector>

#include "board/LevelSquare.h"

class GameCard;
class GameCardItem;
class Level;
class LevelCharacter;
class LevelItem;
class LevelTurns;
struct AutoPlayStats;
struct ItemSearchHandlerResult;

// The automatic play's own rules beside the scene's turn cycle: what a hero picks up and searches on its way,
// when it drinks a potion, how the level is thinned out for a quick test, and the run's figures and log lines.
class AutoPlayRules {
public:
    // The mode's odds, as draws of 0 to 100: a searchable decoration is searched above 40, a chest at 20 or less.
    static constexpr int DECORATION_SEARCH_ABOVE = 40;
    static constexpr int CHEST_SEARCH_AT_MOST = 20;
    // The share of the enemies KillLevelEnemies leaves standing.
    static constexpr int ENEMIES_LEFT_PCT = 30;

    AutoPlayRules() = delete;

    // Every item the heroes have seen and nobody searched, handled for the hero: bags of drops picked up, chests,
    // special items and searchable decorations without a key searched at the mode's odds and their reward taken.
    // Returns how many items were taken or searched.
    static int Collect(Level& level, LevelCharacter& hero);
    // The squares in board order where the items Collect could take have their own place, so a hero's step looks
    // at those alone instead of the whole board; drawn up again whenever a bag was dropped since. One per level.
    struct ItemIndex {
        std::vector<BoardCell> Squares;
        int ItemsDropped = -1;
    };
    // Collect with the items found through `index`; takes exactly what the other finds.
    static int Collect(Level& level, LevelCharacter& hero, ItemIndex& index);
    // What a hero more than 2 below its maximum health drinks before it fights: the last item it carries that
    // restores health; null when it drinks nothing.
    static std::shared_ptr<GameCardItem> PotionToDrink(const LevelCharacter& hero);
    // Kills all but 30 % (rounded down) of the enemies in Normal status, the playing heroes taking turns as the
    // attackers.
    static void KillLevelEnemies(LevelTurns& turns);
    // Counts the monster as fought, then recounts the heroes' average dice and the dice of every monster fought.
    static void RefreshStats(AutoPlayStats& stats, const std::vector<std::shared_ptr<LevelCharacter>>& heroes,
                             const LevelCharacter& monster);
    // One line per hero: type, attack dice, defence dice, health " . " maximum; "***** DEAD *****" for a dead one.
    static std::vector<std::string> HeroStatusLines(const std::vector<std::shared_ptr<LevelCharacter>>& heroes);
    // The hero or enemy type name.
    static std::string CharType(const LevelCharacter& character);

private:
    static int CollectItems(Level& level, LevelCharacter& hero, const std::vector<std::shared_ptr<LevelItem>>& found);
    static void PickUpDrop(Level& level, LevelCharacter& hero, LevelItem& bag);
    static void Search(Level& level, LevelCharacter& hero, LevelItem& item);
    // A card found or picked up goes where the mode puts it: equipment to the dungeon's finds, gold to the
    // party, a healing item into the hero's inventory when there is room; anything else stays behind.
    static void TakeCard(LevelCharacter& hero, const std::shared_ptr<GameCard>& card, bool isSearched);
    static std::shared_ptr<GameCard> CardOf(const ItemSearchHandlerResult& result);
};
