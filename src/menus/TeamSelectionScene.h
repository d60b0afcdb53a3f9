#pragma once
#include <memory>
#include <vector>

#include "core/GVConsts.h"
#include "engine/objects/Ref.h"
#include "scenes/BaseUIScene.h"

namespace eng {
class Button;
class GameObject;
class Text;
}
class EditorQuestInfo;
class Hero;
class HeroDetailsPanel;
class HeroIconPanel;
class SpellsCategoriesSelectionWindow;

// The party of a new quest: up to the quest's suggested size (4 when it suggests none), the spell categories of
// heroes that choose them, the leaderboard bonus of a smaller party; Continue creates the save slot and opens the
// quest hub.
class TeamSelectionScene : public BaseUIScene {
public:
    eng::Ref<eng::GameObject> GridHeroes;
    eng::Ref<eng::Button> BtnContinue;
    eng::Ref<eng::Text> txtHeroesCount, txtLeaderboardBonus, txtLeaderboardInfo;
    std::vector<eng::Ref<HeroIconPanel>> selectedIcons;
    eng::Ref<eng::GameObject> leaderboardBar;
    eng::Ref<SpellsCategoriesSelectionWindow> spellsSelectionDlg;

    std::shared_ptr<EditorQuestInfo> questInfo;
    int questHeroesCount = 4;
    bool isFreeHeroesCount = true;
    bool hasLeaderboards = false;
    std::vector<std::shared_ptr<Hero>> heroes;
    std::vector<std::shared_ptr<Hero>> selectedHeroes;
    std::vector<eng::Ref<HeroDetailsPanel>> detailsPanels;

    static void Build();
    // The most heroes a quest takes: its suggested size, 4 when it suggests none, within 1 to 4.
    static int TeamSizeOf(const EditorQuestInfo* quest);

    void ButtonContinueClicked();
    void HeroDetails_OnSelectHeroClicked(HeroDetailsPanel* panel, const std::shared_ptr<Hero>& hero);
    std::vector<GVConsts::SpellCategories> GetSelectedSpellCategories() const;
    void ButtonBackClicked() override;

protected:
    void Start() override;

private:
    void LoadHeroes();
    void BuildHeroesList();
    void EnableContinue();
    void RefreshSelectedIcons();
    void InitLeaderboardBar();
    void UpdateLeaderboardBonus();

    bool isContinued = false;
};
