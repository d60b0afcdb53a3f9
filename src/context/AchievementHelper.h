#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "context/AchievementListItem.h"

class AchievementStats;

// The achievement table for the achievements screen: titles, descriptions, progress, points and icons.
class AchievementHelper {
public:
    AchievementHelper() = delete;

    // Every achievement in table order, the achieved ones moved to the front.
    static std::vector<AchievementListItem> GetAchievementsList();
    static AchievementListItem GetAchievementListItem(const std::string& code);
    // "*" + code + "*" when the language tables have no title.
    static std::string GetAchievementTitle(const std::string& code);
    // The description with the limit filled in ("#,##0") when the code has one; empty when missing.
    static std::string GetAchievementDescription(const std::string& code);
    // (current value, limit) of the code's statistic; (0, 0) for codes without one.
    static std::pair<int64_t, int64_t> GetAchievementValues(const std::string& code);
    static int64_t GetAchievementPercentComplete(const std::string& code);
    // 5 for a code not in the table.
    static int GetPointsForAchievement(const std::string& code);
    // Empty for a code not in the table.
    static std::string GetAchievementIcon(const std::string& code);
    static std::optional<std::string> GetServicesAchievementId(const std::string& achievementCode);
    // The codes of the table, in order.
    static std::vector<std::string> GetAllCodes();
    // The limit of the code's statistic; 0 when it has none.
    static int64_t GetAchievementLimit(const std::string& code);
    // The language keys of the code's title and description.
    static std::string TitleKey(const std::string& code);
    static std::string DescriptionKey(const std::string& code);
};
