#pragma once
#include <map>
#include <string>

#include "SourceText.h"

// What a character of a text map stands for, beside the characters every map shares: a room tile, an enemy,
// a boss, or an item (chest, special item, armory, decoration, block). Legend lines read
//   <char> room <tile>
//   <char> enemy|boss <kind> [name="Own Name"] [attack=N] [defense=N] [gold=N] [card=N]
//   <char> item <model> [special] [gold=N] [card=N]
class MapLegend {
public:
    enum class Kinds { Room, Enemy, Boss, Item };

    struct Piece {
        Kinds Kind = Kinds::Item;
        std::string Name;      // tile, enemy kind or item model
        std::string CharName;  // an enemy's own name
        int Gold = 0;          // chest gold, or gold per kill
        int Card = 0;          // special prize card
        int Attack = 0, Defense = 0;  // an enemy's own dice
        bool IsSpecial = false;       // an item that must be searched before the exit opens
        int Width = 1, Height = 1;    // in squares
    };

    // The characters with a fixed meaning in every map, which a legend may not take.
    static constexpr const char* RESERVED = " .1234XTDdSs#_";

    static MapLegend Parse(const SourceText& source);

    const Piece* Find(char symbol) const;

private:
    std::map<char, Piece> pieces;
};
