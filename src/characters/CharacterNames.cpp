/*
 * Builds template names from enum values, by table for heroes and from the enum's own name for
 * enemies.
 */
#include "characters/CharacterNames.h"

#include <algorithm>
#include <cctype>

std::string CharacterNames::HeroTemplateName(GVConsts::HeroesTypes heroType) {
    static const char* const names[] = {"Barbarian", "Dwarf", "Wizard", "Paladin",
                                        "Evoker",    "Druid", "Assassin", "Warmage"};
    // A negative value becomes a huge index here, so the one bounds check below covers both ends.
    const auto index = static_cast<std::size_t>(heroType);
    return index < std::size(names) ? names[index] : "";
}

std::string CharacterNames::EnemyTemplateName(GVConsts::EnemiesTypes enemyType) {
    std::string name(EnumToName(enemyType));
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return "char-enemy-" + name;
}
