#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "characters/CardsHelper.h"
#include "core/cards/GameCardEquipment.h"
#include "core/storage/StorageEngine.h"
#include "menus/MenuFixture.h"
#include "menus/ShopEquipmentScene.h"
#include "menus/TeamSelectionScene.h"

namespace {

// Back in every menu scene, by the Escape key and, where the scene shows one, by its Back button: with no window
// open, and with each window the scene opens.
struct BackAndEscape : MenuFixture {
    // The names of the windows open now.
    static std::vector<std::string> OpenWindows() {
        std::vector<std::string> names;
        for (const eng::UIWindow* w : eng::World::Current().FindObjectsOfType<eng::UIWindow>())
            if (w->IsOpen() && w->Owner()->ActiveInHierarchy()) names.push_back(w->Owner()->Name());
        std::sort(names.begin(), names.end());
        return names;
    }
};

// The windows a player opens by taps, one a row of the table.
bool ChooseTheWizard(BackAndEscape& t) {
    const auto& heroes = BackAndEscape::Current<TeamSelectionScene>()->heroes;
    for (std::size_t i = 0; i < heroes.size(); ++i)
        if (heroes[i]->HeroType == GVConsts::HeroesTypes::wizard)
            return t.TapInList("HeroCard" + std::to_string(i) + "/Frame/Panel/BtnSelectHero");
    return false;
}
bool AskToBuy(BackAndEscape& t) {
    const auto& items = BackAndEscape::Current<ShopEquipmentScene>()->items;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i]->GetGoldCost() > 0 && items[i]->GetGoldCost() <= 1500)
            return t.TapInList("Row" + std::to_string(i)) && t.Tap("DetailsArea/ItemDetails/Frame/Panel/BtnSingle");
    return false;
}

struct Case {
    const char* scene;
    const char* before;  // the scene on the stack beneath it ("" for none)
    const char* window;  // what is open when Back comes ("" for nothing)
    std::function<bool(BackAndEscape&)> open;
    const char* after;                    // the scene Back leaves the player in
    std::vector<std::string> windowsAfter;  // the windows open then
};

TEST_F(BackAndEscape, EverySceneAndWindow) {
    const auto tap = [](const char* button) { return [button](BackAndEscape& t) { return t.TapInList(button); }; };
    const auto press = [](BackAndEscape& t) {
        t.Back();
        return true;
    };
    const std::vector<std::string> none, question{"WindowConfirm"};
    const Case cases[] = {
        {"MainMenuScene", "", "", {}, "MainMenuScene", question},
        {"MainMenuScene", "", "the exit question", press, "MainMenuScene", none},
        {"MainMenuScene", "", "settings", tap("ButtonSettings"), "MainMenuScene", none},
        {"MainMenuScene", "", "help", tap("ButtonHelp"), "MainMenuScene", none},
        {"QuestListScene", "MainMenuScene", "", {}, "MainMenuScene", none},
        {"QuestListScene", "MainMenuScene", "quest details", tap("QuestRow0/ButtonPlay"), "QuestListScene", none},
        {"QuestListScene", "MainMenuScene", "leaderboard", tap("QuestRow4/ButtonLeaderboard"), "QuestListScene", none},
        {"ModeSelectionScene", "MainMenuScene", "", {}, "MainMenuScene", none},
        {"TeamSelectionScene", "MainMenuScene", "", {}, "MainMenuScene", none},
        {"TeamSelectionScene", "MainMenuScene", "spell categories", ChooseTheWizard, "TeamSelectionScene",
         {"SpellCategoriesWin"}},
        {"QuestHubScene", "MainMenuScene", "", {}, "QuestHubScene", question},
        {"QuestHubScene", "MainMenuScene", "the exit question", press, "QuestHubScene", none},
        {"ShopEquipmentScene", "QuestHubScene", "", {}, "QuestHubScene", none},
        {"ShopEquipmentScene", "QuestHubScene", "the purchase question", AskToBuy, "ShopEquipmentScene", none},
        {"HeroesManagementScene", "QuestHubScene", "", {}, "QuestHubScene", none},
        {"HeroesManagementScene", "QuestHubScene", "the weapons", tap("EquipmentArea/HeroEquipment/SlotWeapon"),
         "HeroesManagementScene", none},
        {"QuestLoadGameScene", "MainMenuScene", "", {}, "MainMenuScene", none},
        {"QuestLoadGameScene", "MainMenuScene", "the delete question", tap("SlotRow0/ButtonDelete"),
         "QuestLoadGameScene", none},
        {"QuestEndScene", "", "", {}, "MainMenuScene", none},
        {"QuestEndScene", "QuestHubScene", "", {}, "QuestHubScene", none},
        {"AchievementsScene", "MainMenuScene", "", {}, "MainMenuScene", none},
        {"InfoScene", "MainMenuScene", "", {}, "MainMenuScene", none},
    };
    for (const Case& c : cases) {
        // With nothing open the scene's own Back button must do as Escape does; behind a window it is covered.
        const bool hasWindow = c.window[0] != '\0';
        for (const bool byButton : {false, true}) {
            if (byButton && hasWindow) continue;
            SCOPED_TRACE(std::string(c.scene) + " with " + (hasWindow ? c.window : "nothing") + " open, " +
                         (byButton ? "the Back button" : "Escape"));
            ResetGame();
            PrepareGame();
            GVContext::ScenesStack.Clear();
            if (c.before[0]) GVContext::ScenesStack.Push(c.before);
            Open(c.scene);
            driver.Wait(0.7f);
            DismissHelp();
            if (byButton && !IsShown("ButtonBack")) continue;  // the main menu, the hub's question, the quest end
            if (hasWindow) {
                ASSERT_TRUE(c.open(*this));
                ASSERT_FALSE(OpenWindows().empty());
            }
            int writes = 0;
            StorageEngine::SetBeforeReplaceHook([&](const auto&) { ++writes; });
            if (byButton)
                ASSERT_TRUE(Tap("ButtonBack"));
            else
                Back();
            driver.Wait(0.5f);
            StorageEngine::SetBeforeReplaceHook(nullptr);
            EXPECT_EQ(SceneName(), c.after);
            if (SceneName() == c.scene) {
                EXPECT_THAT(OpenWindows(), ::testing::ElementsAreArray(c.windowsAfter));
            }
            // Heroes management saves when it is left, and only then.
            if (std::string(c.scene) == "HeroesManagementScene") {
                EXPECT_EQ(writes > 0, !hasWindow);
            }
        }
    }
}

TEST_F(BackAndEscape, TheLoadingSceneIgnoresThem) {
    PrepareGame();
    GVContext::ScenesStack.Push("QuestHubScene");
    Open("LoadingGameScene");
    driver.PressBack();
    driver.Step();
    EXPECT_EQ(SceneName(), "LoadingGameScene");
    EXPECT_EQ(GVContext::ScenesStack.size(), 1u);
}

} // namespace
