#include "characters/Enemy.h"

void Enemy::Fields(JsonVisitor& v) {
    LevelCharacter::Fields(v);
    v("et", EnemyType);
    v("iip", IsInPlay);
    v("evp", EventParticles);
    v("ivh", _isVisibleToHeroes);
    v.Property("ivhh", [&] { return _isVisibleToHeroes; });
}
