#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/records/EditorItem.h"
#include "generator/GenConnection.h"

// A room, corridor block, door or item placed by the generator, with its grid cell and size in squares.
class GeneratorItem {
public:
    int row = 0;  // cell of the top-left square
    int col = 0;
    int w = 1;    // size in squares, from the template
    int h = 1;
    std::shared_ptr<EditorItem> item;
    std::vector<GenConnection> Connections;

    // Every template whose name begins "xcor" is a corridor block.
    static bool IsCorridorName(const std::string& name);
    bool IsCorridor() const;
    // One of its connections leads to a corridor.
    bool HasCorridorConnection() const;
};
