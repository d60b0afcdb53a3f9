/*
 * Holds the current scene, never null, and gives the gold and statistics callbacks their default
 * behaviour of passing each report on to the installed IGameRecords.
 */
#include "board/IGameSceneCallbacks.h"

#include "board/IGameRecords.h"

namespace {
std::shared_ptr<IGameSceneCallbacks>& Installed() {
    static std::shared_ptr<IGameSceneCallbacks> scene = std::make_shared<IGameSceneCallbacks>();
    return scene;
}
} // namespace

IGameSceneCallbacks& IGameSceneCallbacks::Current() { return *Installed(); }

// The previous scene loses this owner, so a reference from an earlier Current should not be kept
// across the call.
void IGameSceneCallbacks::Install(std::shared_ptr<IGameSceneCallbacks> scene) {
    Installed() = scene ? std::move(scene) : std::make_shared<IGameSceneCallbacks>();
}

// The records are looked up on each call, so a later install takes effect at once. An override
// that skips this base version keeps the gold from reaching them.
void IGameSceneCallbacks::AddPlayerGold(int amount) { IGameRecords::Current().AddPlayerGold(amount); }

void IGameSceneCallbacks::RecordDamage(bool isTaken, int amount) { IGameRecords::Current().RecordDamage(isTaken, amount); }

void IGameSceneCallbacks::RecordEnemyKilled(Enemy& enemy) { IGameRecords::Current().RecordEnemyKilled(enemy); }

void IGameSceneCallbacks::RecordGoldFound(int amount) { IGameRecords::Current().RecordGoldFound(amount); }

void IGameSceneCallbacks::RecordTrapDisarmed() { IGameRecords::Current().RecordTrapDisarmed(); }

void IGameSceneCallbacks::RecordTrapDiscovered() { IGameRecords::Current().RecordTrapDiscovered(); }

void IGameSceneCallbacks::RecordTurnPlayed() { IGameRecords::Current().RecordTurnPlayed(); }

void IGameSceneCallbacks::RecordItemSearched(bool isEmpty) { IGameRecords::Current().RecordItemSearched(isEmpty); }
