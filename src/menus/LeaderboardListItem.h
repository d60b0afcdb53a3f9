#pragma once
#include <cstdint>
#include <string>

#include "engine/objects/Ref.h"
#include "scenes/BaseUI.h"

namespace eng {
class GameObject;
class Text;
}

// One row of a leaderboard: a player's name (with its rank) and score.
class LeaderboardListItem : public BaseUI {
public:
    eng::Ref<eng::Text> txtPlayerName, txtScore;

    static LeaderboardListItem* Create(eng::GameObject* parent, const std::string& name);
    // The score "#,##0" beside the name.
    void SetPlayerScore(int64_t score, const std::string& user);
    void SetPlayerScore(int64_t value);
};
