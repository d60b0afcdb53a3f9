#pragma once
#include <string>

#include "core/GVConsts.h"

// Names of the characters' object templates and pictures, shared by the characters and their figure templates.
class CharacterNames {
public:
    CharacterNames() = delete;

    // "Barbarian" ... "Warmage"; empty for a value outside the eight classes.
    static std::string HeroTemplateName(GVConsts::HeroesTypes heroType);
    // "char-enemy-" + the lower-case kind name: the monster template and picture name.
    static std::string EnemyTemplateName(GVConsts::EnemiesTypes enemyType);
};
