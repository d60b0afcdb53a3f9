/*
 * Builds a board tile's model and keeps its lights and particles in step with what the heroes can
 * see. Map data fills the fields first and then runs the parameterless Init, which places the
 * model; a clone enters at that second step with its fields copied. Visibility changes arrive
 * through the setter and end in UpdateVisibleToHeroes, which does nothing while there is no model.
 */
#include "board/LevelTile.h"

#include <exception>

#include "board/LevelHelper.h"
#include "board/LevelLightSource.h"
#include "board/LevelPrefabs.h"
#include "core/GVGameContext.h"
#include "core/records/MapItem.h"
#include "engine/core/Log.h"

LevelTile::LevelTile(const MapItem& assetTile, int row, int col, int tileId) { Init(assetTile, row, col, tileId); }

void LevelTile::Init(const MapItem& assetTile, int row, int col, int tileId) {
    try {
        const EditorItem* tile = assetTile.Tile.get();
        TileId = tileId;
        TileType = LevelHelper::GetTileTypeByAsset(tile);
        // Sets that clone tiles treat a room tile as path; clones copy this changed type.
        if (TileType == GVConsts::LevelTileTypes::room && GVGameContext::HasClonedTiles) {
            TileType = GVConsts::LevelTileTypes::path;
        }
        ImagePath = LevelHelper::GetTileVariation(tile ? tile->Name : std::string());
        Row = row;
        Col = col;
        HasBeenSearched = false;
        HasBeenSearchedTreasures = false;
        // A missing tile or a size of 0 or less counts as one square, so HRows 0 gives 1.
        HeightRows = tile && tile->HRows > 0 ? tile->HRows : 1;
        WidthCols = tile && tile->WCols > 0 ? tile->WCols : 1;
        OriginalHeightRows = HeightRows;
        OriginalWidthCols = WidthCols;
        Init();
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("---> Error loading level tile: ") + e.what());
    }
}

void LevelTile::Init() {
    try {
        const LevelRect location = LevelHelper::GetTileLocation(Row, Col, HeightRows, WidthCols, Rotation);
        if (!IsClonedTile && !ImagePath.empty()) {
            if (LevelPrefabs* prefabs = LevelPrefabs::Instance()) {
                Visual = prefabs->InstantiateTile(ImagePath, location.WorldPoint(-0.06f),
                                                  static_cast<float>(Rotation));
                if (!Visual) eng::Log::Error("---> Error loading level tile: " + ImagePath + " template not found");
            }
        }
        // Called directly because the setter ignores an unchanged value, and a new model still
        // needs the current state.
        UpdateVisibleToHeroes();
    } catch (const std::exception& e) {
        eng::Log::Error("---> Error loading level tile: " + ImagePath + " " + e.what());
    }
}

void LevelTile::SetIsVisibleToHeroes(bool value) {
    if (value == _isVisibleToHeroes) return;
    _isVisibleToHeroes = value;
    UpdateVisibleToHeroes();
}

void LevelTile::UpdateVisibleToHeroes() {
    if (!Visual) return;
    const bool hidden = !_isVisibleToHeroes ||
                        (TileType == GVConsts::LevelTileTypes::empty && !GVGameContext::IsFogRemovedOnEmpty);
    // The second argument is the immediate flag: true when the lights go off, false when they come
    // on.
    SwitchLights(!hidden, hidden);
    SwitchParticles(!hidden);
}

void LevelTile::SwitchLights(bool isOn, bool immediate) {
    if (!Visual) return;
    for (LevelLightSource* light : LevelLightSource::AllInModel(*Visual)) light->Switch(isOn, immediate);
}

void LevelTile::SwitchParticles(bool isOn) {
    if (!Visual) return;
    for (eng::GameObject* particles : LevelPrefabs::ParticleObjectsInModel(*Visual)) particles->SetActive(isOn);
}

std::shared_ptr<LevelTile> LevelTile::CreateClone(int row, int col) const {
    auto clone = std::make_shared<LevelTile>();
    clone->TileType = TileType;
    clone->TileId = TileId;
    clone->ImagePath = ImagePath;
    clone->Row = row;
    clone->Col = col;
    // Must be set before Init, which would otherwise build a second model. Size and rotation keep
    // their defaults, 1 x 1 and 0.
    clone->IsClonedTile = true;
    clone->Init();
    return clone;
}
