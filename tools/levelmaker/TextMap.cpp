/*
 * Turns a drawing into the grid of map items, in three passes that must run in this order. Rooms
 * come first and number the squares they cover; then every other drawn square becomes corridor and
 * the items and characters are placed; last come the separators, whose walls depend on the
 * finished areas. Squares sit at even rows and columns, so each loop over squares steps by two. A
 * Builder serves for one Build, which moves its grid out.
 */
#include "TextMap.h"

#include "generator/GeneratorEngine.h"

namespace {

using ItemTypes = EditorItem::EditorItemTypes;

constexpr const char* CORRIDOR_TILE = "tile001";
// Two squares are open to each other when their numbers are equal, so all corridors share 0 while
// each room has a number of its own.
constexpr int NO_FLOOR = -1, CORRIDOR = 0;  // squares' areas; rooms are numbered from 1

class Builder {
public:
    Builder(const SourceText& source, const MapLegend& legend) : source(source), legend(legend) {
        textRows = static_cast<int>(source.MapRows.size());
        for (const auto& row : source.MapRows) textCols = std::max(textCols, static_cast<int>(row.size()));
        if (textRows == 0) source.Fail(source.MapFirstLine, "the map is empty");
        // The extra row makes the count odd, so the grid begins and ends with a row of squares: 5
        // drawn rows give 5 + 4 = 9, and 6 give 6 + 4 + 1 = 11. The margin is even, so a drawn
        // square stays at an even index.
        rows = textRows + 2 * TextMap::MARGIN + (textRows % 2 == 0);
        cols = textCols + 2 * TextMap::MARGIN + (textCols % 2 == 0);
        area.assign(rows, std::vector<int>(cols, NO_FLOOR));
        used.assign(rows, std::vector<bool>(cols, false));
        for (int r = 0; r < rows; ++r) {
            map.emplace_back(cols);
            for (int c = 0; c < cols; ++c) {
                map[r][c].IsVSep = r % 2 != 0;  // as the generator marks them
                map[r][c].IsHSep = c % 2 != 0;
            }
        }
    }

    MapGrid Build() {
        LayRooms();
        PlaceSquares();
        PlaceSeparators();
        return std::move(map);
    }

private:
    // The drawing's character at a map cell; blank outside the drawing.
    char At(int r, int c) const {
        const int tr = r - TextMap::MARGIN, tc = c - TextMap::MARGIN;
        if (tr < 0 || tr >= textRows || tc < 0) return ' ';
        const std::string& row = source.MapRows[tr];
        // Rows may have different lengths; what is past the end of a short one reads as blank.
        return tc < static_cast<int>(row.size()) ? row[tc] : ' ';
    }

    [[noreturn]] void Fail(int r, int c, const std::string& message) const {
        source.Fail(source.MapFirstLine + r - TextMap::MARGIN,
                    "column " + std::to_string(c - TextMap::MARGIN + 1) + ": " + message);
    }

    void LayRooms() {
        int rooms = 0;
        for (int r = 0; r < rows; r += 2)
            for (int c = 0; c < cols; c += 2) {
                const MapLegend::Piece* piece = legend.Find(At(r, c));
                if (!piece || piece->Kind != MapLegend::Kinds::Room) continue;
                ++rooms;
                // The tile is stored on the top-left square only; the room's other squares are
                // known by their area number.
                map[r][c].Tile = GeneratorEngine::CreateEditorItem(ItemTypes::Tile, piece->Name, piece->Width,
                                                                   piece->Height);
                // Sizes are in squares and a square is two cells from the next, so a room 3 wide
                // at column 4 covers columns 4, 6 and 8.
                for (int rr = r; rr < r + 2 * piece->Height; rr += 2)
                    for (int cc = c; cc < c + 2 * piece->Width; cc += 2) {
                        // The bounds are tested before the area is read, since a room near the
                        // edge may reach past the grid. Each square under a room must be drawn, at
                        // least as '.'.
                        if (rr >= rows || cc >= cols || At(rr, cc) == ' ') Fail(rr, cc, "room " + piece->Name + " covers a blank square");
                        // A room's character repeated inside the room also ends here, as each one
                        // starts a new room.
                        if (area[rr][cc] != NO_FLOOR) Fail(rr, cc, "two rooms overlap");
                        area[rr][cc] = rooms;
                    }
            }
    }

    std::shared_ptr<EditorItem> Character(const std::string& name) {
        return GeneratorEngine::CreateEditorItem(ItemTypes::Character, name, 1, 1);
    }

    // An item of several squares is drawn on all of them; they are taken by its top-left square.
    void Claim(int r, int c, int width, int height) {
        const char symbol = At(r, c);
        for (int rr = r; rr < r + 2 * height; rr += 2)
            for (int cc = c; cc < c + 2 * width; cc += 2) {
                // Past the grid At gives a blank, which never equals the symbol, so the test fails
                // before used is read out of range. Two equal items side by side work, as each
                // takes its own squares in turn.
                if (At(rr, cc) != symbol || used[rr][cc])
                    Fail(rr, cc, std::string("'") + symbol + "' must cover " + std::to_string(width) + " x " +
                                     std::to_string(height) + " squares");
                used[rr][cc] = true;
            }
    }

    void PlaceSquares() {
        for (int r = 0; r < rows; r += 2)
            for (int c = 0; c < cols; c += 2) {
                const char symbol = At(r, c);
                if (symbol == ' ') continue;
                MapItem& cell = map[r][c];
                // Floor is laid before the used test below, so every square under a large item
                // gets its tile, not just the first.
                if (area[r][c] == NO_FLOOR) {
                    area[r][c] = CORRIDOR;
                    cell.Tile = GeneratorEngine::CreateEditorItem(ItemTypes::Tile, CORRIDOR_TILE, 1, 1);
                }
                // Squares taken by an item whose top-left square came earlier in the scan; without
                // this each would start the item again.
                if (used[r][c]) continue;
                if (symbol >= '1' && symbol <= '4') {
                    // The digit becomes part of the name: '3' places "start03".
                    cell.Item = Character(std::string("start0") + symbol);
                } else if (symbol == 'X') {
                    Claim(r, c, 2, 2);
                    cell.Item = GeneratorEngine::CreateEditorItem(ItemTypes::Item, "exit01", 2, 2);
                } else if (symbol == 'T') {
                    cell.Item = GeneratorEngine::CreateEditorItem(ItemTypes::Item, "trap_dmg", 1, 1);
                } else if (symbol != '.') {
                    PlacePiece(r, c, symbol);
                }
            }
    }

    void PlacePiece(int r, int c, char symbol) {
        const MapLegend::Piece* piece = legend.Find(symbol);
        if (!piece) Fail(r, c, std::string("'") + symbol + "' is not in the legend");
        // LayRooms has already placed the room, so its character leaves nothing more on the
        // square.
        if (piece->Kind == MapLegend::Kinds::Room) return;
        MapItem& cell = map[r][c];
        cell.PrizeGold = piece->Gold;
        cell.PrizeCardId = piece->Card;
        if (piece->Kind == MapLegend::Kinds::Item) {
            Claim(r, c, piece->Width, piece->Height);
            // The item sits in its top-left cell alone; Claim has marked the others as used.
            cell.Item = GeneratorEngine::CreateEditorItem(ItemTypes::Item, piece->Name, piece->Width, piece->Height);
            cell.IsSpecial = piece->IsSpecial;
            return;
        }
        cell.Item = Character(piece->Name);
        // For a character the special mark comes from its kind, Boss, while an item takes it from
        // the legend piece.
        cell.IsSpecial = piece->Kind == MapLegend::Kinds::Boss;
        cell.SpecialCharName = piece->CharName;
        cell.CustomAttackDice = piece->Attack;
        cell.CustomDefenseDice = piece->Defense;
    }

    void PlaceSeparators() {
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                if (r % 2 == 0 && c % 2 == 0) continue;
                const char symbol = At(r, c);
                // Both indices odd is the corner between four squares, which belongs to no pair of
                // neighbours and can hold no wall or door.
                if (r % 2 != 0 && c % 2 != 0) {
                    if (symbol != ' ') Fail(r, c, "nothing stands where four squares meet");
                    continue;
                }
                const char* name = nullptr;
                switch (symbol) {
                    case 'D': name = "door01"; break;
                    case 'd': name = "door02"; break;
                    case 'S': name = "secretdoor01"; break;
                    case 's': name = "secretdoor02"; break;
                    // A drawn wall stands even inside a room, where IsParting would leave the
                    // squares open.
                    case '#': name = Wall(r); break;
                    // Leaves the name null, so no wall is made even between two areas.
                    case '_': break;
                    case ' ': if (IsParting(r, c)) name = Wall(r); break;
                    default: Fail(r, c, std::string("'") + symbol + "' cannot stand between squares");
                }
                if (name) map[r][c].Item = GeneratorEngine::CreateEditorItem(ItemTypes::Item, name, 1, 1);
            }
    }

    // An odd row lies between a square above and one below, so its wall is the "h_06" piece; an
    // even row separates left from right and takes "h_05".
    static const char* Wall(int r) { return r % 2 != 0 ? "awall_h_06" : "awall_h_05"; }

    // Outside the grid counts as no floor, so neighbours can be asked for without a bounds test.
    int AreaOf(int r, int c) const { return r < 0 || c < 0 || r >= rows || c >= cols ? NO_FLOOR : area[r][c]; }

    // A wall stands between floor and no floor, and between two different places (a room and a corridor, or
    // two rooms); a room's own squares and the squares of the corridors are open to each other.
    bool IsParting(int r, int c) const {
        // Corners never get here, so an odd row means an even column and the neighbours are above
        // and below; otherwise they are left and right. Room 1 beside corridor 0 gives a wall, as
        // does corridor 0 beside -1, but 0 beside 0 does not.
        const int a = r % 2 != 0 ? AreaOf(r - 1, c) : AreaOf(r, c - 1);
        const int b = r % 2 != 0 ? AreaOf(r + 1, c) : AreaOf(r, c + 1);
        return a != b;
    }

    const SourceText& source;
    const MapLegend& legend;
    int textRows = 0, textCols = 0, rows = 0, cols = 0;
    MapGrid map;
    std::vector<std::vector<int>> area;
    std::vector<std::vector<bool>> used;
};

} // namespace

MapGrid TextMap::Build(const SourceText& source, const MapLegend& legend) { return Builder(source, legend).Build(); }
