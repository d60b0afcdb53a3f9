/*
 * Checks a generated map and returns its faults as readable messages, with an empty list when none
 * was found. The grid interleaves two kinds of cell: those with even row and column are squares,
 * the rest are the separators between them. Placement is checked first, then the exit and start
 * squares are counted, and last a search from the exit shows which starts connect to it.
 * MapCoverage tells which squares are floor and which item covers them.
 */
#include "generator/GeneratedLevelCheck.h"

#include <deque>

#include "generator/GeneratorEngine.h"
#include "generator/MapCoverage.h"

namespace {

std::string At(int row, int col) { return " at (" + std::to_string(row) + ", " + std::to_string(col) + ")"; }

bool IsWall(const EditorItem& item) { return item.Name.starts_with("awall"); }

// Checks the separators: walls and doors only, and every door between two floor squares.
void CheckSeparators(const MapCoverage& squares, std::vector<std::string>& faults) {
    const MapGrid& map = squares.Map();
    for (int r = 0; r < static_cast<int>(map.size()); ++r)
        for (int c = 0; c < static_cast<int>(map[r].size()); ++c) {
            const auto& item = map[r][c].Item;
            // Squares are left to the other checks, and an empty separator is an open way.
            if ((r % 2 == 0 && c % 2 == 0) || !item) continue;
            const bool door = GeneratorEngine::IsDoorItem(item.get());
            // A cell with both coordinates odd lies where separators cross, so even a wall or door
            // is a fault there.
            if ((r % 2 == 1 && c % 2 == 1) || (!door && !IsWall(*item))) {
                faults.push_back(item->Name + " on a separator" + At(r, c));
            } else if (door) {
                // An odd column separates left from right: a door at (2, 3) needs floor at (2, 2)
                // and (2, 4). An odd row separates the squares above and below.
                const bool between = c % 2 == 1 ? squares.IsFloor(r, c - 1) && squares.IsFloor(r, c + 1)
                                                : squares.IsFloor(r - 1, c) && squares.IsFloor(r + 1, c);
                if (!between) faults.push_back(item->Name + " not between floor squares" + At(r, c));
            }
        }
}

}  // namespace

bool GeneratedLevelCheck::IsPassableItem(const EditorItem& item) {
    if (item.ItemType == EditorItem::EditorItemTypes::Character) return true;  // heroes move, enemies can be killed
    const std::string& name = item.Name;
    // Names starting with trap_block also start with trap, so they have to be excluded explicitly.
    return (name.starts_with("trap") && !name.starts_with("trap_block")) || name.starts_with("drop") ||
           name.starts_with("holder_event");
}

bool GeneratedLevelCheck::IsPassableSeparator(const EditorItem* item) {
    return !item || GeneratorEngine::IsDoorItem(item);
}

std::vector<std::string> GeneratedLevelCheck::Faults(const MapGrid& map) {
    std::vector<std::string> faults;
    const MapCoverage squares(map);
    CheckSeparators(squares, faults);
    for (const auto& [square, second] : squares.Overlaps())
        faults.push_back(map[second.Row][second.Col].Item->Name + " overlaps another item" + At(square.Row, square.Col));

    std::vector<MapPoint> exits;
    std::vector<std::vector<MapPoint>> starts(HEROES_COUNT);
    // Steps of two visit the squares only.
    for (int r = 0; r < static_cast<int>(map.size()); r += 2)
        for (int c = 0; c < static_cast<int>(map[r].size()); c += 2) {
            const auto& item = map[r][c].Item;
            if (!item) continue;
            if (item->Name.starts_with("exit")) exits.push_back({r, c});
            for (int hero = 0; hero < HEROES_COUNT; ++hero)
                if (item->Name == "start0" + std::to_string(hero + 1)) starts[hero].push_back({r, c});
        }
    // Reported for each covered square, so an item with two squares off the floor gives two
    // faults.
    for (int r = 0; r < static_cast<int>(map.size()); r += 2)
        for (int c = 0; c < static_cast<int>(map[r].size()); c += 2)
            if (const auto owner = squares.CoveredBy(r, c); owner && !squares.IsFloor(r, c))
                faults.push_back(map[owner->Row][owner->Col].Item->Name + " off the floor" + At(r, c));

    if (exits.size() != 1) faults.push_back(std::to_string(exits.size()) + " exits instead of one");
    for (int hero = 0; hero < HEROES_COUNT; ++hero)
        if (starts[hero].size() != 1)
            faults.push_back(std::to_string(starts[hero].size()) + " start squares for hero " +
                             std::to_string(hero + 1));
    // Without exactly one exit the search has no definite origin, so the faults found so far are
    // returned and reachability is not judged.
    if (exits.size() != 1) return faults;

    // Breadth first from the exit's entry square (its top-left square); steps are symmetric.
    const MapPoint entry = exits.front();
    // An item blocks all the squares it covers, not just the one that holds it, so the test goes
    // through the covering item.
    auto passable = [&](int r, int c) {
        if (!squares.IsFloor(r, c)) return false;
        if (MapPoint{r, c} == entry) return true;  // the other squares of the exit block are not
        const auto owner = squares.CoveredBy(r, c);
        return !owner || IsPassableItem(*map[owner->Row][owner->Col].Item);
    };
    std::vector<std::vector<bool>> reached(map.size());
    for (size_t r = 0; r < map.size(); ++r) reached[r].assign(map[r].size(), false);
    // One search from the exit serves all the heroes, instead of one from each start.
    std::deque<MapPoint> queue{entry};
    reached[entry.Row][entry.Col] = true;
    while (!queue.empty()) {
        const MapPoint at = queue.front();
        queue.pop_front();
        for (const auto& [dr, dc] : {std::pair{0, -1}, {-1, 0}, {0, 1}, {1, 0}}) {
            // The separator is one cell away and the next square two: going right from (4, 4), the
            // step crosses (4, 5) and lands on (4, 6).
            const int sr = at.Row + dr, sc = at.Col + dc, tr = at.Row + 2 * dr, tc = at.Col + 2 * dc;
            // Exists comes first, because at the map's edge the indices may lie outside it.
            if (!squares.Exists(sr, sc) || !IsPassableSeparator(map[sr][sc].Item.get())) continue;
            // The floor test runs before reached is indexed, so only a floor square is looked up
            // there.
            if (!passable(tr, tc) || reached[tr][tc]) continue;
            // Marked when queued rather than when taken out, so no square enters the queue twice
            // and the loop ends.
            reached[tr][tc] = true;
            queue.push_back({tr, tc});
        }
    }
    for (int hero = 0; hero < HEROES_COUNT; ++hero)
        for (const MapPoint& start : starts[hero])
            if (!reached[start.Row][start.Col])
                faults.push_back("start " + std::to_string(hero + 1) + " cannot reach the exit" + At(start.Row, start.Col));
    return faults;
}
