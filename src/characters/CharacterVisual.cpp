/*
 * Keeps the drawn figures in a map by character id and plugs Build, Show and UpdateSelectionMarker
 * into the CharacterServices hooks, through which the rest of the game reaches them. Install comes
 * first: until it has set a parent, Create builds nothing. Build and Rebuild both take the old
 * figure away and let Create put a new one into the map, while lookups go through VisualOf, which
 * checks that an entry really belongs to the character asked about.
 */
#include "characters/CharacterVisual.h"

#include <map>
#include <string>

#include "board/LevelHelper.h"
#include "board/LevelPrefabs.h"
#include "board/LevelTurns.h"
#include "characters/CharacterModels.h"
#include "characters/CharacterServices.h"
#include "characters/CharacterSounds.h"
#include "characters/CharacterWalk.h"
#include "characters/LevelCharacter.h"
#include "characters/LevelCharacterVisual.h"
#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/World.h"
#include "engine/scene3d/CameraRig.h"
#include "engine/scenes/ObjectTemplates.h"

namespace {
eng::Ref<eng::GameObject> figuresParent;
bool buildsEnemies = true;
// An entry can be empty or belong to another character object, so read it through VisualOf and not
// by key alone.
std::map<std::string, eng::Ref<LevelCharacterVisual>> visuals;  // by CharId

const std::string kSelectedMarker = "Game/Prefabs/HlSelectedChar";

// The path of the character's own model; a hero in another form wears a monster's.
std::string ModelPath(const LevelCharacter& character) {
    const std::string name = character.GetPrefab();
    const bool isHeroModel = character.IsHero && !character.IsTransformed;
    LevelPrefabs* prefabs = LevelPrefabs::Instance();
    // With a catalogue, a name it does not know gives an empty path, and Create then leaves the
    // figure without a model. Without a catalogue the path is put together from folder and name,
    // unchecked.
    if (prefabs) {
        const auto found = isHeroModel ? prefabs->GetGameHeroPrefab(name) : prefabs->GetGameMonsterPrefab(name);
        return found.value_or(std::string());
    }
    return (isHeroModel ? CharacterModels::HEROES : CharacterModels::MONSTERS) + name;
}

// Where the character's walk has its figure, or its square's corner before the board knows it.
glm::vec3 FloorPoint(LevelCharacter& character) {
    // The walk's own point is used so that a figure rebuilt in the middle of a step appears
    // between the squares, where the old one stood, and not back on a corner.
    if (LevelTurns* turns = LevelTurns::Instance())
        if (turns->GetCharacterById(character.CharId)) return turns->Walker(character).Position;
    return LevelHelper::GetCharacterLocation(character.Row, character.Col).WorldPoint(CharacterVisual::FLOOR_HEIGHT);
}
} // namespace

void CharacterVisual::Install(eng::GameObject* parent, bool withEnemies) {
    figuresParent = parent;
    buildsEnemies = withEnemies;
    // The map is kept here, so VisualOf still finds the figures that stay.
    if (!parent) {
        CharacterServices::BuildFigure = nullptr;
        CharacterServices::ShowFigure = nullptr;
        CharacterServices::UpdateSelectionMarker = nullptr;
        return;
    }
    visuals.clear();  // a new board: the figures of the last one went with it
    CharacterModels::Register();
    CharacterServices::BuildFigure = &CharacterVisual::Build;
    CharacterServices::ShowFigure = &CharacterVisual::Show;
    CharacterServices::UpdateSelectionMarker = &CharacterVisual::UpdateSelectionMarker;
}

LevelCharacterVisual* CharacterVisual::VisualOf(const LevelCharacter& character) {
    const auto found = visuals.find(character.CharId);
    // The id alone is not enough: the entry must also point to this very object, or one character
    // could be given the figure of another that has the same id.
    if (found != visuals.end() && found->second && found->second->Character == &character) return found->second.Get();
    // A character given its id after its figure was built (an evoked creature) is found by its figure.
    for (auto it = visuals.begin(); it != visuals.end(); ++it) {
        LevelCharacterVisual* visual = it->second.Get();
        if (!visual || visual->Character != &character) continue;
        // Moves the entry to the character's present id, so the next lookup finds it directly. The
        // erase invalidates the iterator, which is why the loop is left at once.
        visuals.erase(it);
        visuals[character.CharId] = visual;
        return visual;
    }
    return nullptr;
}

eng::GameObject* CharacterVisual::FigureOf(const LevelCharacter& character) {
    LevelCharacterVisual* visual = VisualOf(character);
    return visual ? visual->Owner() : nullptr;
}

LevelCharacterVisual* CharacterVisual::Create(LevelCharacter& character) {
    // Callers must expect null: there is no parent, or the character is no hero and only heroes
    // get figures.
    if (!figuresParent || (!buildsEnemies && !character.IsHero)) return nullptr;
    eng::GameObject* figure = eng::Instantiate(CharacterModels::CHARACTER_STD, figuresParent.Get());
    figure->localPosition = FloorPoint(character);
    figure->localRotation = CharacterWalk::FacingOf(character.SpriteRotation);
    auto* visual = figure->GetComponent<LevelCharacterVisual>();
    if (!visual) visual = figure->AddComponent<LevelCharacterVisual>();
    visual->Character = &character;
    const std::string model = ModelPath(character);
    if (!model.empty()) {
        visual->Visual = eng::Instantiate(model, figure);
        visual->Visual->localPosition = glm::vec3(0.0f);
    }
    // Init runs once Character and Visual are both set; with an empty model path Visual stays
    // unset.
    visual->Init();
    // A scale of zero or less counts as not set and takes the default.
    const float scale = character.visualScale > 0 ? character.visualScale : LevelCharacter::DEFAULT_VISUAL_SCALE;
    figure->localScale = glm::vec3(scale);
    visual->PlayAnimation();
    visuals[character.CharId] = visual;
    return visual;
}

void CharacterVisual::Build(LevelCharacter& character) {
    // The old figure has to be looked up before Create, which overwrites the map entry under the
    // same id.
    if (LevelCharacterVisual* old = VisualOf(character)) eng::Destroy(old->Owner());
    Create(character);
}

void CharacterVisual::Rebuild(LevelCharacter& character, float delayTime) {
    LevelCharacterVisual* old = VisualOf(character);
    // Read before the old figure is taken down, since its marker is the only record here of the
    // selection.
    const bool wasSelected = old && old->SelectionMarker;
    // The old figure is compared with the cameras' targets further down, so it must outlast this
    // call.
    if (old) old->DestroyVisual(delayTime);
    LevelCharacterVisual* visual = Create(character);
    if (!visual) return;
    // A camera that followed the old figure follows the new one.
    if (old)
        for (eng::CameraRig* rig : eng::World::Current().FindObjectsOfType<eng::CameraRig>())
            if (rig->Target.Get() == old->Owner()) rig->Target = visual->Owner();
    character.InitEquipmentVisual();
    visual->SpawnDelayed(delayTime);
    // VisualOf already gives the new figure here, so the marker is built on that one.
    if (wasSelected) UpdateSelectionMarker(character, true);
}

void CharacterVisual::Show(LevelCharacter& character, bool visible) {
    if (eng::GameObject* figure = FigureOf(character)) figure->SetActive(visible);
}

void CharacterVisual::UpdateSelectionMarker(LevelCharacter& character, bool selected) {
    // Comes before the lookup so that a character without a figure falls silent too.
    if (!selected) CharacterSounds::StopSteps(character);
    LevelCharacterVisual* visual = VisualOf(character);
    if (!visual) return;
    // Any marker goes first, even on selection, so selecting a character twice does not leave two
    // markers.
    if (eng::GameObject* marker = visual->SelectionMarker.Get()) eng::Destroy(marker);
    visual->SelectionMarker.Reset();
    if (!selected) return;
    if (!eng::ObjectTemplates::Exists(kSelectedMarker)) return;
    eng::GameObject* marker = eng::Instantiate(kSelectedMarker, visual->Owner());
    marker->localPosition = glm::vec3(0.0f);
    visual->SelectionMarker = marker;
}
