#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/GVConsts.h"
#include "engine/events/Event.h"
#include "engine/objects/Ref.h"
#include "scenes/BaseUI.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
}
class Hero;

// One hero outside the dungeon: name, class, picture, health, the attack, defence and movement dice as pictures,
// the class's abilities, and while the party is chosen the buttons to take the hero or leave it out. There the
// panel nearest the middle of the screen grows, up to 1.25 times at the centre.
class HeroDetailsPanel : public BaseUI {
public:
    static constexpr glm::vec2 SIZE{560.0f, 484.0f};
    static constexpr int DICE_PICTURES = 6;
    static constexpr float CENTRED_SCALE = 1.25f;

    static HeroDetailsPanel* Create(eng::GameObject* parent, const std::string& name = "HeroDetails");

    eng::Event<HeroDetailsPanel*, const std::shared_ptr<Hero>&> OnSelectHeroClicked;
    eng::Event<HeroDetailsPanel*, const std::shared_ptr<Hero>&> OnDeselectHeroClicked;

    eng::Ref<eng::Text> txtCharName, txtCharClass, txtAbilitiesDesc, txtCharHp;
    eng::Ref<eng::Image> heroImage;
    std::vector<eng::Ref<eng::Image>> attackDiceImages, defenseDiceImages, movementDiceImages;
    eng::Ref<eng::Button> btnSelectHero, btnDeSelectHero;
    std::shared_ptr<Hero> hero;
    GVConsts::HeroesModes heroesMode = GVConsts::HeroesModes::Quest;

    void SetCurrentCharacter(std::shared_ptr<Hero> target, GVConsts::HeroesModes mode);
    void LoadCharStats();
    void EnableSelectButton();
    bool IsDialogOpen() const { return false; }
    void ButtonSelectClicked() { OnSelectHeroClicked.Raise(this, hero); }
    void ButtonDeselectClicked() { OnDeselectHeroClicked.Raise(this, hero); }
    // The scale for a panel centred `distance` pixels from the middle of a screen `screenWidth` wide.
    static float CentredScale(float distance, int screenWidth);

protected:
    void Start() override;
    void Update() override;
};
