#pragma once
#include <memory>
#include <string>

#include "core/GVConsts.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"

class MapItem;

// A floor tile laid over one or more board squares; a tile larger than one square is shared by every square it
// covers (or cloned into them, for tile sets that clone tiles).
class LevelTile {
public:
    GVConsts::LevelTileTypes TileType = GVConsts::LevelTileTypes::path;
    int TileId = 0;
    eng::Ref<eng::GameObject> Visual;  // the tile model; none for clones
    eng::Ref<eng::GameObject> Fog;     // an optional overlay that moves with the tile
    std::string ImagePath;             // model name
    int Row = 0;  // board indices of the top-left square
    int Col = 0;
    int Rotation = 0;  // degrees about the vertical axis: 0, 90, 180 or 270
    int HeightRows = 1;
    int WidthCols = 1;
    int OriginalHeightRows = 1;  // the size as read from the level data
    int OriginalWidthCols = 1;
    bool HasBeenSearched = false;           // searched for secret doors and traps
    bool HasBeenSearchedTreasures = false;  // searched for treasure
    bool IsClonedTile = false;              // a one-square copy; never gets a model
    bool IsOnSecondSheet = false;           // kept in saves; nothing uses it

    LevelTile() = default;
    LevelTile(const MapItem& assetTile, int row, int col, int tileId);

    // From level data: type, model name and size of the map cell's tile, then the model.
    void Init(const MapItem& assetTile, int row, int col, int tileId);
    // Builds the model (also after a restore) and applies the visibility.
    void Init();

    bool IsVisibleToHeroes() const { return _isVisibleToHeroes; }
    void SetIsVisibleToHeroes(bool value);
    // Lights and particles of the model follow the visibility; fog stays on empty tiles unless the set removes it.
    void UpdateVisibleToHeroes();
    void SwitchLights(bool isOn, bool immediate);
    void SwitchParticles(bool isOn);

    // A one-square copy of this tile at (row, col), of the same type, id and model name.
    std::shared_ptr<LevelTile> CreateClone(int row, int col) const;
    int GetFixedRotation() const { return Rotation; }

    template <class V>
    void Fields(V& v) {
        v.Property("ivhh", [this] { return _isVisibleToHeroes; });
        v("ivh", _isVisibleToHeroes);
        v("tt", TileType);
        v("tid", TileId);
        v.NotSaved("Visual", Visual);
        v.NotSaved("Fog", Fog);
        v("imp", ImagePath);
        v("r", Row);
        v("c", Col);
        v("rt", Rotation);
        v("hr", HeightRows);
        v("wc", WidthCols);
        v("ohr", OriginalHeightRows);
        v("owc", OriginalWidthCols);
        v("hbs", HasBeenSearched);
        v("hbst", HasBeenSearchedTreasures);
        v("ic", IsClonedTile);
        v("iss", IsOnSecondSheet);
    }

private:
    bool _isVisibleToHeroes = false;
};
