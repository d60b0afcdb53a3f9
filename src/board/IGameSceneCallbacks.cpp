#include "board/IGameSceneCallbacks.h"

#include "characters/Enemy.h"
#include "context/AchievementContext.h"
#include "context/GVContext.h"
#include "context/QuestStatus.h"
#include "context/SaveSlotStatus.h"

namespace {
std::shared_ptr<IGameSceneCallbacks>& Installed() {
    static std::shared_ptr<IGameSceneCallbacks> scene = std::make_shared<IGameSceneCallbacks>();
    return scene;
}
} // namespace

IGameSceneCallbacks& IGameSceneCallbacks::Current() { return *Installed(); }

void IGameSceneCallbacks::Install(std::shared_ptr<IGameSceneCallbacks> scene) {
    Installed() = scene ? std::move(scene) : std::make_shared<IGameSceneCallbacks>();
}

void IGameSceneCallbacks::AddPlayerGold(int amount) {
    const auto& slot = GVContext::Slot;
    if (slot && slot->QuestStatus && slot->QuestStatus->PlayingDungeonStatus)
        slot->QuestStatus->PlayingDungeonStatus->PlayerGold += amount;
    GVContext::StatsIncreaseGoldAmount(amount);
}

void IGameSceneCallbacks::RecordDamage(bool isTaken, int amount) {
    if (isTaken) {
        GVContext::StatsIncreaseDamageTaken(amount);
    } else {
        GVContext::StatsIncreaseDamageDone(amount);
    }
}

void IGameSceneCallbacks::RecordEnemyKilled(Enemy& enemy) {
    AchievementContext::EnemyKilled(enemy);
    GVContext::StatsIncreaseEnemiesKilled();
}

void IGameSceneCallbacks::RecordGoldFound(int amount) { AchievementContext::GoldFound(amount); }

void IGameSceneCallbacks::RecordTrapDisarmed() { AchievementContext::TrapDisarmed(); }

void IGameSceneCallbacks::RecordTrapDiscovered() { AchievementContext::TrapDiscovered(); }

void IGameSceneCallbacks::RecordTurnPlayed() { GVContext::StatsIncreaseTurns(); }

void IGameSceneCallbacks::RecordItemSearched(bool isEmpty) {
    AchievementContext::ItemSearched();
    if (isEmpty) AchievementContext::EmptyItemFound();
}
