/*
 * Drives team selection and heroes management through their controls, then checks the scene's own
 * fields together with what it leaves in GVContext and in the saved slots. Scenes take their input
 * from the static GVContext, so a test fills the quest, mode, slot or hero id before it opens the
 * scene. The team fixture starts from a quest that has no slot yet, and Continue turns it into
 * one. The management fixture starts from a slot already saved and loaded. Cards are found by hero
 * class, whose index in the scene's hero list becomes part of the control's path.
 */
#include "characters/Hero.h"
#include "context/QuestSystemQuest.h"
#include "context/QuestsHelper.h"
#include "core/cards/GameCardEquipment.h"
#include "core/lang/GRes.h"
#include "core/records/EditorQuestInfo.h"
#include "core/storage/StorageEngine.h"
#include "engine/ui/Button.h"
#include "menus/HeroesManagementScene.h"
#include "menus/MenuFixture.h"
#include "menus/TeamSelectionScene.h"
#include "scenes/ConfirmDialog.h"
#include "scenes/game/GameScene.h"
#include "scenes/panels/CharsListPanel.h"
#include "scenes/panels/HeroDetailsEquipmentPanel.h"
#include "scenes/panels/HeroDetailsPanel.h"
#include "scenes/panels/SpellsCategoriesSelectionWindow.h"

namespace {

using Types = GVConsts::HeroesTypes;

// Team selection for the Tutorial (or a copy of it with another suggested size and a leaderboard), as the mode
// selection leaves the context.
struct TeamSelection : MenuFixture {
    // Set by OpenTeam and null before it; the helpers below read it, so a test calls OpenTeam
    // first. Opening again replaces it, and a pointer kept from an earlier opening should not be
    // used.
    TeamSelectionScene* scene = nullptr;

    void SetUp() override {
        MenuFixture::SetUp();
        GVContext::Initialize();
    }
    TeamSelectionScene* OpenTeam(int suggestedSize = 4, bool hasLeaderboard = false) {
        auto quest = QuestsHelper::GetEmbeddedQuestInfo("Tutorial");
        // Both fields are written on every call, so one opening's size or leaderboard never
        // carries over into the next within a test.
        quest->QuestInfo->SuggestedTeamSize = suggestedSize;
        quest->HasLeaderboard = hasLeaderboard;
        GVContext::TmpQuest = quest;
        GVContext::ScenesStack.Push(MenuScenes::START_SCENE);
        scene = Open<TeamSelectionScene>("TeamSelectionScene");
        return scene;
    }
    // The card of the first hero of that class.
    int CardOf(Types type) const {
        for (std::size_t i = 0; i < scene->heroes.size(); ++i)
            if (scene->heroes[i]->HeroType == type) return static_cast<int>(i);
        // No hero of that class is listed. The wizard test asserts against this and the warmage
        // branch skips on it before using the index.
        return -1;
    }
    bool Choose(Types type) {
        return TapInList("HeroCard" + std::to_string(CardOf(type)) + "/Frame/Panel/BtnSelectHero");
    }
    bool LeaveOut(Types type) {
        return TapInList("HeroCard" + std::to_string(CardOf(type)) + "/Frame/Panel/BtnDeSelectHero");
    }
    bool PickCategory(const std::string& name) {
        return Tap("SpellCategoriesWin/Frame/Panel/Category" + name + "/Icon");
    }
};

TEST_F(TeamSelection, TheTitleSaysHowManyHeroesTheQuestTakes) {
    // A suggested size of 0 gives the full party of 4, 2 is taken as it is, and 9 is cut down to
    // 4.
    const struct {
        int suggested;
        const char* range;
        int allowed;
    } cases[] = {{0, "1-4", 4}, {4, "1-4", 4}, {2, "1-2", 2}, {9, "1-4", 4}};
    for (const auto& c : cases) {
        OpenTeam(c.suggested);
        // Only the range is looked for, so the words around it may change; on failure the whole
        // title is printed.
        EXPECT_NE(TextOf("HeroesCount").find(c.range), std::string::npos) << TextOf("HeroesCount");
        EXPECT_EQ(scene->questHeroesCount, c.allowed);
    }
}

TEST_F(TeamSelection, HeroesAreChosenUpToTheQuestsSizeAndContinueShowsOnceOneIs) {
    OpenTeam(2);
    EXPECT_FALSE(IsShown("ButtonContinue"));
    ASSERT_TRUE(Choose(Types::barbarian));
    EXPECT_TRUE(IsShown("ButtonContinue"));
    ASSERT_TRUE(Choose(Types::dwarf));
    // The party is full: the third stays out and nothing is said.
    scene->HeroDetails_OnSelectHeroClicked(nullptr, scene->heroes[static_cast<std::size_t>(CardOf(Types::paladin))]);
    EXPECT_EQ(scene->selectedHeroes.size(), 2u);
    // These names count from 0: SelectedHero1 is the second place, filled by the dwarf, and
    // SelectedHero2 would be the third.
    EXPECT_TRUE(IsShown("SelectedHero1"));
    EXPECT_FALSE(IsShown("SelectedHero2"));
    ASSERT_TRUE(LeaveOut(Types::barbarian));
    ASSERT_EQ(scene->selectedHeroes.size(), 1u);
    // The list closes up when a hero leaves: the dwarf moves from index 1 to 0.
    EXPECT_EQ(scene->selectedHeroes[0]->HeroType, Types::dwarf);
}

TEST_F(TeamSelection, TheLeaderboardBonusGrowsAsThePartyShrinks) {
    OpenTeam(4, true);
    EXPECT_TRUE(IsShown("LeaderboardBar"));
    EXPECT_EQ(TextOf("LeaderboardBar/Bonus"), "");
    const std::string label = GRes::GetString("leaderboardBonusScore") + ": ";
    // The steps add up in one party, so their order matters: with n heroes chosen the bonus is (4
    // - n) * 10 percent, from 30 for one down to 0 for four.
    const std::pair<Types, std::string> steps[] = {
        {Types::barbarian, "+30%"}, {Types::dwarf, "+20%"}, {Types::paladin, "+10%"}, {Types::druid, "0%"}};
    for (const auto& [type, bonus] : steps) {
        ASSERT_TRUE(Choose(type));
        EXPECT_EQ(TextOf("LeaderboardBar/Bonus"), label + bonus);
    }
    OpenTeam(4, false);
    EXPECT_FALSE(IsShown("LeaderboardBar"));
}

TEST_F(TeamSelection, AWizardChoosesItsCategoriesWhichTheOthersCannotTakeAgain) {
    OpenTeam();
    const int wizard = CardOf(Types::wizard);
    ASSERT_GE(wizard, 0);
    const int free = scene->heroes[static_cast<std::size_t>(wizard)]->FreeSpellCategories;
    // With nothing to choose, the checks on the selection window below would have no meaning.
    ASSERT_GT(free, 0);
    ASSERT_TRUE(Choose(Types::wizard));
    ASSERT_TRUE(IsOpen(scene->spellsSelectionDlg.Get()));
    // It cannot be dismissed: Back leaves it open and the scene where it is.
    Back();
    EXPECT_TRUE(IsOpen(scene->spellsSelectionDlg.Get()));
    EXPECT_EQ(SceneName(), "TeamSelectionScene");
    ASSERT_TRUE(PickCategory("fire"));
    // The window closes by itself once the wizard has all its categories, so the loop taps only
    // while it is open. With two to choose, fire and air finish it and the other two are not
    // tapped. A tap that fails is passed over here, and the size check below catches a shortfall.
    for (const char* other : {"air", "water", "nature"})
        if (IsOpen(scene->spellsSelectionDlg.Get())) PickCategory(other);
    Settle();
    EXPECT_FALSE(IsOpen(scene->spellsSelectionDlg.Get()));
    // A copy, so the warmage's selection later cannot change what it is compared with.
    const auto chosen = scene->selectedHeroes[0]->SpellsCategories;
    EXPECT_EQ(static_cast<int>(chosen.size()), free);
    EXPECT_EQ(chosen[0], GVConsts::SpellCategories::fire);

    // A warmage choosing next is not offered the wizard's categories.
    const int warmage = CardOf(Types::warmage);
    // This part runs only when the list has a warmage with categories to choose; otherwise the
    // test ends with the wizard.
    if (warmage >= 0 && scene->heroes[static_cast<std::size_t>(warmage)]->FreeSpellCategories > 0) {
        ASSERT_TRUE(Choose(Types::warmage));
        for (const auto category : chosen) {
            const auto& excluded = scene->spellsSelectionDlg->excludeCategories;
            EXPECT_NE(std::find(excluded.begin(), excluded.end(), category), excluded.end());
        }
        EXPECT_FALSE(IsShown("SpellCategoriesWin/Frame/Panel/Categoryfire"));
    }
}

TEST_F(TeamSelection, ContinueCreatesTheGameOnceAndOpensTheHub) {
    // A mode other than Normal lets the end of the test tell two things apart: the slot kept
    // Hardcore, and the context went back to Normal.
    GVContext::TmpGameMode = GVConsts::GameModes::ModeHardcore;
    OpenTeam();
    ASSERT_TRUE(Choose(Types::barbarian));
    ASSERT_TRUE(Choose(Types::paladin));
    ASSERT_TRUE(driver.ClickButton("ButtonContinue"));
    scene->ButtonContinueClicked();  // a second tap while the hub opens
    Settle();
    EXPECT_EQ(SceneName(), "QuestHubScene");
    const auto slots = GameSlots::Load();
    // The list is loaded anew, and a second game made by the repeated call would show here as two
    // slots.
    ASSERT_EQ(slots->SavedSlotsInfos.size(), 1u);
    EXPECT_EQ(slots->SavedSlotsInfos[0].GameMode, GVConsts::GameModes::ModeHardcore);
    ASSERT_TRUE(GVContext::Slot);
    EXPECT_EQ(GVContext::Slot->QuestStatus->Heroes.size(), 2u);
    EXPECT_EQ(GVContext::TmpQuest, nullptr);
    EXPECT_EQ(GVContext::TmpGameMode, GVConsts::GameModes::ModeNormal);
}

// Heroes management of a Tutorial game between dungeons.
struct HeroesManagement : MenuFixture {
    void SetUp() override {
        MenuFixture::SetUp();
        GVContext::Initialize();
        // Initialize has to come first, because the slot is looked up through GVContext::Slots.
        // The loaded slot becomes GVContext::Slot, which Heroes() reads.
        GVContext::LoadSavedSlot(*GVContext::Slots->GetSlotById(SaveTutorialSlot(0, false)));
    }
    static std::vector<std::shared_ptr<Hero>>& Heroes() { return GVContext::Slot->QuestStatus->Heroes; }
};

TEST_F(HeroesManagement, AnUnknownHeroIdSelectsTheFirstAndAnyHeroCanBeChosen) {
    GVContext::HeroesManagementCharId = "no such hero";
    GVContext::HeroesManagementMode = GVConsts::HeroesModes::Quest;
    auto* scene = Open<HeroesManagementScene>("HeroesManagementScene");
    DismissHelp();
    ASSERT_TRUE(scene->heroesListPanel->selectedChar);
    EXPECT_EQ(scene->heroesListPanel->selectedChar.get(), Heroes()[0].get());
    EXPECT_EQ(scene->equipPanel->hero, Heroes()[0]);
    // The requested id is used up by the opening, so the next one needs it set again.
    EXPECT_TRUE(GVContext::HeroesManagementCharId.empty());

    GVContext::HeroesManagementCharId = Heroes()[2]->CharId;
    scene = Open<HeroesManagementScene>("HeroesManagementScene");
    EXPECT_EQ(scene->equipPanel->hero, Heroes()[2]);
}

TEST_F(HeroesManagement, LeavingSavesOnceAndAFailedSaveKeepsThePlayerThere) {
    GVContext::ScenesStack.Push("QuestHubScene");
    auto* scene = Open<HeroesManagementScene>("HeroesManagementScene");
    DismissHelp();
    const auto saved = GameSlots::Load()->GetSlotById(GVContext::Slot->SlotId)->SaveTime;
    // The disk refuses the save: the player stays with the error.
    StorageEngine::SetBeforeReplaceHook([](const auto&) { throw StorageError("disk full"); });
    Back();
    // The hook is static and would outlive this test, so it is removed before an assertion can
    // return early. The last Back also needs it gone for its save to succeed.
    StorageEngine::SetBeforeReplaceHook(nullptr);
    EXPECT_EQ(SceneName(), "HeroesManagementScene");
    ASSERT_TRUE(scene->alertDlg);
    EXPECT_EQ(scene->alertDlg->txtBody->Value, GRes::GetString("stdErrorMessage"));
    Back();  // closes the error
    EXPECT_EQ(SceneName(), "HeroesManagementScene");
    Back();
    EXPECT_EQ(SceneName(), "QuestHubScene");
    // An equal time passes too, as the two saves may come very close together.
    EXPECT_GE(GameSlots::Load()->GetSlotById(GVContext::Slot->SlotId)->SaveTime.Ticks(), saved.Ticks());
}

TEST_F(HeroesManagement, OverAGameItGoesBackToTheBoard) {
    // The fixture's slot is between dungeons; this test replaces it with one that has a dungeon in
    // play.
    GVContext::Slot = nullptr;
    GVContext::LoadSavedSlot(*GVContext::Slots->GetSlotById(SaveTutorialSlot(0, true)));
    Open(GameSceneBuilder::SCENE_NAME);
    driver.Step(3);
    GameScene* game = GameScene::Instance();
    ASSERT_NE(game, nullptr);
    auto* scene = HeroesManagementScene::ShowOverGame(*game);
    driver.Step(2);
    ASSERT_NE(scene, nullptr);
    // The game stays loaded underneath and is only made inactive, which is how Back can return to
    // the same board.
    EXPECT_FALSE(game->Owner()->ActiveSelf());
    EXPECT_EQ(scene->mode, GVConsts::HeroesModes::Game);
    // Over a game the scene works on the heroes of the dungeon in play, not on the quest's list
    // that Heroes() returns.
    EXPECT_EQ(scene->heroes, GVContext::Slot->QuestStatus->PlayingDungeonStatus->Heroes);
    DismissHelp();
    Back();
    EXPECT_TRUE(game->Owner()->ActiveSelf());
    EXPECT_EQ(Current<HeroesManagementScene>(), nullptr);
    EXPECT_EQ(SceneName(), GameSceneBuilder::SCENE_NAME);
}

} // namespace
