#pragma once
#include <glm/vec3.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/objects/Component.h"

namespace eng {
class GameObject;
struct Material;
}

// The game scene's cached access to the board's object templates, materials and sound clips by name. A name
// that once failed to load stays a miss (cached) until CleanCache.
class LevelPrefabs : public eng::Component {
public:
    // The live catalogue, or null outside a game scene.
    static LevelPrefabs* Instance();

    // Standard templates of the board.
    std::string SquareStd = "Game/Prefabs/SquareStd";
    std::string CharacterStd = "Game/Prefabs/CharacterStd";
    std::string ItemStd = "Game/Prefabs/ItemStd";
    std::string OverlayStd = "Game/Prefabs/OverlayStd";
    std::string HlSelectedChar = "Game/Prefabs/HlSelectedChar";
    std::string HlStd = "Game/Prefabs/HlStd";
    std::string HudTxtEffect = "Game/Prefabs/HudTxtEffect";

    // Caches by name; a template is kept as its resource path, a miss as nothing.
    std::map<std::string, std::shared_ptr<eng::Material>> GameHighlightsMaterials;
    std::map<std::string, std::optional<std::string>> GameItems;
    std::map<std::string, std::optional<std::string>> GameTiles;
    std::map<std::string, std::shared_ptr<eng::Material>> GameTileMaterials;  // never filled
    std::map<std::string, std::optional<std::string>> GameMonsters;
    std::map<std::string, std::optional<std::string>> GameHeroes;
    std::map<std::string, std::shared_ptr<eng::Material>> GameDiceMaterials;
    std::map<std::string, std::optional<std::string>> GameSfxs;
    std::map<std::string, std::optional<std::string>> GameOverlays;

    std::shared_ptr<eng::Material> GetHighlightMaterial(const std::string& assetName);
    std::shared_ptr<eng::Material> GetDiceMaterial(const std::string& assetName);
    std::optional<std::string> GetGameItemPrefab(const std::string& itemName, bool isCommonFolder);
    // Loads the name without "overlay_", caches under the full name.
    std::optional<std::string> GetGameOverlayPrefab(const std::string& itemName, bool isCommonFolder);
    std::optional<std::string> GetGameTilePrefab(const std::string& assetName);
    // A miss logs an error on every request.
    std::optional<std::string> GetGameMonsterPrefab(const std::string& assetName);
    std::optional<std::string> GetGameHeroPrefab(const std::string& assetName);
    std::optional<std::string> GetEquipmentPrefab(const std::string& prefabName);
    // The clip's resource path; a miss logs an error once.
    std::optional<std::string> GetSfxClip(const std::string& assetName);
    // Forgets every cache but the overlays.
    void CleanCache();

    // Creates an object from a template at a floor position, turned about the vertical axis. With
    // keepTemplateHeight the template's own height replaces position.y. Null when there is no such template.
    eng::GameObject* Instantiate(const std::string& templatePath, const glm::vec3& position, float rotationDegrees,
                                 bool keepTemplateHeight = false);
    // A tile model of the current tile set; null when missing.
    eng::GameObject* InstantiateTile(const std::string& imagePath, const glm::vec3& position, float rotationDegrees);

    // The objects of a model that carry particle emitters, inactive ones included.
    static std::vector<eng::GameObject*> ParticleObjectsInModel(eng::GameObject& model);

protected:
    void Awake() override;
    void OnDestroy() override;
};
