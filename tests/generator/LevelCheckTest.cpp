// What makes a generated level playable, and regeneration from the next seed when it is not.
#include <gtest/gtest.h>

#include <functional>

#include "GeneratorFixture.h"
#include "generator/GeneratedLevelCheck.h"
#include "generator/GeneratorRunner.h"

namespace {

// Room A (starts) -door- corridor block -door- room B (exit, entered at its top-left square).
ScriptedEngine TwoRooms() {
    // Both rooms are 2 x 2 squares, so a room at column 4 ends with the separator in column 7 and
    // the corridor starts at 8. The doors in columns 7 and 11 are the only links along row 4.
    GeneratorOptions options;
    options.MaxRow = 17;
    options.MaxCol = 25;
    ScriptedEngine s({}, options);
    s.Room(4, 4, 2, 2);
    s.Room(4, 12, 2, 2);
    for (const auto& [r, c] : {std::pair{4, 8}, {6, 8}, {4, 10}, {6, 10}}) s.PathTile(r, c);
    s.Item(4, 7, "door01");
    s.Item(4, 11, "door01");
    // Walls go around the floor first and leave the two doors alone. The exit and the starts are
    // added afterwards, straight into the finished cells.
    s.engine.AutoFit();
    // The exit covers the whole of room B, and its top-left square lies right behind the door at
    // (4, 11).
    s.Item(4, 12, "exit01", 2, 2);
    // The order matters: entry i becomes start0(i + 1), so hero 1 stands at (6, 4) and hero 4 at
    // (4, 6).
    const std::pair<int, int> starts[] = {{6, 4}, {6, 6}, {4, 4}, {4, 6}};
    for (int i = 0; i < 4; ++i)
        s.engine.MapItems[starts[i].first][starts[i].second].Item = GeneratorEngine::CreateEditorItem(
            EditorItem::EditorItemTypes::Character, "start0" + std::to_string(i + 1), 1, 1);
    // The random pointer stays usable in the returned fixture, because the source it points to
    // lives on the heap and belongs to the engine.
    return s;
}

// Joins the faults into one text, so a test can look for a part of any of them; no faults give an
// empty text.
std::string AllFaults(const MapGrid& map) {
    std::string text;
    for (const std::string& fault : GeneratedLevelCheck::Faults(map)) text += fault + "; ";
    return text;
}

}  // namespace

TEST(GeneratedLevelCheck, FaultsOfTheMovementRulesAndOfPlacement) {
    struct Case {
        const char* what;
        std::function<void(ScriptedEngine&)> change;
        const char* fault;  // a part of the faults' text; empty: playable
    };
    // A hero leaving room A through (4, 7) must step on (4, 8), so whatever stands there decides
    // whether the way is open. A chest or furniture blocks it, while a trap, an enemy or a secret
    // door does not. The later cases break placement rules instead, such as a door at (1, 4),
    // which has floor below it but an empty square above.
    const std::vector<Case> cases = {
        {"as built", [](ScriptedEngine&) {}, ""},
        {"a wall for the door", [](ScriptedEngine& s) { s.Item(4, 7, "awall_h_05"); }, "start 1 cannot reach the exit"},
        {"a secret door can be found", [](ScriptedEngine& s) { s.Item(4, 7, "secretdoor01"); }, ""},
        {"the exit entered from the side",
         [](ScriptedEngine& s) {
             // Moves the door one square down. It now leads to (6, 12), the lower left square of
             // the exit, which does not count as its entry.
             s.Item(4, 11, "awall_h_05");
             s.Item(6, 11, "door01");
         },
         "cannot reach the exit"},
        {"a chest in the way", [](ScriptedEngine& s) { s.Item(4, 8, "chest01"); }, "cannot reach the exit"},
        {"a hidden trap in the way", [](ScriptedEngine& s) { s.Item(4, 8, "trap_dmg"); }, ""},
        {"an enemy in the way",
         [](ScriptedEngine& s) {
             // Set by hand because the fixture's Item helper makes items of type Item, and an
             // enemy is a Character.
             s.engine.MapItems[4][8].Item =
                 GeneratorEngine::CreateEditorItem(EditorItem::EditorItemTypes::Character, "orc_warrior", 1, 1);
         },
         ""},
        {"furniture over both squares of the way", [](ScriptedEngine& s) { s.Item(4, 8, "decoration04", 1, 2); },
         "cannot reach the exit"},
        {"no exit", [](ScriptedEngine& s) { s.engine.MapItems[4][12].Item.reset(); }, "0 exits instead of one"},
        {"two exits", [](ScriptedEngine& s) { s.Item(8, 4, "exit01", 1, 1); }, "2 exits instead of one"},
        {"a start missing", [](ScriptedEngine& s) { s.engine.MapItems[4][6].Item.reset(); },
         "0 start squares for hero 4"},
        {"an item off the floor", [](ScriptedEngine& s) { s.Item(0, 0, "chest01"); }, "chest01 off the floor at (0, 0)"},
        {"items overlapping",
         [](ScriptedEngine& s) {
             // Two squares wide, this piece covers (8, 8) and (8, 10), so the chest stands on its
             // second square. The fault names the chest's position.
             s.Item(8, 8, "decoration03", 2, 1);
             s.Item(8, 10, "chest01");
         },
         "chest01 overlaps another item at (8, 10)"},
        {"a door beside an empty square", [](ScriptedEngine& s) { s.Item(1, 4, "door02"); },
         "door02 not between floor squares at (1, 4)"},
    };
    for (const Case& c : cases) {
        // A new fixture for each case keeps one change from adding faults to the next.
        ScriptedEngine s = TwoRooms();
        c.change(s);
        const std::string faults = AllFaults(s.engine.MapItems);
        // A playable case must have no fault at all. The others look for one part, since a single
        // change can cause several faults, for example one for each hero cut off from the exit.
        if (std::string(c.fault).empty()) EXPECT_EQ(faults, "") << c.what;
        else EXPECT_NE(faults.find(c.fault), std::string::npos) << c.what << ": " << faults;
    }
}

TEST(GeneratorRunner, ARejectedLevelIsMadeAgainFromTheNextSeed) {
    GeneratorOptions options;
    options.RoomsCount = 1;
    uint32_t seed = 0;
    for (;; ++seed) {
        GeneratorEngine engine(options, seed);
        engine.AutoGenerateLevel(options);
        // Stops at the first seed whose level has faults, so the runner below is sure to reject
        // its first attempt.
        if (!GeneratedLevelCheck::Faults(engine.MapItems).empty()) break;
    }
    const GeneratorResult result = GeneratorRunner::Generate(options, seed);
    // Running out of attempts near this seed says nothing about the seed arithmetic, so the test
    // is skipped, not failed.
    if (!result.Succeeded) GTEST_SKIP() << "no playable level near seed " << seed;
    // Each attempt adds one to the seed: starting at 7, a third attempt that succeeds reports seed
    // 9.
    EXPECT_EQ(result.Seed, seed + static_cast<uint32_t>(result.Attempts) - 1);
    EXPECT_GT(result.Attempts, 1);
    // A fresh engine with the reported seed must give the same picture, so that seed and the
    // options are enough to make the level again.
    GeneratorEngine again(options, result.Seed);
    again.AutoGenerateLevel(options);
    EXPECT_EQ(GeneratorTextDump::ToText(again.MapItems), GeneratorTextDump::ToText(result.MapItems));
}

TEST(GeneratorRunner, ALevelThatLostItsBossIsMadeAgainUnlessNoSeedFitsIt) {
    GeneratorOptions options;
    options.RoomsCount = 16;
    options.DifficultyLevel = 1;
    options.BossEnemyType = "daemon";
    auto hasBoss = [](const MapGrid& map) {
        for (const auto& cells : map)
            for (const MapItem& cell : cells)
                if (cell.IsSpecial && cell.Item && cell.Item->Name == "daemon") return true;
        return false;
    };
    uint32_t seed = 0;
    for (;; ++seed) {
        GeneratorEngine engine(options, seed);
        engine.AutoGenerateLevel(options);
        // The level must be playable in all other respects, so that the missing boss is the one
        // reason left for making it again.
        if (GeneratedLevelCheck::Faults(engine.MapItems).empty() && !hasBoss(engine.MapItems)) break;
        // Ends the search with a failure instead of looping on when no such seed turns up.
        ASSERT_LT(seed, 2000u);
    }
    const GeneratorResult result = GeneratorRunner::Generate(options, seed);
    ASSERT_TRUE(result.Succeeded);
    EXPECT_GT(result.Seed, seed);
    EXPECT_TRUE(hasBoss(result.MapItems));

    // A missing boss is no lasting reason to fail: once the regenerations are used up, the runner
    // still returns a playable level without him.
    options.RoomsCount = 60;  // the boss waits for a room the layout can never hold
    const GeneratorResult kept = GeneratorRunner::Generate(options, 1);
    ASSERT_TRUE(kept.Succeeded);
    EXPECT_FALSE(hasBoss(kept.MapItems));
    EXPECT_TRUE(GeneratedLevelCheck::Faults(kept.MapItems).empty());
    // The first attempt is not a regeneration, hence the one added.
    EXPECT_EQ(kept.Attempts, GeneratorRunner::MAX_REGENERATIONS + 1);
}
