#pragma once
#include <memory>
#include <vector>

#include "board/LevelSquare.h"
#include "characters/Enemy.h"

// The saved form of a board, kept in the save slot's dungeon status. Squares without content are null and a
// piece covering several squares appears only at its origin. The heroes are saved with the slot, not here.
class LevelState {
public:
    LevelSquares Squares;
    std::vector<std::shared_ptr<Enemy>> HeroCreatures;
    std::vector<std::shared_ptr<Enemy>> Enemies;
    int DifficultyLevel = 0;  // the board never sets it
    int TurnsLimit = 0;
    int CurrentTurn = 0;
    bool IsBossInPlay = false;
    bool IsBossRequiredToExitAndAlive = false;
    bool IsItemRequiredToExitAndToBeSearched = false;

    template <class V>
    void Fields(V& v) {
        v("Squares", Squares);
        v("HeroCreatures", HeroCreatures);
        v("Enemies", Enemies);
        v("DifficultyLevel", DifficultyLevel);
        v("TurnsLimit", TurnsLimit);
        v("CurrentTurn", CurrentTurn);
        v("IsBossInPlay", IsBossInPlay);
        v("IsBossRequiredToExitAndAlive", IsBossRequiredToExitAndAlive);
        v("IsItemRequiredToExitAndToBeSearched", IsItemRequiredToExitAndToBeSearched);
    }
};
