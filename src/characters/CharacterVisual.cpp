#include "characters/CharacterVisual.h"

#include <glm/gtc/quaternion.hpp>

#include <map>
#include <string>

#include "board/LevelTurns.h"
#include "characters/CharacterServices.h"
#include "characters/LevelCharacter.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/World.h"
#include "engine/scene3d/Animator.h"
#include "engine/scene3d/Figure.h"
#include "engine/scene3d/Material.h"

namespace {
eng::Ref<eng::GameObject> figuresParent;
std::map<std::string, eng::Ref<eng::GameObject>> figures;  // by CharId

// Each side's body, head and limb colours.
struct SideColours {
    const char* prefix;
    glm::vec3 body, head, limbs;
};
constexpr SideColours HERO{"FigureHero", {0.25f, 0.4f, 0.85f}, {0.9f, 0.75f, 0.6f}, {0.2f, 0.25f, 0.5f}};
constexpr SideColours CREATURE{"FigureCreature", {0.3f, 0.7f, 0.4f}, {0.6f, 0.8f, 0.5f}, {0.2f, 0.45f, 0.25f}};
constexpr SideColours MONSTER{"FigureMonster", {0.75f, 0.2f, 0.15f}, {0.45f, 0.6f, 0.3f}, {0.4f, 0.15f, 0.1f}};

std::string DefineMaterial(const std::string& name, glm::vec3 colour) {
    if (!eng::MaterialLibrary::Instance().Find(name)) {
        eng::Material material;
        material.Name = name;
        material.Color = glm::vec4(colour, 1.0f);
        eng::MaterialLibrary::Instance().Define(material);
    }
    return name;
}

eng::FigureLook LookOf(const LevelCharacter& character) {
    const SideColours& side = character.IsHero ? HERO : character.IsHeroCreature ? CREATURE : MONSTER;
    const std::string prefix = side.prefix;
    eng::FigureLook look;
    look.Name = "Figure " + character.Name;
    look.Height = 1.8f * (character.visualScale > 0 ? character.visualScale : 0.88f) * (character.IsEnemyBoss ? 1.4f : 1.0f);
    look.BodyMaterial = DefineMaterial(prefix + "Body", side.body);
    look.HeadMaterial = DefineMaterial(prefix + "Head", side.head);
    look.LimbMaterial = DefineMaterial(prefix + "Limb", side.limbs);
    look.HasHat = character.IsUsingWand();
    return look;
}
}  // namespace

void CharacterVisual::Install(eng::GameObject* parent) {
    figuresParent = parent;
    if (!parent) {
        CharacterServices::BuildFigure = nullptr;
        CharacterServices::ShowFigure = nullptr;
        return;
    }
    CharacterServices::BuildFigure = &CharacterVisual::Build;
    CharacterServices::ShowFigure = &CharacterVisual::Show;
}

eng::GameObject* CharacterVisual::FigureOf(const LevelCharacter& character) {
    const auto found = figures.find(character.CharId);
    return found == figures.end() ? nullptr : found->second.Get();
}

void CharacterVisual::Build(LevelCharacter& character) {
    if (!figuresParent) return;
    if (eng::GameObject* old = FigureOf(character)) eng::Destroy(old);
    eng::GameObject* figure = eng::Figure::Build(LookOf(character), figuresParent.Get());
    auto* visual = figure->AddComponent<CharacterVisual>();
    visual->CharId = character.CharId;
    figure->localPosition = LevelTurns::Instance() ? LevelTurns::Instance()->Walker(character).Position
                                                   : glm::vec3(0.0f);
    figures[character.CharId] = figure;
}

void CharacterVisual::Show(LevelCharacter& character, bool visible) {
    if (eng::GameObject* figure = FigureOf(character)) figure->SetActive(visible);
}

void CharacterVisual::LateUpdate() {
    LevelTurns* turns = LevelTurns::Instance();
    if (!turns) return;
    LevelCharacter* character = turns->GetCharacterById(CharId);
    if (!character || !character->IsPlaying()) {
        eng::Destroy(Owner());
        return;
    }
    CharacterWalk& walk = turns->Walker(*character);
    Owner()->localPosition = walk.Position;
    Owner()->localRotation = glm::angleAxis(glm::radians(character->SpriteRotation), glm::vec3(0, 1, 0));
    if (auto* animator = Owner()->GetComponent<eng::Animator>()) {
        const char* state = walk.IsMoving() ? "Walk" : "Idle";
        if (animator->CurrentState() != state) animator->Play(state);
    }
}

void CharacterVisual::OnDestroy() {
    for (auto it = figures.begin(); it != figures.end(); ++it)
        if (it->second.Get() == Owner()) {
            figures.erase(it);
            break;
        }
}
