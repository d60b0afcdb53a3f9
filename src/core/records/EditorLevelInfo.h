#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/records/EditorQuestTranslatedData.h"
#include "core/records/MapItem.h"
#include "core/records/GeneratorOptions.h"

// One dungeon level: its texts and its map, MapItems[row][col].
class EditorLevelInfo {
public:
    EditorLevelInfo();

    std::string LevelUniqueId;  // a new unique id
    std::string FileName;
    int LevelNumber = 0;
    std::shared_ptr<GeneratorOptions> AutogenOptions;  // set for a generated level
    std::vector<EditorQuestTranslatedData> TranslatedItems;
    std::vector<std::vector<MapItem>> MapItems;  // rows, each a list of columns
    int TurnsLimit = 0;  // most player turns; 0: no limit

    // The texts for the current language; throws std::out_of_range when there are none.
    const EditorQuestTranslatedData& GetCurrentTranslatedData() const;

    template <class V>
    void Fields(V& v) {
        v("LevelUniqueId", LevelUniqueId);
        v("FileName", FileName);
        v("LevelNumber", LevelNumber);
        v("AutogenOptions", AutogenOptions);
        v("TranslatedItems", TranslatedItems);
        v("MapItems", MapItems);
        v("TurnsLimit", TurnsLimit);
    }

    friend bool operator==(const EditorLevelInfo& a, const EditorLevelInfo& b) {
        return a.LevelUniqueId == b.LevelUniqueId;
    }
};
