/*
 * Turns the achievement table into list rows, and its icon names into the database those rows look
 * icons up in. Each load removes the old rows first, so loading repeatedly does not pile them up.
 */
#include "menus/AchievementListPanel.h"

#include "context/AchievementHelper.h"
#include "engine/objects/GameObject.h"
#include "menus/AchievementGridItem.h"
#include "menus/MenuWidgets.h"

CharIconDatabase AchievementListPanel::AchievementIcons() {
    CharIconDatabase db;
    for (const std::string& code : AchievementHelper::GetAllCodes()) {
        const std::string icon = AchievementHelper::GetAchievementIcon(code);
        // Codes can share an icon name: the first adds the entry, later ones are skipped, as are
        // codes without an icon.
        if (icon.empty() || db.GetByImageName(icon)) continue;
        eng::Picture picture;
        picture.path = std::string(ICONS_FOLDER) + "/" + icon;  // read when drawn: a placeholder until it exists
        db.items.push_back({picture});
    }
    return db;
}

void AchievementListPanel::LoadAchievements() {
    items = AchievementHelper::GetAchievementsList();
    // The items are read by now, even if there is nowhere to put rows.
    if (!GridItems || !ItemGridPrefab) return;
    MenuWidgets::ClearRows(GridItems.Get());
    itemsButtons.clear();
    for (const AchievementListItem& item : items) {
        AchievementGridItem* row = ItemGridPrefab(GridItems.Get());
        row->Owner()->SetActive(true);
        MenuWidgets::LayOutRows(GridItems.Get());
        row->SetCurrentItem(iconsDb, item);
        row->Owner()->localScale = glm::vec3(1.0f);
        itemsButtons.emplace_back(row);
    }
}
