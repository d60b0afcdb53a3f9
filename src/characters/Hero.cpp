#include "characters/Hero.h"

void Hero::Init() {
    IsHero = true;
    if (!GameStats) GameStats = std::make_shared<GameHeroStats>();
    LevelCharacter::Init();
}

void Hero::Fields(JsonVisitor& v) {
    LevelCharacter::Fields(v);
    v("ht", HeroType);
    v("gtsss", GameStats);
    v.NotSaved(SortIndex);
}
