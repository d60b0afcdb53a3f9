/*
 * Runs AStarPathFinder on maps drawn as text and compares its paths with hand-counted lengths or
 * with a plain breadth-first walk. TextMap answers cell by cell, while FastTextMap adds the
 * shortcuts a search may use, and both have to lead to the same result. ExpectConnected checks the
 * steps of a found path, so a right length with a broken route still fails. Random boards come
 * from fixed seeds, and finders are reused across searches to show up state left behind by an
 * earlier one. Coordinates are column first, then row.
 */
#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <string>
#include <vector>

#include "board/AStarPathFinder.h"
#include "board/ClosestSquaredHeuristic.h"
#include "board/ManhattanHeuristic.h"

namespace {

// A map drawn as text: '#' is blocked, anything else free; rows top to bottom.
class TextMap : public TileBasedMap {
public:
    explicit TextMap(std::vector<std::string> rows) : rows(std::move(rows)) {}

    // The width comes from the first row and blocked() indexes without a range check, so there
    // must be at least one row and all rows must be equally long.
    int getWidthInTiles() const override { return static_cast<int>(rows.front().size()); }
    int getHeightInTiles() const override { return static_cast<int>(rows.size()); }
    bool blocked(int x, int y) const override { return rows[y][x] == '#'; }
    // With a cost of 1 per step the cheapest path is also the shortest, which lets the tests
    // compare lengths.
    float getCost(int, int, int, int) const override { return 1; }
    // The target gets no exemption on this map, so a target drawn as '#' cannot be reached.
    void setTarget(int, int) override {}

    // Left public so that a test can redraw the map between two searches of the same finder, and
    // so that derived maps can read the cells.
    std::vector<std::string> rows;
};

// The same map declaring what a search can use to go faster: one cost for every step, and whole columns.
class FastTextMap : public TextMap {
public:
    using TextMap::TextMap;

    // Has to agree with getCost, which returns 1 here too; otherwise the fast and the plain search
    // would be solving different problems.
    std::optional<float> uniformStepCost() const override { return 1; }
    bool blockedColumn(int x, std::span<uint8_t> blocked) const override {
        // With the flag on, columns 0, 2 and 4 are told whole while 1 and 3 are refused before
        // anything is written, so one search has to mix both ways of asking.
        if (x % 2 != 0 && tellsEvenColumnsOnly) return false;
        // The span decides how many rows are read, so it must not be longer than the map is high.
        for (std::size_t y = 0; y < blocked.size(); ++y) blocked[y] = rows[y][static_cast<std::size_t>(x)] == '#';
        return true;
    }
    bool tellsEvenColumnsOnly = false;  // leaves the search to ask the other columns cell by cell
};

// Each step of a path moves to a free neighbouring cell.
void ExpectConnected(const AStarPath& path, const TextMap& map, bool diagonal) {
    // Starts at the second cell, so the start itself is not checked for being free; a search may
    // begin on a blocked cell.
    for (int i = 1; i < path.getLength(); ++i) {
        const int dx = std::abs(path.getX(i) - path.getX(i - 1));
        const int dy = std::abs(path.getY(i) - path.getY(i - 1));
        // The lower bound rejects a step that stays on the same cell, the upper ones a jump over a
        // cell.
        EXPECT_TRUE(dx <= 1 && dy <= 1 && dx + dy >= 1) << "step " << i;
        if (!diagonal) {
            EXPECT_EQ(dx + dy, 1) << "step " << i;
        }
        EXPECT_FALSE(map.blocked(path.getX(i), path.getY(i))) << "step " << i;
    }
}

// One search and its expected outcome; sx and tx are columns, sy and ty rows.
struct PathCase {
    const char* name;
    std::vector<std::string> rows;
    int sx, sy, tx, ty;
    bool diagonal;
    int expectedLength;  // cells including start and target; 0 = no path
};

class AStarPathFinderCases : public ::testing::TestWithParam<PathCase> {};

// Each case on a map asked cell by cell and step by step, and on one telling its step cost and whole columns.
TEST_P(AStarPathFinderCases, FindsTheShortestPathOrNone) {
    const PathCase& c = GetParam();
    TextMap plain(c.rows);
    FastTextMap fast(c.rows);
    // The cast gives both list entries the same pointer type, without which the loop's list could
    // not be deduced.
    for (TextMap* map : {&plain, static_cast<TextMap*>(&fast)}) {
        SCOPED_TRACE(map == &fast ? "fast map" : "plain map");
        AStarPathFinder finder(*map, 2500, c.diagonal);
        const auto path = finder.findPath(c.sx, c.sy, c.tx, c.ty);
        if (c.expectedLength == 0) {
            EXPECT_FALSE(path.has_value());
            // Goes on to the next map instead of returning, so a case without a path is checked on
            // the fast map as well.
            continue;
        }
        ASSERT_TRUE(path.has_value());
        EXPECT_EQ(path->getLength(), c.expectedLength);
        EXPECT_EQ(path->getStep(0), (AStarPath::Step{c.sx, c.sy}));
        EXPECT_EQ(path->getStep(path->getLength() - 1), (AStarPath::Step{c.tx, c.ty}));
        ExpectConnected(*path, *map, c.diagonal);
    }
}

// AroundAWall goes down 2, right 2, up 2 and right 2, which is 8 steps and 9 cells. From (0, 0) to
// (3, 3) takes 3 diagonal steps, so 4 cells, but 6 straight steps, so 7 cells, when diagonals are
// forbidden. DiagonalSqueezesPastCorner expects a diagonal step even between two blocked cells.
// The case names become test names, so they must be unique and hold just letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Maps, AStarPathFinderCases,
    ::testing::Values(
        PathCase{"OpenRow", {"....."}, 0, 0, 4, 0, false, 5},
        PathCase{"StartIsTarget", {"...", "...", "..."}, 1, 1, 1, 1, false, 1},
        PathCase{"AroundAWall", {".#...", ".#.#.", "...#."}, 0, 0, 4, 0, false, 9},
        PathCase{"WalledOff", {"..#..", "..#..", "..#.."}, 0, 0, 4, 2, false, 0},
        PathCase{"TargetOutsideMap", {"...", "..."}, 0, 0, 5, 0, false, 0},
        PathCase{"StartOutsideMap", {"...", "..."}, -1, 0, 2, 0, false, 0},
        PathCase{"BlockedTarget", {"..#"}, 0, 0, 2, 0, false, 0},
        PathCase{"BlockedStartStillLeaves", {"#.."}, 0, 0, 2, 0, false, 3},
        PathCase{"DiagonalShortcut", {"....", "....", "....", "...."}, 0, 0, 3, 3, true, 4},
        PathCase{"NoDiagonalWhenForbidden", {"....", "....", "....", "...."}, 0, 0, 3, 3, false, 7},
        PathCase{"DiagonalSqueezesPastCorner", {".#", "#."}, 0, 0, 1, 1, true, 2},
        PathCase{"OutOfAPocket", {"......", ".####.", ".#..#.", ".#.##.", "......"}, 2, 2, 0, 0, false, 9}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AStarPathFinder, SearchDistanceLimitsTheSearch) {
    TextMap map({std::string(40, '.')});
    // The target is 39 steps away: out of reach with a limit of 10, well within 2500.
    EXPECT_FALSE(AStarPathFinder(map, 10, false).findPath(0, 0, 39, 0).has_value());
    EXPECT_TRUE(AStarPathFinder(map, 2500, false).findPath(0, 0, 39, 0).has_value());
}

TEST(AStarPathFinder, ASecondSearchOnTheSameFinderIsNotSpoiledByTheFirst) {
    TextMap map({"......", ".####.", "......"});
    AStarPathFinder finder(map, 2500, false);
    ASSERT_TRUE(finder.findPath(0, 0, 5, 2).has_value());
    const auto back = finder.findPath(5, 2, 0, 0);
    ASSERT_TRUE(back.has_value());
    // Five columns and two rows make 7 steps, so 8 cells along the edge of the map.
    EXPECT_EQ(back->getLength(), 8);
    EXPECT_EQ(back->getStep(0), (AStarPath::Step{5, 2}));
    // Closing the middle row cuts the top from the bottom. The finder has to ask the map again to
    // notice, since it found a way between these same two cells before.
    map.rows[1] = "######";
    map.rows[0] = "......";
    EXPECT_FALSE(finder.findPath(0, 0, 5, 2).has_value());
}

TEST(AStarPathFinder, ManhattanEstimateKeepsShortestLengthOnAGrid) {
    TextMap map({"........", ".######.", "........"});
    AStarPathFinder finder(map, 2500, false, std::make_unique<ManhattanHeuristic>(1));
    const auto path = finder.findPath(0, 1, 7, 1);
    ASSERT_TRUE(path.has_value());
    // The way leaves row 1, follows a free row across all 8 columns and returns: 1 + 8 + 1 cells.
    // The Manhattan distance is 7 against 9 real steps, so the estimate does not exceed the true
    // cost.
    EXPECT_EQ(path->getLength(), 10);
}

// Steps of the shortest 4-connected way by a breadth-first walk; -1 when there is none.
int ShortestSteps(const TextMap& map, int sx, int sy, int tx, int ty) {
    const int w = map.getWidthInTiles(), h = map.getHeightInTiles();
    // Cell (x, y) is stored at y * w + x, and -1 marks a cell not reached yet.
    std::vector<int> steps(static_cast<std::size_t>(w * h), -1);
    std::deque<std::pair<int, int>> queue{{sx, sy}};
    // The start is entered without asking whether it is blocked, matching the finder, which may
    // leave a blocked start.
    steps[static_cast<std::size_t>(sy * w + sx)] = 0;
    while (!queue.empty()) {
        const auto [x, y] = queue.front();
        queue.pop_front();
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= w || ny >= h || map.blocked(nx, ny)) continue;
            int& seen = steps[static_cast<std::size_t>(ny * w + nx)];
            // The queue hands out cells in order of distance, so the first visit already holds the
            // smallest count and later ones are skipped.
            if (seen >= 0) continue;
            seen = steps[static_cast<std::size_t>(y * w + x)] + 1;
            queue.emplace_back(nx, ny);
        }
    }
    return steps[static_cast<std::size_t>(ty * w + tx)];
}

// On random boards of every density, one finder serving many searches finds each shortest way (or none) and
// walks it through free cells only; a map telling its step cost and whole columns (or only some columns) gets
// the very same paths.
TEST(AStarPathFinder, RandomBoardsGiveTheShortestPathsOnAReusedFinder) {
    // The generator's sequence is fixed by the standard for a given seed, so a failing pair can be
    // found again by its number.
    std::mt19937 random(5);
    for (const int percentBlocked : {0, 10, 20, 30, 40}) {
        std::vector<std::string> rows(24, std::string(30, '.'));
        for (auto& row : rows)
            for (char& cell : row)
                if (static_cast<int>(random() % 100) < percentBlocked) cell = '#';
        TextMap map(rows);
        FastTextMap fastMap(rows);
        FastTextMap evenColumnsMap(rows);
        evenColumnsMap.tellsEvenColumnsOnly = true;
        AStarPathFinder finder(map, 2500, false);
        AStarPathFinder fastFinder(fastMap, 2500, false);
        AStarPathFinder evenColumnsFinder(evenColumnsMap, 2500, false);
        for (int i = 0; i < 60; ++i) {
            const int sx = static_cast<int>(random() % 30), sy = static_cast<int>(random() % 24);
            const int tx = static_cast<int>(random() % 30), ty = static_cast<int>(random() % 24);
            // This also keeps out a start and target on the same blocked cell, which ShortestSteps
            // would count as reached in 0 steps.
            if (map.blocked(tx, ty)) continue;  // a blocked target has no path by definition
            const int expected = ShortestSteps(map, sx, sy, tx, ty);
            const auto path = finder.findPath(sx, sy, tx, ty);
            ASSERT_EQ(path.has_value(), expected >= 0) << percentBlocked << "% pair " << i;
            const auto fastPath = fastFinder.findPath(sx, sy, tx, ty);
            const auto evenColumnsPath = evenColumnsFinder.findPath(sx, sy, tx, ty);
            ASSERT_EQ(fastPath.has_value(), path.has_value()) << percentBlocked << "% pair " << i;
            ASSERT_EQ(evenColumnsPath.has_value(), path.has_value()) << percentBlocked << "% pair " << i;
            if (!path) continue;
            EXPECT_EQ(path->getLength() - 1, expected) << percentBlocked << "% pair " << i;
            // Compares the cells, not just the length, so ties between equally short ways must be
            // broken alike on all three maps.
            EXPECT_EQ(fastPath->getSteps(), path->getSteps()) << percentBlocked << "% pair " << i;
            EXPECT_EQ(evenColumnsPath->getSteps(), path->getSteps()) << percentBlocked << "% pair " << i;
            ExpectConnected(*path, map, false);
        }
    }
}

// Steps onto a digit cost that much: the way goes round the dear cells while that is cheaper.
TEST(AStarPathFinder, StepCostsAskedOfTheMapChooseTheCheaperWay) {
    class CostMap : public TextMap {
    public:
        using TextMap::TextMap;
        // The price depends on the cell stepped onto, not on the one left; cells without a digit
        // cost 1.
        float getCost(int, int, int tx, int ty) const override {
            const char cell = rows[static_cast<std::size_t>(ty)][static_cast<std::size_t>(tx)];
            return cell >= '1' && cell <= '9' ? static_cast<float>(cell - '0') : 1.0f;
        }
    };
    // Straight through costs 9 + 9 + 9 + 1 = 28, round the top or bottom 6 steps of 1, hence 7
    // cells that avoid (2, 1).
    CostMap around({".....", ".999.", "....."});
    const auto detour = AStarPathFinder(around, 2500, false).findPath(0, 1, 4, 1);
    ASSERT_TRUE(detour.has_value());
    EXPECT_EQ(detour->getLength(), 7);
    EXPECT_FALSE(detour->contains(2, 1));
    // With walls on both sides the dear row is the one way left, at 2 + 2 + 2 + 1 = 7.
    CostMap through({"#####", ".222.", "#####"});
    const auto straight = AStarPathFinder(through, 2500, false).findPath(0, 1, 4, 1);
    ASSERT_TRUE(straight.has_value());
    EXPECT_EQ(straight->getLength(), 5);
}

// The squared distance overestimates, so cells are re-costed after they were expanded: the paths still run
// connected from the start to the target.
TEST(AStarPathFinder, AnOverestimatingEstimateStillGivesWholePaths) {
    std::mt19937 random(9);
    std::vector<std::string> rows(20, std::string(20, '.'));
    for (auto& row : rows)
        for (char& cell : row)
            if (random() % 100 < 25) cell = '#';
    TextMap map(rows);
    AStarPathFinder finder(map, 2500, false, std::make_unique<ClosestSquaredHeuristic>());
    for (int i = 0; i < 40; ++i) {
        const int sx = static_cast<int>(random() % 20), sy = static_cast<int>(random() % 20);
        const int tx = static_cast<int>(random() % 20), ty = static_cast<int>(random() % 20);
        if (map.blocked(tx, ty)) continue;
        const auto path = finder.findPath(sx, sy, tx, ty);
        // Just the existence of a path is compared with the walk: an estimate that is too high can
        // settle on a longer way, so the length is not checked.
        ASSERT_EQ(path.has_value(), ShortestSteps(map, sx, sy, tx, ty) >= 0) << "pair " << i;
        if (!path) continue;
        EXPECT_EQ(path->getStep(0), (AStarPath::Step{sx, sy})) << "pair " << i;
        EXPECT_EQ(path->getStep(path->getLength() - 1), (AStarPath::Step{tx, ty})) << "pair " << i;
        ExpectConnected(*path, map, false);
    }
}

TEST(AStarPath, StepsEditsAndLookups) {
    AStarPath path;
    EXPECT_EQ(path.getLength(), 0);
    path.appendStep(2, 3);
    // Prepending puts (1, 3) in front, so the order becomes (1, 3), (2, 3), (2, 4) and the lookups
    // below use the shifted indices.
    path.prependStep(1, 3);
    path.appendStep(2, 4);
    EXPECT_EQ(path.getStepsCount(), 3);
    EXPECT_EQ(path.getX(0), 1);
    EXPECT_EQ(path.getY(2), 4);
    EXPECT_TRUE(path.contains(2, 3));
    EXPECT_FALSE(path.contains(3, 2));
    EXPECT_EQ(std::hash<AStarPath::Step>{}({3, 4}), 12u);
}

} // namespace
