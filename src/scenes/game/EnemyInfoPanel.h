#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/events/Event.h"
#include "engine/objects/Ref.h"
#include "scenes/BaseUI.h"
#include "scenes/IconDatabase.h"

namespace eng {
class GameObject;
class Image;
class Text;
}
class GameCard;
class GameCharInfoEffectPanel;
class LevelCharacter;

// The action bar's panel of the enemy shown: its icon, name (a boss says so), health, attack, defence and
// movement, and its active effects as pictures, pressed to read their cards.
class EnemyInfoPanel : public BaseUI {
public:
    static constexpr int EFFECTS_COUNT = 6;
    static constexpr glm::vec2 SIZE{400.0f, 152.0f};

    // The index and character shown, whether the card is a spell, the card and its index in its own list.
    eng::Event<int, LevelCharacter*, bool, const std::shared_ptr<GameCard>&, int> CharIconEffectClicked;

    eng::Ref<eng::Image> charIcon;
    eng::Ref<eng::Text> txtCharName, txtHpValue, txtAttackValue, txtDefenseValue, txtMovementValue;
    std::vector<eng::Ref<GameCharInfoEffectPanel>> effectsIcons;
    int CurrentIdx = 0;
    LevelCharacter* CurrentChar = nullptr;
    const SpellsDatabase* spellsDb = nullptr;
    const ItemsDatabase* itemsDb = nullptr;

    // A hidden panel of SIZE at `position` from `anchor` of `parent`.
    static EnemyInfoPanel* Create(eng::GameObject* parent, glm::vec2 anchor, glm::vec2 position);

    void SetCharacter(const CharIconDatabase* iconsDb, int idx, LevelCharacter* character);
    void InitGUI(const CharIconDatabase* iconsDb);
    void UpdateStats();
    void EffectsIconClicked(GameCharInfoEffectPanel& effect);
};
