#pragma once
#include <functional>
#include <vector>

#include "context/AchievementListItem.h"
#include "engine/objects/Ref.h"
#include "scenes/BaseUI.h"
#include "scenes/IconDatabase.h"

namespace eng {
class GameObject;
}
class AchievementGridItem;

// The list of every achievement with its icon, description and progress.
class AchievementListPanel : public BaseUI {
public:
    std::vector<AchievementListItem> items;
    std::vector<eng::Ref<AchievementGridItem>> itemsButtons;
    eng::Ref<eng::GameObject> GridItems;
    std::function<AchievementGridItem*(eng::GameObject*)> ItemGridPrefab;
    CharIconDatabase iconsDb;

    // The characters' icons the achievements show, with the monsters' icons.
    static constexpr const char* ICONS_FOLDER = "characters/monsters";
    // One entry per icon name of the achievement table.
    static CharIconDatabase AchievementIcons();
    // Builds the rows again from the achievement table.
    void LoadAchievements();

protected:
    void Start() override { LoadAchievements(); }
};
