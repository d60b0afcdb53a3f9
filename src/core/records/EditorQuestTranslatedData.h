#pragma once
#include <string>
#include <vector>

// The texts of a quest or a level in one language.
class EditorQuestTranslatedData {
public:
    std::string CultureId;  // a language code such as "en"
    std::string CultureDisplayName;
    std::string Title;
    std::string Description;
    std::string GameEndDescription;   // shown when the quest is won
    std::string GameOverDescription;  // shown when it is lost

    template <class V>
    void Fields(V& v) {
        v("CultureId", CultureId);
        v("CultureDisplayName", CultureDisplayName);
        v("Title", Title);
        v("Description", Description);
        // A level's texts have no quest end: the level data leaves those out.
        v("GameEndDescription", GameEndDescription, !GameEndDescription.empty());
        v("GameOverDescription", GameOverDescription, !GameOverDescription.empty());
    }

    // The entry for the current language: the first exact match, else the first English one ("en..."), else the
    // first entry. Throws std::out_of_range for an empty list.
    static const EditorQuestTranslatedData& FindCurrent(const std::vector<EditorQuestTranslatedData>& items);

    friend bool operator==(const EditorQuestTranslatedData& a, const EditorQuestTranslatedData& b) {
        return a.CultureId == b.CultureId;
    }
};
