#pragma once
#include <string>

// One line of the achievements screen.
struct AchievementListItem {
    std::string Code;
    std::string Title;
    std::string Description;
    bool IsAchieved = false;
};
