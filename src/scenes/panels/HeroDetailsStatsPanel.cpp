/*
 * Wraps one HeroDetailsPanel as a page: SetCurrentHero stores the hero and mode and hands both on,
 * while RefreshData only has the inner panel load its numbers again.
 */
#include "scenes/panels/HeroDetailsStatsPanel.h"

#include <exception>

#include "characters/Hero.h"
#include "core/LogHelper.h"
#include "engine/objects/GameObject.h"
#include "scenes/panels/HeroDetailsPanel.h"
#include "scenes/panels/PanelWidgets.h"

HeroDetailsStatsPanel* HeroDetailsStatsPanel::Create(eng::GameObject* parent, const std::string& name) {
    eng::GameObject* root = PanelWidgets::Fill(name, parent);
    auto* page = root->AddComponent<HeroDetailsStatsPanel>();
    page->detailsPanel = HeroDetailsPanel::Create(root);
    return page;
}

void HeroDetailsStatsPanel::SetCurrentHero(std::shared_ptr<Hero> target, GVConsts::HeroesModes heroesMode) {
    try {
        hero = std::move(target);
        mode = heroesMode;
        // The stored copy is passed because `target` has been moved from.
        if (detailsPanel) detailsPanel->SetCurrentCharacter(hero, mode);
    } catch (const std::exception& error) {
        LogHelper::LogException(error);
    }
}

// Use this when the same hero's values have changed; hero and mode stay as last set.
void HeroDetailsStatsPanel::RefreshData() {
    try {
        if (detailsPanel) detailsPanel->LoadCharStats();
    } catch (const std::exception& error) {
        LogHelper::LogException(error);
    }
}
