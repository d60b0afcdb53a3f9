#pragma once
#include <memory>
#include <vector>

#include "core/records/CompletedQuestStatus.h"

// Results over all games, file "gvsettings"/"xrsussx".
class GameGlobalResults {
public:
    bool HasCompletedGame = false;
    std::vector<CompletedQuestStatus> CompletedQuestBestStatuses;

    // A new record when the file is missing, holds null or cannot be read (that one is kept as ".damaged").
    static std::shared_ptr<GameGlobalResults> Load();
    // False when the file could not be written (logged; the old file stays).
    bool Save() const;
    bool SetGameCompleted();
    // Keeps the first completion of each quest (by QuestSystemFileName); saves only after an append.
    bool StoreQuestCompletedStatus(const CompletedQuestStatus& status);

    template <class V>
    void Fields(V& v) {
        v("HasCompletedGame", HasCompletedGame);
        v("CompletedQuestBestStatuses", CompletedQuestBestStatuses);
    }

private:
    static constexpr const char* PREF_FOLDER = "gvsettings";
    static constexpr const char* PREF_NAME = "xrsussx";
};
