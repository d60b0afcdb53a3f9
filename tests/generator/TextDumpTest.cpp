// The text form of a map used by the generate command and by failing tests.
#include <gtest/gtest.h>

#include "GeneratorFixture.h"

TEST(GeneratorTextDump, OneCharacterPerCellWithItsLegend) {
    GeneratorOptions options;
    options.MaxRow = options.MaxCol = 15;
    ScriptedEngine s({}, options);
    s.Room(4, 4, 4, 4);
    s.Item(3, 6, "door02");
    s.Item(6, 11, "secretdoor01");
    s.engine.AutoFit();
    auto character = [&](int r, int c, const std::string& name) {
        s.engine.MapItems[r][c].Item =
            GeneratorEngine::CreateEditorItem(EditorItem::EditorItemTypes::Character, name, 1, 1);
    };
    character(4, 4, "start01");
    character(4, 6, "orc_warrior");
    character(4, 8, "daemon");
    // With this flag set the daemon is expected as B, while orc_warrior gives E.
    s.engine.MapItems[4][8].IsSpecial = true;
    s.Item(4, 10, "chest03");
    s.Item(6, 4, "trap_dmg");
    // Items larger than one cell show a capital at their own position and small letters at the
    // others, two columns or rows apart: F at column 8, f at column 10.
    s.Item(6, 8, "decoration03", 2, 1);
    s.Item(8, 4, "exit01", 2, 2);
    s.Item(8, 10, "special01");
    EXPECT_EQ(Picture(s.engine.MapItems),
              "\n"
              "   #########\n"
              "   #.......#\n"
              " #####D#######\n"
              " #.#1.E.B.C#.\n"
              " #.#.......#.\n"
              " #.#T...F.fS.\n"
              " #.#.......#.\n"
              " #.#X.x...?#.\n"
              " #.#.......#.\n"
              " #.#x.x....#.\n"
              " #############\n"
              "   #.......#\n"
              "   #       #\n");
}
