/*
 * Shows the party with the chosen hero's numbers, equipment and spells, either between dungeons or
 * over a game in play. The opening mode and hero arrive through GVContext, which must be set
 * before the scene starts. A click in the list or a change of equipment leads to RefreshData,
 * which updates the panels together. Leaving depends on the mode: over a game the scene is
 * destroyed and the game resumed, otherwise the slot is saved before navigating back.
 */
#include "menus/HeroesManagementScene.h"

#include <exception>
#include <stdexcept>

#include "characters/Hero.h"
#include "context/DungeonStatus.h"
#include "context/GVContext.h"
#include "context/QuestStatus.h"
#include "context/SaveSlotStatus.h"
#include "core/lang/GRes.h"
#include "engine/input/InputContext.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/objects/World.h"
#include "menus/MenuWidgets.h"
#include "scenes/ConfirmDialog.h"
#include "scenes/game/GameScene.h"
#include "scenes/panels/CharsListPanel.h"
#include "scenes/panels/HeroDetailsEquipmentPanel.h"
#include "scenes/panels/HeroDetailsSpellsPanel.h"
#include "scenes/panels/HeroDetailsStatsPanel.h"

namespace {
using W = MenuWidgets;
constexpr float kListTop = 82.0f;
constexpr float kListHeight = 140.0f;
constexpr float kStatsWidth = 600.0f;
constexpr float kEquipmentHeight = 250.0f;  // two rows of slots
}  // namespace

void HeroesManagementScene::Build() {
    eng::GameObject* canvas = nullptr;
    eng::GameObject* root = W::SceneRoot("HeroesManagementScene", canvas);
    auto* scene = root->AddComponent<HeroesManagementScene>();
    W::Title(canvas, "heroesTitle");
    W::BackButton(canvas, scene);
    // The party along the top, the chosen hero's numbers on the left, equipment and spells on the right.
    eng::GameObject* list = W::Box("HeroesList", canvas, {0.5f, 0.0f}, {1240.0f, kListHeight}, {0.0f, kListTop});
    scene->heroesListPanel = CharsListPanel::Create(list);
    // The lower areas start at 82 + 140 + 6 = 228, just under the list.
    constexpr float top = kListTop + kListHeight + 6.0f;
    // Fill takes margins, not a size: a right margin of 1280 - 20 - 600 = 660 leaves the stats 600
    // wide, from 20 to 620.
    eng::GameObject* stats = W::Fill("StatsArea", canvas, 20.0f, top, 1280.0f - 20.0f - kStatsWidth, 8.0f);
    scene->statsPanel = HeroDetailsStatsPanel::Create(stats);
    // The right column starts at 640, 20 past the stats. Equipment is 1280 - 640 - 20 = 620 wide,
    // and the spells begin below it at 228 + 250 + 10 = 488.
    constexpr float right = kStatsWidth + 40.0f;
    eng::GameObject* equipment = W::Box("EquipmentArea", canvas, {0.0f, 0.0f}, {1280.0f - right - 20.0f, kEquipmentHeight},
                                        {right, top});
    scene->equipPanel = HeroDetailsEquipmentPanel::Create(equipment, canvas);
    eng::GameObject* spells = W::Fill("SpellsArea", canvas, right, top + kEquipmentHeight + 10.0f, 20.0f, 8.0f);
    scene->spellsPanel = HeroDetailsSpellsPanel::Create(spells, canvas);
    W::Attach(scene, canvas);
}

HeroesManagementScene* HeroesManagementScene::ShowOverGame(GameScene& game, const std::string& charId) {
    // Build takes no arguments, so the mode and the hero are left in GVContext, where InitUIWindow
    // picks them up.
    GVContext::HeroesManagementMode = GVConsts::HeroesModes::Game;
    GVContext::HeroesManagementCharId = charId;
    game.PauseGameMusic();
    // ButtonBackClicked undoes this and the music pause; a change to one side needs the same on
    // the other.
    SetActive(game.Owner(), false);
    Build();
    return eng::World::Current().FindObjectOfType<HeroesManagementScene>();
}

void HeroesManagementScene::Start() {
    BaseUIScene::Start();
    InitUIWindow();
}

void HeroesManagementScene::InitUIWindow() {
    RunHandled([this] {
        const std::string charId = GVContext::HeroesManagementCharId;
        // The requested hero counts for one opening only; cleared, it cannot select that hero
        // again next time.
        GVContext::HeroesManagementCharId.clear();
        mode = GVContext::HeroesManagementMode;
        // Both listeners are added before the list is filled and a hero selected, so no event
        // raised by those calls is missed.
        heroesListPanel->CharsListCharClicked.Add(this, [this](LevelCharacter* c) { RefreshData(c); });
        equipPanel->HeroEquipmentChanged.Add(this, [this](Hero& hero) { RefreshData(&hero); });
        heroesListPanel->SetMode(CharsListPanelUIModes::HeroesManagement);
        // No slot and a slot without a quest both end as null here and are caught by the next
        // check.
        const auto& quest = GVContext::Slot ? GVContext::Slot->QuestStatus : nullptr;
        if (!quest) throw std::runtime_error("heroes management has no game to show");
        if (mode == GVConsts::HeroesModes::Game && !quest->PlayingDungeonStatus)
            throw std::runtime_error("heroes management over a game without a dungeon in play");
        // Over a game these are the heroes of the dungeon in play, otherwise the quest's own. Only
        // the pointers are copied, so the panels work on the same Hero objects.
        heroes = mode == GVConsts::HeroesModes::Game ? quest->PlayingDungeonStatus->Heroes : quest->Heroes;
        heroesListPanel->SetChars(heroes);
        heroesListPanel->SelectCharById(charId);
        CheckGameHelp(0.6f, {"heromanagement"});
    });
}

void HeroesManagementScene::RefreshData(LevelCharacter* character) {
    RunHandled([this, character] {
        std::shared_ptr<Hero> hero;
        // The events give a plain pointer but the panels take a shared one, so the owner is looked
        // up by address. Null, or a character outside the party, matches nothing and leaves the
        // panels as they are.
        for (const auto& h : heroes)
            if (h.get() == character) hero = h;
        if (!hero) return;
        statsPanel->SetCurrentHero(hero, mode);
        equipPanel->SetCurrentHero(hero, mode);
        spellsPanel->SetCurrentHero(hero, mode);
        // The list shows stats too, and a change of equipment may have altered them.
        heroesListPanel->UpdateCharsStats();
    });
}

bool HeroesManagementScene::IsDialogOpen() const {
    return (equipPanel && equipPanel->IsDialogOpen()) || (spellsPanel && spellsPanel->IsDialogOpen());
}

bool HeroesManagementScene::SaveData() {
    // Over a game there is nothing to write here, and that counts as success.
    if (mode != GVConsts::HeroesModes::Quest) return true;
    if (GVContext::SaveCurrentSlot()) return true;
    // The player stays here, the changes still in hand, until a save succeeds.
    HandleException(std::runtime_error("the heroes could not be saved"));
    return false;
}

void HeroesManagementScene::ButtonBackClicked() {
    RunHandled([this] {
        if (mode == GVConsts::HeroesModes::Game) {
            eng::InputContext::IsEscKeyConsumed = true;
            // From here on the branch uses only the game scene and none of this scene's members.
            eng::Destroy(Owner());
            if (GameScene* game = GameScene::Instance()) {
                SetActive(game->Owner(), true);
                game->ResumeGameMusic();
                game->HandleHeroesManagementClosed();
            }
            return;
        }
        // Back does nothing while a dialog is open or a transition runs, and the key is not marked
        // as consumed.
        if (IsDialogOpen() || isInTransition) return;
        eng::InputContext::IsEscKeyConsumed = true;
        // Saving comes before navigating, so a failed save can still stop the player from leaving.
        if (!SaveData()) return;
        NavigateBack();
    });
}
