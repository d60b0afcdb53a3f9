/*
 * Describes a quest as a plain record whose members are open to change. Fields hands them one by
 * one, each with its name, to a visitor that decides what to do with them. QuestId is the
 * identity: the constructor creates it, copies keep it, and equality looks at nothing else.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/lang/DateTime.h"
#include "core/records/EditorLevelInfo.h"
#include "core/records/EditorQuestTranslatedData.h"

// One quest: its versions and publishing state, its texts per language and its level files in play order.
class EditorQuestInfo {
public:
    // Two quests made this way compare unequal even while all their other members match, because
    // each gets a fresh id.
    EditorQuestInfo();

    std::string FileName;
    std::string QuestId;  // a new unique id
    int GameVersion = 0;
    int SuggestedTeamSize = 0;
    std::string Author;
    bool IsLevelsAutogen = false;
    int CurrentVersionNumber = 0;
    DateTime CurrentVersionDate;
    bool IsMakerVerified = false;
    bool IsMakerFeatured = false;
    bool IsPublishedTest = false;
    bool IsPublishedRelease = false;
    DateTime PubTestDate;
    DateTime PubTestVersionDate;
    DateTime PubReleaseDate;
    DateTime PubReleaseVersionDate;
    int PubTestVersionNumber = 0;
    int PubReleaseVersionNumber = 0;
    std::vector<EditorQuestTranslatedData> TranslatedItems;
    std::vector<std::string> LevelsFileNames;
    // Shared pointers, so a copied quest refers to the same level objects as its source.
    std::vector<std::shared_ptr<EditorLevelInfo>> Levels;  // loaded levels; never saved

    // The texts for the current language; throws std::out_of_range when there are none.
    const EditorQuestTranslatedData& GetCurrentTranslatedData() const;

    // The visitor sees the names given here, so renaming a member must leave its string alone if
    // existing data is to keep matching.
    template <class V>
    void Fields(V& v) {
        v("FileName", FileName);
        v("QuestId", QuestId);
        v("GameVersion", GameVersion);
        v("SuggestedTeamSize", SuggestedTeamSize);
        v("Author", Author);
        v("IsLevelsAutogen", IsLevelsAutogen);
        v("CurrentVersionNumber", CurrentVersionNumber);
        v("CurrentVersionDate", CurrentVersionDate);
        v("IsMakerVerified", IsMakerVerified);
        v("IsMakerFeatured", IsMakerFeatured);
        v("IsPublishedTest", IsPublishedTest);
        v("IsPublishedRelease", IsPublishedRelease);
        v("PubTestDate", PubTestDate);
        v("PubTestVersionDate", PubTestVersionDate);
        v("PubReleaseDate", PubReleaseDate);
        v("PubReleaseVersionDate", PubReleaseVersionDate);
        v("PubTestVersionNumber", PubTestVersionNumber);
        v("PubReleaseVersionNumber", PubReleaseVersionNumber);
        v("TranslatedItems", TranslatedItems);
        v("LevelsFileNames", LevelsFileNames);
        v.NotSaved("Levels", Levels);
    }

    // Two copies of a quest with different versions or texts still count as equal.
    friend bool operator==(const EditorQuestInfo& a, const EditorQuestInfo& b) { return a.QuestId == b.QuestId; }
};
