/*
 * Builds one icon box for each entry of categories and turns taps into an ordered choice for a
 * hero. The position in categories is the shared key: categoryPanels and categoryIcons are filled
 * in the same order, and a tap reports that index. ShowSpellSelection resets the choice, hides the
 * excluded boxes and sets how many picks are needed. CategoryClicked then toggles picks until that
 * number is reached, writes them to the hero and closes the window.
 */
#include "scenes/panels/SpellsCategoriesSelectionWindow.h"

#include <algorithm>
#include <exception>

#include "characters/LevelCharacter.h"
#include "core/EnumNames.h"
#include "core/lang/GCardsRes.h"
#include "core/lang/GUIRes.h"
#include "core/lang/GVHelper.h"
#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/DialogLook.h"
#include "scenes/panels/ItemSelectableIconPanel.h"
#include "scenes/panels/PanelIcons.h"
#include "scenes/panels/PanelWidgets.h"

namespace {

using W = PanelWidgets;
constexpr float kPanelWidth = 150.0f;
constexpr float kPanelGap = 20.0f;

bool Holds(const SpellsCategoriesSelectionWindow::Categories& list, GVConsts::SpellCategories category) {
    return std::find(list.begin(), list.end(), category) != list.end();
}

} // namespace

SpellsCategoriesSelectionWindow* SpellsCategoriesSelectionWindow::Create(eng::GameObject* parent,
                                                                         const std::string& name) {
    eng::GameObject* root = W::Box(name, parent, {0.5f, 0.5f}, SIZE);
    W::Shade(root);
    eng::GameObject* panel = W::Frame(root);
    auto* window = root->AddComponent<SpellsCategoriesSelectionWindow>();
    window->OnEscape = EscapeAction::None;
    window->txtTitle = W::Label("TxtTitle", panel, {0.5f, 0.0f}, {SIZE.x - 60.0f, 90.0f}, {0.0f, 20.0f}, 34.0f);
    window->txtTitle->Color = DialogLook::TitleText;
    // Five boxes take 5 * 150 + 4 * 20 = 830 units.
    const float rowWidth = kPanelWidth * categories.size() + kPanelGap * (categories.size() - 1);
    for (size_t i = 0; i < categories.size(); ++i) {
        const std::string category(EnumToName(categories[i]));
        // Centres the row in a width of 900 - 8 = 892: the first box starts at (892 - 830) / 2 =
        // 31, the next at 201, and the last ends at 861, again 31 from the edge.
        const float x = (SIZE.x - 8.0f - rowWidth) / 2.0f + (kPanelWidth + kPanelGap) * static_cast<float>(i);
        eng::GameObject* box = W::Box("Category" + category, panel, {0.0f, 0.0f}, {kPanelWidth, 170.0f}, {x, 150.0f});
        window->categoryPanels.emplace_back(box);
        auto* icon = ItemSelectableIconPanel::Create(box, "Icon");
        W::RectOf(icon->Owner())->SetAnchoredBox({0.5f, 0.0f}, glm::vec2(ItemSelectableIconPanel::SIZE), {0.0f, 8.0f});
        // There is no item to show; the index is what matters, as CategoryClicked uses it as a
        // position in categories.
        icon->SetCurrentItem(nullptr, static_cast<int>(i));
        icon->DisplayFrameOnly();
        // The category's picture over the icon's back; taps go through it to the icon.
        W::Picture("Picture", icon->Owner(), {0.5f, 0.5f}, {80.0f, 80.0f}, {0.0f, 0.0f},
                   PanelIcons::SpellCategoryIcon(category));
        icon->OnItemButtonClicked.Add(window, [window](const auto&, int index) { window->CategoryClicked(index); });
        window->categoryIcons.emplace_back(icon);
        W::Label("TxtName", box, {0.5f, 1.0f}, {kPanelWidth, 40.0f}, {0.0f, 0.0f}, 26.0f)->Value =
            GCardsRes::GetString("spellCategory" + category);
    }
    window->HideImmediate();
    return window;
}

// Can be called again for another hero: the picks, the completion flag and the icons' selection
// are all reset first.
void SpellsCategoriesSelectionWindow::ShowSpellSelection(std::shared_ptr<LevelCharacter> target,
                                                         const Categories& exclude, int count) {
    try {
        hero = std::move(target);
        excludeCategories = exclude;
        SelectedCategories.clear();
        isComplete = false;
        int offered = 0;
        for (size_t i = 0; i < categories.size(); ++i) {
            const bool isShown = !Holds(excludeCategories, categories[i]);
            // A shown category adds 1, so excluding one of the five gives 4, and a count of 6 is
            // then cut to 4.
            offered += isShown;
            if (i < categoryIcons.size() && categoryIcons[i]) categoryIcons[i]->SetIsSelected(false);
            if (i < categoryPanels.size()) SetActive(categoryPanels[i].Get(), isShown);
        }
        // Asking for more than is offered would leave the window open for ever.
        countCategories = std::min(count, offered);
        if (countCategories <= 0) {
            // The window is not shown and the hero's categories stay as they were, yet IsComplete
            // is true at once for a caller waiting on it.
            isComplete = true;  // nothing to choose
            return;
        }
        SetText(txtTitle.Get(),
                GVHelper::FormatString(GUIRes::GetString("spellCategoryWinTxtSpellCat"), {std::to_string(countCategories)}));
        Show();
    } catch (const std::exception& error) {
        eng::Log::Error(std::string("Error: ") + error.what());
    }
}

void SpellsCategoriesSelectionWindow::CategoryClicked(int index) {
    try {
        // Once the choice is complete, further taps must not change what the hero was given.
        if (isComplete || index < 0 || index >= static_cast<int>(categories.size())) return;
        const auto category = categories[index];
        auto* icon = categoryIcons[index].Get();
        // The icon's own selected state decides between picking and dropping; a missing icon
        // counts as dropping.
        const bool select = icon && !icon->IsSelected();
        if (icon) icon->SetIsSelected(select);
        if (select && !Holds(SelectedCategories, category)) SelectedCategories.push_back(category);
        // Erasing closes the gap, so a category dropped and picked again moves to the end: air,
        // fire, then air twice more gives fire, air when three are needed.
        if (!select) std::erase(SelectedCategories, category);
        if (static_cast<int>(SelectedCategories.size()) < countCategories) return;
        // Replaces the hero's list instead of adding to it. Without a hero the choice still
        // completes and can be read from SelectedCategories.
        if (hero) hero->SpellsCategories = SelectedCategories;
        isComplete = true;
        Hide();
    } catch (const std::exception& error) {
        eng::Log::Error(std::string("Error: ") + error.what());
    }
}
