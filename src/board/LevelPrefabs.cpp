/*
 * Turns names from level data into templates, materials and sound clips, and creates scene objects
 * from them. The cached getters go through Cached, which runs a folder lookup the first time and
 * afterwards returns the stored answer, while equipment is looked up afresh on each call. Awake
 * puts the component into the shared reference that Instance reads, so the rest of the game
 * reaches the catalogue only between Awake and OnDestroy.
 */
#include "board/LevelPrefabs.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cctype>

#include "board/Dungeon01Models.h"
#include "core/GVGameContext.h"
#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/core/Resources.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/ParticleEmitter.h"
#include "engine/scenes/ObjectTemplates.h"

namespace {

// Holds the component whose Awake ran last; Instance gives null once it is reset.
eng::Ref<LevelPrefabs> live;

// The cached lookup every Get... shares: a cached entry (a miss included) wins; otherwise the loader's answer is
// stored under the name.
template <class T, class Load>
T Cached(std::map<std::string, T>& cache, const std::string& name, Load&& load) {
    // The name alone is the key, so an answer found under one item or tile set keeps being
    // returned after the set name changes, until that cache is emptied.
    if (auto found = cache.find(name); found != cache.end()) return found->second;
    T loaded = load();
    cache.emplace(name, loaded);
    return loaded;
}

// Names from level data become resource paths: letters, digits, '_' and '-' only.
bool IsResourceName(const std::string& name) {
    // The character is taken as unsigned because std::isalnum is undefined for negative values,
    // which a plain char may hold for bytes above 127. Slashes and dots fail the test, so "../x"
    // is refused and a name cannot lead out of its folder.
    return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-';
    });
}

// The template of a name in a folder, when the name is acceptable and the template exists.
std::optional<std::string> TemplateAt(const std::string& folder, const std::string& name) {
    if (!IsResourceName(name)) {
        eng::Log::Error("Refused resource name: \"" + name + "\"");
        return std::nullopt;
    }
    const std::string path = folder + name;
    if (eng::ObjectTemplates::Exists(path)) return path;
    return std::nullopt;
}

// Unlike TemplateAt, a refused name gives null without a log entry.
std::shared_ptr<eng::Material> MaterialAt(const std::string& folder, const std::string& name) {
    if (!IsResourceName(name)) return nullptr;
    return eng::MaterialLibrary::Instance().Find(folder + name);
}

// The search resumes at the place of the cut, so "overlay_web" becomes "web" and a name without
// the part comes back unchanged.
std::string RemoveAll(std::string text, const std::string& part) {
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
    return text;
}

} // namespace

LevelPrefabs* LevelPrefabs::Instance() { return live.Get(); }

void LevelPrefabs::Awake() {
    live = this;
    Dungeon01Models::Register();
}

void LevelPrefabs::OnDestroy() {
    // Only the registered component clears the reference; if another one has awoken since, that
    // one stays registered.
    if (live.Get() == this) live.Reset();
}

std::shared_ptr<eng::Material> LevelPrefabs::GetHighlightMaterial(const std::string& assetName) {
    return Cached(GameHighlightsMaterials, assetName,
                  [&] { return MaterialAt("Game/Highlights/", assetName); });
}

std::shared_ptr<eng::Material> LevelPrefabs::GetDiceMaterial(const std::string& assetName) {
    return Cached(GameDiceMaterials, assetName,
                  [&] { return MaterialAt("Dice/Materials/", assetName); });
}

std::optional<std::string> LevelPrefabs::GetGameItemPrefab(const std::string& itemName, bool) {
    return Cached(GameItems, itemName, [&] {
        return TemplateAt("Game/Tileset/" + GVGameContext::ItemsSetName + "/items/", itemName);
    });
}

std::optional<std::string> LevelPrefabs::GetGameOverlayPrefab(const std::string& itemName, bool) {
    return Cached(GameOverlays, itemName, [&] {
        // The name check sees the shortened name, so "overlay_" alone becomes empty and is
        // refused.
        return TemplateAt("Game/Tileset/Common/overlays/", RemoveAll(itemName, "overlay_"));
    });
}

std::optional<std::string> LevelPrefabs::GetGameTilePrefab(const std::string& assetName) {
    return Cached(GameTiles, assetName, [&] {
        return TemplateAt("Game/Tileset/" + GVGameContext::TileSetName + "/tiles/", assetName);
    });
}

std::optional<std::string> LevelPrefabs::GetGameMonsterPrefab(const std::string& assetName) {
    // The cache keeps the miss, but the log line stands outside the loader and so runs on cached
    // misses too.
    auto found = Cached(GameMonsters, assetName, [&] { return TemplateAt("Monsters/", assetName); });
    if (!found) eng::Log::Error("ATTENTION! Monster prefab not found: " + assetName);
    return found;
}

std::optional<std::string> LevelPrefabs::GetGameHeroPrefab(const std::string& assetName) {
    return Cached(GameHeroes, assetName, [&] { return TemplateAt("Heroes/", assetName); });
}

std::optional<std::string> LevelPrefabs::GetEquipmentPrefab(const std::string& prefabName) {
    return TemplateAt("Equipment/", prefabName);
}

std::optional<std::string> LevelPrefabs::GetSfxClip(const std::string& assetName) {
    // The return type is spelled out because the lambda returns both a string and nullopt, from
    // which no common type can be deduced. The stored path has no extension: "door" gives
    // "Sounds/Sfx/door" whether an .ogg or a .wav was found.
    return Cached(GameSfxs, assetName, [&]() -> std::optional<std::string> {
        const std::string path = "Sounds/Sfx/" + assetName;
        if (IsResourceName(assetName) && eng::Resources::Resolve(path, {".ogg", ".wav"})) return path;
        eng::Log::Error("SFX NOT FOUND: " + assetName);
        return std::nullopt;
    });
}

void LevelPrefabs::CleanCache() {
    // Materials already handed out stay alive through their shared pointers; only the next request
    // by name looks them up again.
    GameHighlightsMaterials = {};
    GameItems = {};
    GameTiles = {};
    GameTileMaterials = {};
    GameMonsters = {};
    GameHeroes = {};
    GameDiceMaterials = {};
    GameSfxs = {};
}

eng::GameObject* LevelPrefabs::Instantiate(const std::string& templatePath, const glm::vec3& position,
                                           float rotationDegrees, bool keepTemplateHeight) {
    eng::GameObject* object = eng::ObjectTemplates::Instantiate(templatePath);
    if (!object) return nullptr;
    const float height = keepTemplateHeight ? object->localPosition.y : position.y;
    object->localPosition = {position.x, height, position.z};
    // The template's own rotation is replaced, not added to: 90 means a quarter turn about the y
    // axis from no rotation.
    object->localRotation = glm::angleAxis(glm::radians(rotationDegrees), glm::vec3(0, 1, 0));
    return object;
}

eng::GameObject* LevelPrefabs::InstantiateTile(const std::string& imagePath, const glm::vec3& position,
                                               float rotationDegrees) {
    const auto tile = GetGameTilePrefab(imagePath);
    return tile ? Instantiate(*tile, position, rotationDegrees) : nullptr;
}

std::vector<eng::GameObject*> LevelPrefabs::ParticleObjectsInModel(eng::GameObject& model) {
    std::vector<eng::GameObject*> objects;
    for (eng::ParticleEmitter* emitter : model.GetComponentsInChildren<eng::ParticleEmitter>(true)) {
        // One entry is added per emitter, so an object with two emitters is listed twice.
        objects.push_back(emitter->Owner());
    }
    return objects;
}
