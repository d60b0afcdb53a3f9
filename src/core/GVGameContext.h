#pragma once
#include <memory>
#include <string>

#include "engine/core/Random.h"

// State of the level being played that the game rules share: their one random source and the tile-set switches.
class GameSettings;

class GVGameContext {
public:
    GVGameContext() = delete;

    // The one random source of the game rules (dice, chances, search rewards, drops); seedable for repeatable games.
    static inline eng::Random Rnd{};

    static inline std::string TileSetName;
    static inline std::string ItemsSetName;
    static inline bool HasClonedTiles = false;  // room tiles are treated as path tiles
    static inline bool IsSeeThroughWalls = false;
    static inline bool HasWallsTexture = true;
    static inline bool IsFogRemovedOnEmpty = false;

    // The player's settings as the game context loaded them (null before); the board reads its camera and
    // highlight choices here.
    static inline std::shared_ptr<GameSettings> Settings;
    // Automatic play drives the heroes: characters stop blocking paths.
    static inline bool IsTestAutoStart = false;

    // A new globally unique identifier in its 36-character text form.
    static std::string NewGuid() { return eng::Uuid::NewV4(); }
};
