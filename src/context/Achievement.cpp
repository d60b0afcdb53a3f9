/*
 * Looks up the texts by code at construction; Init alone serves objects filled from storage.
 */
#include "context/Achievement.h"

#include "context/AchievementHelper.h"

Achievement::Achievement(std::string code) : Code(std::move(code)) { Init(); }

void Achievement::Init() {
    Title = AchievementHelper::GetAchievementTitle(Code);
    Description = AchievementHelper::GetAchievementDescription(Code);
}
