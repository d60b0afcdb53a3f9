/*
 * Builds and runs a screen where the player picks a party and starts a new game. Start reads the
 * pending quest from GVContext, sorts the heroes and creates one card for each. A click on a card
 * goes through one handler that adds or removes the hero, then updates the Continue button, the
 * bonus and the icons from selectedHeroes, the one list they all follow. Some heroes also open a
 * window for spell categories, which blocks Continue and Back while it is open. Continue creates
 * and saves the slot before it clears the pending quest and moves on.
 */
#include "menus/TeamSelectionScene.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "characters/Hero.h"
#include "context/GVContext.h"
#include "context/QuestSystemQuest.h"
#include "context/QuestsHelper.h"
#include "core/LogHelper.h"
#include "core/lang/GRes.h"
#include "core/lang/GUIRes.h"
#include "core/lang/GVHelper.h"
#include "core/records/EditorQuestInfo.h"
#include "engine/input/InputContext.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "menus/MenuWidgets.h"
#include "scenes/SceneTemplates.h"
#include "scenes/panels/HeroDetailsPanel.h"
#include "scenes/panels/HeroIconPanel.h"
#include "scenes/panels/PanelIcons.h"
#include "scenes/panels/SpellsCategoriesSelectionWindow.h"

namespace {

using W = MenuWidgets;
// Also the left edge of the heroes' view, so BuildHeroesList subtracts it when it centres the
// cards.
constexpr float kColumnWidth = 300.0f;
constexpr int kIconsCount = 4;
constexpr float kIconSpacing = 12.0f;
// Enough for the card in the middle to grow to 1.25 times without touching the next one.
constexpr float kCardSpacing = 80.0f;

} // namespace

void TeamSelectionScene::Build() {
    eng::GameObject* canvas = nullptr;
    eng::GameObject* root = W::SceneRoot("TeamSelectionScene", canvas);
    auto* scene = root->AddComponent<TeamSelectionScene>();
    // A column on the left: Back, the title, the chosen heroes, the bonus and Continue; the heroes' cards fill
    // the rest of the screen, so the one in the middle has room to grow.
    W::BackButton(canvas, scene);
    scene->txtHeroesCount = W::Label("HeroesCount", canvas, {0.0f, 0.0f}, {kColumnWidth - 20.0f, 76.0f}, {12.0f, 80.0f}, 34.0f);
    scene->txtHeroesCount->Color = W::TITLE_TEXT;
    for (int i = 0; i < kIconsCount; ++i) {
        // Two icons per row: i % 2 gives the column and i / 2 the row, so icon 2 is at the left of
        // the second row and icon 3 at its right.
        const glm::vec2 at{12.0f + static_cast<float>(i % 2) * (HeroIconPanel::ICON_SIZE + kIconSpacing),
                           166.0f + static_cast<float>(i / 2) * (HeroIconPanel::ICON_SIZE + kIconSpacing)};
        eng::GameObject* slot =
            W::Box("SelectedHero" + std::to_string(i), canvas, {0.0f, 0.0f}, glm::vec2(HeroIconPanel::ICON_SIZE), at);
        HeroIconPanel* icon = HeroIconPanel::Create(slot);
        W::RectOf(icon->Owner())->SetStretched();
        scene->selectedIcons.emplace_back(icon);
    }
    eng::GameObject* bar = W::Box("LeaderboardBar", canvas, {0.0f, 0.0f}, {kColumnWidth - 20.0f, 150.0f}, {12.0f, 448.0f});
    W::AddImage(bar, W::PANEL);
    scene->txtLeaderboardBonus = W::AddText(W::Fill("Bonus", bar, 8.0f, 4.0f, 8.0f, 100.0f), 30.0f);
    scene->txtLeaderboardBonus->Color = W::TITLE_TEXT;
    scene->txtLeaderboardInfo = W::AddText(W::Fill("Info", bar, 8.0f, 52.0f, 8.0f, 4.0f), 24.0f);
    scene->leaderboardBar = bar;
    scene->BtnContinue = W::Button("ButtonContinue", canvas, {0.0f, 1.0f}, {kColumnWidth - 20.0f, 90.0f}, {12.0f, -12.0f},
                                   "teamSelectionContinue", W::Calls(scene, &TeamSelectionScene::ButtonContinueClicked),
                                   true, W::BUTTON_SELECTED);

    // The heroes side by side in a row that scrolls sideways.
    eng::GameObject* viewport = W::Fill("HeroesView", canvas, kColumnWidth, 0.0f, 0.0f, 0.0f);
    W::AddImage(viewport, glm::vec4(0.0f));
    auto* scroll = viewport->AddComponent<eng::ScrollView>();
    scroll->IsHorizontal = true;
    scroll->IsVertical = false;
    eng::GameObject* grid = W::Widget("GridHeroes", viewport);
    auto* rect = W::RectOf(grid);
    // Anchored and pivoted at the left middle, the row has zero width at first and extends to the
    // right as the layout fits it to its cards.
    rect->AnchorMin = {0.0f, 0.5f};
    rect->AnchorMax = {0.0f, 0.5f};
    rect->Pivot = {0.0f, 0.5f};
    rect->SizeDelta = {0.0f, HeroDetailsPanel::SIZE.y};
    auto* layout = grid->AddComponent<eng::LayoutGroup>();
    layout->Direction = eng::LayoutGroup::Kind::Horizontal;
    layout->Spacing = {kCardSpacing, 0.0f};
    layout->IsFittingContent = true;
    scroll->Content = rect;
    scene->GridHeroes = grid;
    scene->spellsSelectionDlg = SpellsCategoriesSelectionWindow::Create(canvas);
    W::Attach(scene, canvas);
}

int TeamSelectionScene::TeamSizeOf(const EditorQuestInfo* quest) {
    const int suggested = quest ? quest->SuggestedTeamSize : 0;
    // Zero is replaced before clamping, which would otherwise turn it into 1. So 0 and a missing
    // quest give 4, 6 gives 4 and -1 gives 1.
    return std::clamp(suggested == 0 ? 4 : suggested, 1, 4);
}

// LoadHeroes must run first, as it sets the hero list, the team size and the leaderboard flag that
// the other steps read. InitLeaderboardBar catches its own exceptions and so stands outside
// RunHandled.
void TeamSelectionScene::Start() {
    BaseUIScene::Start();
    RunHandled([this] {
        LoadHeroes();
        BuildHeroesList();
        EnableContinue();
        RefreshSelectedIcons();
    });
    InitLeaderboardBar();
}

void TeamSelectionScene::LoadHeroes() {
    const auto& quest = GVContext::TmpQuest;
    if (!quest) throw std::runtime_error("team selection has no quest");
    questInfo = quest->QuestInfo;
    hasLeaderboards = quest->HasLeaderboard;
    heroes = GVContext::GetAllHeroes();
    // A stable sort keeps heroes that compare equal in the order GetAllHeroes gave them.
    std::stable_sort(heroes.begin(), heroes.end(), [](const auto& a, const auto& b) { return a->CompareTo(b.get()) < 0; });
    questHeroesCount = TeamSizeOf(questInfo.get());
    selectedHeroes.clear();
    if (txtHeroesCount)
        SetText(txtHeroesCount.Get(), GVHelper::FormatString(GUIRes::GetString("teamSelectionTitle"),
                                                             {"1-" + std::to_string(questHeroesCount)}));
}

void TeamSelectionScene::BuildHeroesList() {
    W::ClearRows(GridHeroes.Get());
    detailsPanels.clear();
    if (auto* layout = GridHeroes->GetComponent<eng::LayoutGroup>()) {
        // The first and the last card can come to the middle of the screen, where a card is largest.
        const float middle = SceneTemplates::REFERENCE_WIDTH / 2.0f, half = HeroDetailsPanel::SIZE.x / 2.0f;
        // The view starts kColumnWidth from the screen's left edge, so the left padding is smaller
        // by that much. If the screen were 1600 wide and a card 400, the left would be 800 - 300 -
        // 200 = 300 and the right 800 - 200 = 600.
        layout->Padding = {std::trunc(middle - kColumnWidth - half), 0.0f, std::trunc(middle - half), 0.0f};
    }
    for (std::size_t i = 0; i < heroes.size(); ++i) {
        HeroDetailsPanel* panel = HeroDetailsPanel::Create(GridHeroes.Get(), "HeroCard" + std::to_string(i));
        panel->SetCurrentCharacter(heroes[i], GVConsts::HeroesModes::TeamSelection);
        const auto clicked = [this](HeroDetailsPanel* p, const std::shared_ptr<Hero>& h) { HeroDetails_OnSelectHeroClicked(p, h); };
        // Select and deselect share one handler, which decides by whether the hero is already in
        // selectedHeroes.
        panel->OnSelectHeroClicked.Add(this, clicked);
        panel->OnDeselectHeroClicked.Add(this, clicked);
        panel->Owner()->localScale = glm::vec3(1.0f);
        detailsPanels.emplace_back(panel);
    }
    W::LayOutRows(GridHeroes.Get());
}

void TeamSelectionScene::EnableContinue() {
    // Continue is hidden, not greyed out, while no hero is chosen.
    SetActive(BtnContinue.Get(), !selectedHeroes.empty());
    if (hasLeaderboards) UpdateLeaderboardBonus();
}

// Icon i shows the i-th chosen hero, so removing the first of three moves the others forward and
// hides the third icon.
void TeamSelectionScene::RefreshSelectedIcons() {
    for (std::size_t i = 0; i < selectedIcons.size(); ++i) {
        HeroIconPanel* icon = selectedIcons[i].Get();
        if (!icon) continue;
        const bool isShown = i < selectedHeroes.size();
        if (isShown) {
            icon->SetMode(CharIconPanelModes::TeamSelection);
            icon->SetCharacter(&PanelIcons::Characters(), selectedHeroes[i]);
        }
        // Switches the slot box around the icon, so the whole place disappears and not just its
        // content.
        SetActive(icon->Owner()->Parent(), isShown);
    }
}

void TeamSelectionScene::InitLeaderboardBar() {
    try {
        SetActive(leaderboardBar.Get(), hasLeaderboards);
        SetActive(txtLeaderboardInfo.Get(), hasLeaderboards);
        // The bonus starts blank because nobody is chosen yet; later clicks fill it through
        // EnableContinue.
        SetText(txtLeaderboardBonus.Get(), "");
        SetText(txtLeaderboardInfo.Get(), GRes::GetString("leaderboardBonusInfo"));
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error: ") + e.what());
    }
}

void TeamSelectionScene::UpdateLeaderboardBonus() {
    try {
        if (!hasLeaderboards || !txtLeaderboardBonus) return;
        if (selectedHeroes.empty()) {
            SetText(txtLeaderboardBonus.Get(), "");
            return;
        }
        const float bonus = QuestsHelper::GetLeaderboardBonus(static_cast<int>(selectedHeroes.size()), questHeroesCount);
        // Rounding keeps a product just under a whole number from losing a point: 24.9999 shows as
        // 25. A bonus of 0.25 gives "+25%", zero gives "0%" without a sign, and a negative value
        // brings its own minus.
        SetText(txtLeaderboardBonus.Get(), GRes::GetString("leaderboardBonusScore") + ": " + (bonus > 0.0f ? "+" : "") +
                                               std::to_string(static_cast<int>(std::lround(bonus * 100.0f))) + "%");
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error update leaderboard: ") + e.what());
    }
}

// Joins the categories in the order the heroes were chosen. Duplicates stay in, and null heroes
// are skipped.
std::vector<GVConsts::SpellCategories> TeamSelectionScene::GetSelectedSpellCategories() const {
    std::vector<GVConsts::SpellCategories> categories;
    for (const auto& hero : selectedHeroes)
        if (hero) categories.insert(categories.end(), hero->SpellsCategories.begin(), hero->SpellsCategories.end());
    return categories;
}

void TeamSelectionScene::HeroDetails_OnSelectHeroClicked(HeroDetailsPanel* panel, const std::shared_ptr<Hero>& hero) {
    if (isInTransition || !hero) return;
    RunHandled([&] {
        // Compares shared pointers, so a hero counts as chosen only if it is the same object, not
        // an equal one.
        const auto chosen = std::find(selectedHeroes.begin(), selectedHeroes.end(), hero);
        if (chosen != selectedHeroes.end()) {
            selectedHeroes.erase(chosen);
            hero->SetIsSelected(false);
        } else if (static_cast<int>(selectedHeroes.size()) < questHeroesCount) {
            selectedHeroes.push_back(hero);
            hero->SetIsSelected(true);
            if (hero->FreeSpellCategories > 0) {
                // Cleared before the window opens because the hero is already in selectedHeroes.
                // Old choices would otherwise be passed to the window as categories taken by the
                // party.
                hero->SpellsCategories.clear();
                spellsSelectionDlg->ShowSpellSelection(hero, GetSelectedSpellCategories(), hero->FreeSpellCategories);
            }
        }
        if (panel) panel->EnableSelectButton();
        EnableContinue();
        RefreshSelectedIcons();
    });
}

void TeamSelectionScene::ButtonContinueClicked() {
    // Acts once: a second tap while the hub opens creates no second game.
    if (isContinued || isInTransition || selectedHeroes.empty()) return;
    // A hero whose categories are still being chosen must not enter the new game.
    if (spellsSelectionDlg && spellsSelectionDlg->IsOpen()) return;
    RunHandled([this] {
        isContinued = true;
        GVContext::CreateNewGameSlot(GVContext::TmpGameMode, *GVContext::TmpQuest, selectedHeroes);
        // A failed save lifts the lock so that Continue can be pressed again. The pending quest is
        // still set at this point, because it is cleared only after a successful save.
        if (!GVContext::SaveCurrentSlot()) {
            isContinued = false;
            throw std::runtime_error("the new game could not be saved");
        }
        GVContext::TmpQuest = nullptr;
        GVContext::TmpGameMode = GVConsts::GameModes::ModeNormal;
        // The quest list leaves the scene stack before the hub opens, since its choice has been
        // used up.
        RemoveScenesFromStack("QuestListScene");
        NavigateTo("QuestHubScene", false);
    });
}

void TeamSelectionScene::ButtonBackClicked() {
    // The categories must be chosen: the window stays until they are.
    if (spellsSelectionDlg && spellsSelectionDlg->IsOpen()) {
        eng::InputContext::IsEscKeyConsumed = true;
        return;
    }
    NavigateBack();
    eng::InputContext::IsEscKeyConsumed = true;
}
