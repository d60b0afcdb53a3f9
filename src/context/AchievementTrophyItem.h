#pragma once
#include <string>

// A trophy picture of the achievements screen.
struct AchievementTrophyItem {
    bool IsSpecial = false;
    std::string ImageName;
};
