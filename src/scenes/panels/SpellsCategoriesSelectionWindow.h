#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/GVConsts.h"
#include "engine/objects/Ref.h"
#include "scenes/BaseUIWindow.h"

namespace eng {
class GameObject;
class Text;
}
class ItemSelectableIconPanel;
class LevelCharacter;

// The window in which a hero with free spell categories chooses them: a tap picks or drops a category, and as
// soon as enough are picked the hero takes them in the order they were picked and the window closes. It cannot
// be left unanswered: it has no close button and ignores the Back key.
class SpellsCategoriesSelectionWindow : public BaseUIWindow {
public:
    using Categories = std::vector<GVConsts::SpellCategories>;
    static constexpr std::array<GVConsts::SpellCategories, 5> categories{
        GVConsts::SpellCategories::air, GVConsts::SpellCategories::fire, GVConsts::SpellCategories::nature,
        GVConsts::SpellCategories::water, GVConsts::SpellCategories::poison};
    static constexpr glm::vec2 SIZE{900.0f, 400.0f};

    // A hidden window centred on `parent`.
    static SpellsCategoriesSelectionWindow* Create(eng::GameObject* parent,
                                                   const std::string& name = "SpellCategoriesWin");

    std::vector<eng::Ref<eng::GameObject>> categoryPanels;
    std::vector<eng::Ref<ItemSelectableIconPanel>> categoryIcons;
    eng::Ref<eng::Text> txtTitle;

    std::shared_ptr<LevelCharacter> hero;
    int countCategories = 0;
    Categories excludeCategories;
    Categories SelectedCategories;
    bool IsComplete() const { return isComplete; }

    // Asks for `countCategories` of the categories not excluded (never more than it offers).
    void ShowSpellSelection(std::shared_ptr<LevelCharacter> target, const Categories& exclude, int count);
    void CategoryClicked(int index);

private:
    bool isComplete = false;
};
