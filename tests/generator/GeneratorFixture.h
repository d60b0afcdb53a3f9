#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <sstream>
#include <string>
#include <memory>
#include <utility>
#include <vector>

#include "generator/GeneratorEngine.h"
#include "generator/GeneratorRandom.h"
#include "generator/GeneratorTextDump.h"

// Hands out the scripted draws in order, then repeats the tail (if any), then the range's minimum. Empty ranges
// take no draw, as with the seeded source. Every draw's range is recorded.
class ScriptedRandom : public GeneratorRandom {
public:
    explicit ScriptedRandom(std::vector<int> script, std::vector<int> repeat = {})
        : script(script.begin(), script.end()), repeat(std::move(repeat)) {}

    int Range(int minInclusive, int maxExclusive) override {
        if (maxExclusive <= minInclusive) return minInclusive;
        ranges.push_back({minInclusive, maxExclusive});
        int value = minInclusive;
        if (!script.empty()) {
            value = script.front();
            script.pop_front();
        } else if (!repeat.empty()) {
            value = repeat[repeatAt++ % repeat.size()];
        } else {
            ++exhausted;
        }
        EXPECT_TRUE(value >= minInclusive && value < maxExclusive)
            << "scripted draw " << value << " outside [" << minInclusive << ", " << maxExclusive << ")";
        return value;
    }

    size_t Left() const { return script.size(); }

    std::deque<int> script;
    std::vector<int> repeat;
    size_t repeatAt = 0;
    int exhausted = 0;  // draws made after the script ran out (answered with the minimum)
    std::vector<std::pair<int, int>> ranges;
};

// An engine over a blank grid with a scripted source, for the tests of single steps.
struct ScriptedEngine {
    explicit ScriptedEngine(std::vector<int> script = {}, GeneratorOptions options = {}, std::vector<int> repeat = {})
        : random(new ScriptedRandom(std::move(script), std::move(repeat))),
          engine(options, std::unique_ptr<GeneratorRandom>(random)) {
        engine.BuildGrid();
    }

    // Puts a room template of w x h squares with its top-left square at (row, col).
    void Room(int row, int col, int w, int h, const std::string& name = "tile_test") {
        engine.MapItems[row][col].Tile = GeneratorEngine::CreateEditorItem(EditorItem::EditorItemTypes::Tile, name, w, h);
    }
    void Item(int row, int col, const std::string& name, int w = 1, int h = 1) {
        engine.MapItems[row][col].Item = GeneratorEngine::CreateEditorItem(EditorItem::EditorItemTypes::Item, name, w, h);
    }
    void PathTile(int row, int col) {
        engine.MapItems[row][col].Tile = GeneratorEngine::CreateEditorItem(EditorItem::EditorItemTypes::Tile, "tile001", 1, 1);
    }
    std::string ItemName(int row, int col) const {
        const auto& item = engine.MapItems[row][col].Item;
        return item ? item->Name : "";
    }
    std::string TileName(int row, int col) const {
        const auto& tile = engine.MapItems[row][col].Tile;
        return tile ? tile->Name : "";
    }

    ScriptedRandom* random;  // owned by the engine
    GeneratorEngine engine;
};

// The text dump without trailing blanks and blank last lines, to compare with a picture in a test.
inline std::string Picture(const MapGrid& map) {
    std::istringstream lines(GeneratorTextDump::ToText(map));
    std::string line, text;
    while (std::getline(lines, line)) {
        line.erase(line.find_last_not_of(' ') + 1);
        text += line + '\n';
    }
    while (text.ends_with("\n\n")) text.pop_back();
    return text;
}
