#pragma once

// The board's object templates and materials for the tile set "Dungeon01", as simple procedural models: the
// standard square, item and highlight templates, the floor tiles, walls, doors, exits, chests, traps, blocks,
// decorations and bags, the highlight materials and the board's particle effects. Registering again does nothing.
class Dungeon01Models {
public:
    Dungeon01Models() = delete;

    static void Register();
};
