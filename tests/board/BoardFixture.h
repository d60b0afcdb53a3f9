#pragma once
#include <memory>
#include <string>
#include <vector>

#include "board/LevelSquare.h"

// A board drawn as text in board cells, one character per cell (the doubled grid: squares at even row and even
// column, separators between them). Squares: '.' corridor tile, 'r' room tile, 'e' empty tile, '_' no tile,
// 'B' block item, 'T' hidden trap, 't' trap seen by the heroes, 'X' exit, 'c' chest (the last five on a corridor
// tile). Separators: ' ' or '+' nothing, '#' wall, 'D' door, 'S' secret door not found, 's' secret door found.
// Rows may differ in length.
inline LevelSquares BoardFromText(const std::vector<std::string>& rows) {
    using Items = GVConsts::LevelItemTypes;
    LevelSquares squares(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            const int row = static_cast<int>(r), col = static_cast<int>(c);
            const char cell = rows[r][c];
            const bool isSquare = row % 2 == 0 && col % 2 == 0;
            auto square = std::make_shared<LevelSquare>(isSquare ? SquareTypes::Normal : SquareTypes::Separator, row, col);
            const auto item = [&](Items type) {
                square->Item = std::make_shared<LevelItem>();
                square->Item->ItemType = type;
                square->Item->Row = row;
                square->Item->Col = col;
                return square->Item;
            };
            if (isSquare && cell != '_') {
                square->Tile = std::make_shared<LevelTile>();
                square->Tile->Row = row;
                square->Tile->Col = col;
                square->Tile->TileType = cell == 'r'   ? GVConsts::LevelTileTypes::room
                                         : cell == 'e' ? GVConsts::LevelTileTypes::empty
                                                       : GVConsts::LevelTileTypes::path;
            }
            switch (cell) {
                case 'B': item(Items::block); break;
                case 'T': item(Items::trapDamage); break;
                case 't': item(Items::trapDamage)->SetIsVisibleToHeroes(true); break;
                case 'X': item(Items::exit); break;
                case 'c': item(Items::chest); break;
                case '#': item(Items::wall); break;
                case 'D': item(Items::door); break;
                case 'S': item(Items::secretDoor); break;
                case 's': item(Items::secretDoor)->HasBeenSearched = true; break;
                default: break;
            }
            squares[r].push_back(square);
        }
    }
    return squares;
}
