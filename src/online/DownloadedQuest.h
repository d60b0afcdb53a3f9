#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "online/ListLevelsSingleResult.h"

// A quest downloaded from the service: its list entry, the name of its stored file and the player's rating.
class DownloadedQuest : public ListLevelsSingleResult {
public:
    std::string QuestFileName;
    int32_t MyRating = 0;  // 0: not rated

    DownloadedQuest() = default;
    // Copies the list entry's members; the file name comes from its id (std::invalid_argument for an id that
    // cannot name a file).
    explicit DownloadedQuest(const ListLevelsSingleResult& result);

    template <class V>
    void Fields(V& v) {
        ListLevelsSingleResult::Fields(v);
        v("QuestFileName", QuestFileName);
        v("MyRating", MyRating);
    }
};
