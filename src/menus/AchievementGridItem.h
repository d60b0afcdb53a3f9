#pragma once
#include <optional>

#include "context/AchievementListItem.h"
#include "engine/objects/Ref.h"
#include "scenes/BaseUI.h"
#include "scenes/IconDatabase.h"

namespace eng {
class GameObject;
class Image;
class Text;
}

// One achievement of the achievements list: icon, title, description and, until it is achieved, a cover and the
// progress towards its target. The boss achievements keep their secret until achieved.
class AchievementGridItem : public BaseUI {
public:
    eng::Ref<eng::Text> txtTitle, txtDescription, txtProgress;
    eng::Ref<eng::Image> imgAchievement, imgCover;
    std::optional<AchievementListItem> Item;

    // The row under `parent`, hidden until it is set.
    static AchievementGridItem* Create(eng::GameObject* parent);
    // No item hides the row.
    void SetCurrentItem(const CharIconDatabase& db, const std::optional<AchievementListItem>& item);
    // Whether the code is one of the boss achievements, whose description stays hidden until achieved.
    static bool IsSecret(const std::string& code);
};
