#pragma once

// The game-services leaderboards of the built-in quests.
struct LeaderboardsConsts {
    // Identifiers of the game's registration with the game services.
    struct LeaderboardIds {
        static constexpr const char* AWorldInDanger = "lb_aworldindanger";
        static constexpr const char* TheDarkTower = "lb_thedarktower";
        static constexpr const char* TheArena = "lb_thearena";
        static constexpr const char* TheLostRune = "lb_thelostrune";
        static constexpr const char* TheLostTreasure = "lb_thelosttreasure";
    };
};
