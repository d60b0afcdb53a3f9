/*
 * Fills a scrolling grid with one clickable icon per card and keeps track of which one is
 * selected. Create builds the list and takes the picture databases, SetItems rebuilds the icons,
 * and a press on an icon comes back through Select, which updates the marks and raises
 * OnItemSelected. Icons are made in the order of the cards, so one index serves both vectors.
 * SetItems selects nothing itself; a caller that wants a selection follows it with
 * SelectFirstItem.
 */
#include "scenes/panels/ItemListPanel.h"

#include <exception>

#include "core/cards/GameCardEquipment.h"
#include "core/cards/GameCardItem.h"
#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "scenes/panels/ItemSelectableIconPanel.h"
#include "scenes/panels/PanelIcons.h"
#include "scenes/panels/PanelWidgets.h"

ItemListPanel* ItemListPanel::Create(eng::GameObject* parent, const std::string& name) {
    eng::GameObject* root = PanelWidgets::Fill(name, parent);
    const auto list = PanelWidgets::ScrollList(root, eng::LayoutGroup::Kind::Grid, glm::vec2(SPACING));
    list.layout->CellSize = glm::vec2(ItemSelectableIconPanel::SIZE);
    // Room for a selected icon's glow around the outer icons.
    list.layout->Padding = glm::vec4(8.0f);
    auto* panel = root->AddComponent<ItemListPanel>();
    panel->GridItems = list.content;
    panel->itemsDb = &PanelIcons::Items();
    panel->equipmentDb = &PanelIcons::Equipment();
    return panel;
}

void ItemListPanel::SetItems(const std::vector<std::shared_ptr<GameCard>>& list) {
    try {
        items = list;
        icons.clear();
        if (!GridItems) return;
        // The icon references were dropped above, so none of them points at a row that is being
        // destroyed here.
        PanelWidgets::ClearRows(GridItems.Get());
        for (size_t i = 0; i < items.size(); ++i) {
            auto* icon = ItemSelectableIconPanel::Create(GridItems.Get(), "Item" + std::to_string(i));
            icon->SetCurrentItem(items[i], static_cast<int>(i));
            // The picture is found by the card's image name in the database for its type. A card
            // of neither type, or one without an entry, keeps an empty sprite and shows as a plain
            // colour.
            std::string sprite;
            if (const auto* item = dynamic_cast<const GameCardItem*>(items[i].get()))
                sprite = PanelIcons::SpriteOf(itemsDb ? itemsDb->GetByImageName(item->GetImageFileNameNoPath()) : nullptr);
            else if (const auto* card = dynamic_cast<const GameCardEquipment*>(items[i].get()))
                sprite = PanelIcons::SpriteOf(equipmentDb ? equipmentDb->GetByImageName(card->GetImageFileNameNoPath())
                                                          : nullptr);
            icon->DisplayIcon(sprite, true);
            // The index handed over is the ItemIdx stored by SetCurrentItem above, which is the
            // card's position in items.
            icon->OnItemButtonClicked.Add(this, [this](const std::shared_ptr<GameCard>&, int index) { Select(index); });
            icons.emplace_back(icon);
        }
        PanelWidgets::LayOutRows(GridItems.Get());
        // ScrollList put the scroll view on this panel's own object. Its offset is reset so that a
        // new list does not open at the place where the last one was left.
        if (auto* scroll = Owner()->GetComponent<eng::ScrollView>()) scroll->SetContentOffset(glm::vec2(0.0f));
    } catch (const std::exception& error) {
        eng::Log::Error(std::string("Error: ") + error.what());
    }
}

// With three icons and index 1, icon 1 is marked and icons 0 and 2 are cleared. An index out of
// range clears every mark and reports a null card with that index. The marks change before the
// event is raised, so a handler that calls GetSelectedIndex already sees the new choice.
void ItemListPanel::Select(int index) {
    try {
        for (size_t i = 0; i < icons.size(); ++i)
            if (icons[i]) icons[i]->SetIsSelected(static_cast<int>(i) == index);
        OnItemSelected.Raise(index >= 0 && index < static_cast<int>(items.size()) ? items[index] : nullptr, index);
    } catch (const std::exception& error) {
        eng::Log::Error(std::string("Error: ") + error.what());
    }
}

bool ItemListPanel::SelectFirstItem() {
    if (icons.empty()) {
        OnItemSelected.Raise(nullptr, -1);
        return false;
    }
    Select(0);
    return true;
}

// The selection is held in the icons rather than in a field here, so the answer is the first
// marked icon, or -1 with none.
int ItemListPanel::GetSelectedIndex() const {
    for (size_t i = 0; i < icons.size(); ++i)
        if (icons[i] && icons[i]->IsSelected()) return static_cast<int>(i);
    return -1;
}
