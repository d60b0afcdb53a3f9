#pragma once
#include <memory>
#include <vector>

#include "core/records/CompletedQuestStatus.h"

// The completed quests, file "gvsettings"/"gvssyytdr": the first completion of each.
class GameStatus {
public:
    std::vector<CompletedQuestStatus> CompletedQuestStatuses;

    // A new record when the file is missing, holds null or cannot be read (that one is kept as ".damaged").
    static std::shared_ptr<GameStatus> Load();
    // False when the file could not be written (logged; the old file stays).
    bool Save() const;
    // Keeps the first completion of each quest (by QuestSystemFileName); saves only after an append.
    bool StoreQuestCompletedStatus(const CompletedQuestStatus& status);

    template <class V>
    void Fields(V& v) {
        v("cqqs", CompletedQuestStatuses);
    }

private:
    static constexpr const char* PREF_FOLDER = "gvsettings";
    static constexpr const char* PREF_NAME = "gvssyytdr";
};
