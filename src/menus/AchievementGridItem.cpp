/*
 * Builds one row of the achievements list and fills it from a list item. Creation lays out the
 * widgets once and leaves the row inactive; filling then decides from the item which of them show.
 * Whatever one item hides, the next one sets again, so a row can be refilled. A standard exception
 * during filling is logged and goes no further, which can leave the row partly filled.
 */
#include "menus/AchievementGridItem.h"

#include <algorithm>
#include <exception>

#include "context/AchievementHelper.h"
#include "context/GVContext.h"
#include "core/LogHelper.h"
#include "core/lang/CultureFormat.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/MenuWidgets.h"

namespace {
constexpr const char* kSecretCodes[] = {"gv3_klboss1", "gv3_klboss2", "gv3_klboss3", "gv3_klboss4", "gv3_klboss5"};
constexpr float kRowHeight = 110.0f;
}  // namespace

AchievementGridItem* AchievementGridItem::Create(eng::GameObject* parent) {
    using W = MenuWidgets;
    eng::GameObject* row = W::ListRow("AchievementRow", parent, kRowHeight);
    auto* item = row->AddComponent<AchievementGridItem>();
    eng::GameObject* icon = W::Box("Icon", row, {0.0f, 0.5f}, {90.0f, 90.0f}, {10.0f, 0.0f});
    item->imgAchievement = W::AddImage(icon, glm::vec4(1.0f));
    item->txtTitle = W::Label("Title", row, {0.0f, 0.0f}, {760.0f, 44.0f}, {115.0f, 8.0f}, 32.0f,
                              eng::TextAlignment::Left);
    item->txtTitle->Color = W::TITLE_TEXT;
    item->txtDescription = W::Label("Description", row, {0.0f, 0.0f}, {760.0f, 52.0f}, {115.0f, 52.0f}, 26.0f,
                                    eng::TextAlignment::Left);
    item->txtProgress = W::Label("Progress", row, {1.0f, 0.5f}, {200.0f, 44.0f}, {-16.0f, 0.0f}, 30.0f,
                                 eng::TextAlignment::Right);
    // Over the row while the achievement is still to be won.
    item->imgCover = W::AddImage(W::Fill("Cover", row), glm::vec4(0.0f, 0.0f, 0.0f, 0.45f));
    // The cover spans the whole row, so as a raycast target it would catch pointer hits meant for
    // what lies under it.
    item->imgCover->IsRaycastTarget = false;
    row->SetActive(false);
    return item;
}

bool AchievementGridItem::IsSecret(const std::string& code) {
    return std::find(std::begin(kSecretCodes), std::end(kSecretCodes), code) != std::end(kSecretCodes);
}

void AchievementGridItem::SetCurrentItem(const CharIconDatabase& db, const std::optional<AchievementListItem>& item) {
    try {
        Item = item;
        SetActive(Owner(), item.has_value());
        // The widgets keep the previous item's content here, unseen because the row is already
        // inactive.
        if (!item) return;
        SetText(txtTitle.Get(), item->Title);
        SetText(txtDescription.Get(), item->Description);
        const std::string iconName = AchievementHelper::GetAchievementIcon(item->Code);
        const CharIconDbItem* icon = db.GetByImageName(iconName);
        if (icon && icon->Icon && imgAchievement) {
            imgAchievement->SpritePath = icon->Icon->path;
            SetActive(imgAchievement.Get(), true);
        } else {
            LogHelper::LogDebug("ACHIEVEMENT ICON NOT FOUND: " + iconName);
            SetActive(imgAchievement.Get(), false);
        }
        // An achieved item leaves before the secrecy check below, so a won boss achievement shows
        // its icon and description.
        if (item->IsAchieved) {
            SetActive(txtProgress.Get(), false);
            SetActive(imgCover.Get(), false);
            return;
        }
        SetActive(imgCover.Get(), true);
        const auto [current, target] = AchievementHelper::GetAchievementValues(item->Code);
        if (target <= 0) {
            SetActive(txtProgress.Get(), false);
        } else {
            const std::string& culture = GVContext::CurrentCulture();
            // The count is capped at the target: 120 of 100 reads "100/100". A target of zero or
            // less shows no progress at all.
            SetText(txtProgress.Get(), CultureFormat::FormatNumber(std::min(current, target), culture) + "/" +
                                           CultureFormat::FormatNumber(target, culture));
            SetActive(txtProgress.Get(), true);
        }
        // Must come last, since it overrides the icon and description set above. The title and the
        // progress stay visible.
        if (IsSecret(item->Code)) {
            SetActive(imgAchievement.Get(), false);
            SetText(txtDescription.Get(), "???");
        }
    } catch (const std::exception& e) {
        LogHelper::LogException(e);
    }
}
