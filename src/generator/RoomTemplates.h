#pragma once

// The room tiles of the "Dungeon01" tile set with their sizes in squares (width x height), in the generator's
// catalogue order; the board builds its floor models from the same table.
struct RoomTemplate {
    const char* name;
    int w;
    int h;
};

inline constexpr RoomTemplate ROOM_TEMPLATES[] = {
    {"tile1_01", 4, 3}, {"tile1_02", 4, 3}, {"tile1_03", 3, 5}, {"tile1_04", 4, 5}, {"tile1_05", 4, 5},
    {"tile2_01", 3, 5}, {"tile2_02", 4, 4}, {"tile2_03", 4, 4}, {"tile2_04", 4, 4}, {"tile2_05", 4, 4},
    {"tile3_01", 4, 4}, {"tile3_02", 2, 3}, {"tile3_03", 2, 3}, {"tile3_04", 4, 4}, {"tile3_05", 4, 5},
    {"tile3_06", 3, 5}, {"tile4_01", 4, 3}, {"tile4_02", 4, 4}, {"tile4_03", 4, 5}, {"tile4_04", 3, 5},
    {"tile4_05", 4, 4}, {"tile5_01", 6, 6}, {"tile6_01", 5, 3}, {"tile6_02", 3, 2}, {"tile6_03", 3, 2},
    {"tile6_04", 5, 3}, {"tile6_05", 3, 4}, {"tile6_06", 5, 4},
};
