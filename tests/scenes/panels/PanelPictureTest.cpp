/*
 * Draws six sets of panels in a real window at two screen sizes and saves each as a PNG. The test
 * in the Window suite starts the run through xvfb::RunInsideTest; the drawing test itself carries
 * the DISABLED_ prefix, so a plain run of the suite passes over it. For each picture the quest is
 * started again, a builder fills the canvas and returns the roots to check, frames are stepped,
 * and then the layout and the saved image are examined. The canvas is emptied before the next
 * builder runs. The whole file depends on DEEPWARD_HAS_WINDOW.
 */
#ifdef DEEPWARD_HAS_WINDOW
#include "PanelFixture.h"

#include <filesystem>
#include <functional>

#include "characters/Enemy.h"
#include "core/cards/GameCardItem.h"
#include "core/cards/GameCardSpell.h"
#include "core/cards/GameCardSpellHelper.h"
#include "engine/backend/sdl/SdlWindowBackend.h"
#include "scenes/panels/CharsListPanel.h"
#include "scenes/panels/EquipmentInventoryListPanel.h"
#include "scenes/panels/EquipmentListPanel.h"
#include "scenes/panels/HeroDetailsEquipmentPanel.h"
#include "scenes/panels/HeroDetailsSpellsPanel.h"
#include "scenes/panels/HeroDetailsStatsPanel.h"
#include "scenes/panels/ItemDetailsPanel.h"
#include "scenes/panels/PanelWidgets.h"
#include "scenes/panels/SpellsCategoriesSelectionWindow.h"
#include "scenes/panels/SpellsInventoryListPanel.h"
#include "window/PictureChecks.h"
#include "window/PngPicture.h"
#include "window/Xvfb.h"
#include "FreeRunningWindow.h"

// The panels drawn by the real window with the real font, with the party of four: each picture is written under
// the build folder (pictures/panels) for a person to look at, and checked as the player would see it: the layout
// check with the font's own measures, and every text of a panel showing its letters.
namespace {

using Modes = GVConsts::ItemDetailsModes;

// The builders are plain member functions without parameters, so a Build can hold a pointer to one
// and call it with the fixture. A new picture needs such a function and a row in the table of the
// test below. Panels made inside an Area return that box as their root, while windows return their
// own object.
struct InsideXvfb : PanelFixture {
    // A panel set of one picture: the roots it is checked by.
    using Build = std::function<std::vector<eng::GameObject*>(InsideXvfb&)>;

    std::vector<eng::GameObject*> HeroLists() {
        auto* management = CharsListPanel::Create(Area("ManagementList", {1240.0f, 170.0f}, {20.0f, 20.0f}));
        management->SetChars(Party());
        management->SelectFirstChar();
        // The party is changed after the upper list was filled, and both lists share the same
        // heroes. Effects, lost health and spent actions give the game bar something to draw
        // besides full values.
        Hero& barbarian = *Party()[0];
        barbarian.SpellEffects = {std::make_shared<GameCardSpell>(GVConsts::SpellCardTypes::Water2)};
        barbarian.ItemEffects = {std::make_shared<GameCardItem>(GVConsts::ItemCardTypes::IncreaseAttackTurnA, 0)};
        barbarian.SetCurrentHealthPoints(2);
        barbarian.SetCurrentMovementSteps(4);
        barbarian.SetCurrentAttackOrSearchActions(1);
        // A summoned creature follows the four heroes, so the bar has to find room for five
        // characters. Its health is set to the maximum after Init.
        auto golem = std::make_shared<Enemy>(GVConsts::EnemiesTypes::evo_golem);
        golem->Init();
        golem->IsHeroCreature = true;
        golem->EvocationTurns = 3;
        golem->SetCurrentHealthPoints(golem->GetMaxHealthPoints());
        CharsListPanel::CharList bar(Party().begin(), Party().end());
        bar.push_back(golem);
        auto* game = CharsListPanel::Create(Area("GameBar", {1240.0f, 180.0f}, {20.0f, 520.0f}));
        game->SetMode(CharsListPanelUIModes::Game);
        game->SetChars(bar);
        game->SetSelectedChar(&barbarian);
        return {management->Owner()->Parent(), game->Owner()->Parent()};
    }
    // The list holds the quest's eight cards, four worn and four spare. The panel beside it shows
    // the list's own first item, the same one that SelectFirstItem marks, so the two halves of the
    // picture agree.
    std::vector<eng::GameObject*> ShopList() {
        auto* list = EquipmentListPanel::Create(Area("Shop", {640.0f, 640.0f}, {20.0f, 40.0f}));
        list->SetItems(GVContext::Slot->QuestStatus->Equipments);
        list->SelectFirstItem();
        eng::GameObject* side = Area("Card", ItemDetailsPanel::SIZE, {700.0f, 40.0f});
        auto* card = ItemDetailsPanel::Create(side, false);
        // The panel is created inside a box and not as a window of its own, so it is placed
        // explicitly at the box's top left corner in its full size.
        PanelWidgets::RectOf(card->Owner())->SetAnchoredBox({0.0f, 0.0f}, ItemDetailsPanel::SIZE);
        card->SetCurrentMode(Modes::MarketSell, GVConsts::HeroesModes::Quest);
        card->SetCurrentItem(list->items.front(), 0);
        return {list->Owner()->Parent(), side};
    }
    std::vector<eng::GameObject*> WearWindow() {
        auto* window = EquipmentInventoryListPanel::Create(canvas);
        window->Initialize(GVConsts::HeroesModes::Quest, Party()[0], GVConsts::EquipCategories::Weapon);
        window->Show();
        return {window->Owner()};
    }
    std::vector<eng::GameObject*> SpellWindow() {
        auto* window = SpellsInventoryListPanel::Create(canvas);
        // The wizard has nine spells, three for each of three categories, so index 4 opens the
        // window at the middle one, with cards on both sides.
        window->Initialize(GVConsts::HeroesModes::Quest, Party()[1], GameCardSpellHelper::GetHeroSpells(*Party()[1])[4]);
        return {window->Owner()};
    }
    std::vector<eng::GameObject*> SpellCategories() {
        auto* window = SpellsCategoriesSelectionWindow::Create(canvas);
        // A new wizard is used, so the choice cannot touch the party's one. Three categories are
        // asked for and one is clicked, which leaves the window open with a chosen icon among
        // unchosen ones.
        window->ShowSpellSelection(NewHero(GVConsts::HeroesTypes::wizard), {}, 3);
        window->CategoryClicked(1);
        return {window->Owner()};
    }
    // The dwarf wears a shield and a helmet, so his stats and equipment have something to show;
    // the spells come from the wizard.
    std::vector<eng::GameObject*> HeroDetails() {
        auto* stats = HeroDetailsStatsPanel::Create(Area("Stats", {600.0f, 520.0f}, {10.0f, 60.0f}));
        stats->SetCurrentHero(Party()[2], GVConsts::HeroesModes::Quest);
        auto* equipment = HeroDetailsEquipmentPanel::Create(Area("Equipment", {408.0f, 272.0f}, {700.0f, 40.0f}), canvas);
        equipment->SetCurrentHero(Party()[2], GVConsts::HeroesModes::Quest);
        auto* spells = HeroDetailsSpellsPanel::Create(Area("Spells", {560.0f, 300.0f}, {680.0f, 360.0f}), canvas);
        spells->SetCurrentHero(Party()[1], GVConsts::HeroesModes::Quest);
        return {stats->Owner()->Parent(), equipment->Owner()->Parent(), spells->Owner()->Parent()};
    }
};

TEST_F(InsideXvfb, DISABLED_PanelsWithFourHeroesAtPhoneAndDesktopSizes) {
    const std::pair<const char*, Build> pictures[] = {
        {"hero-list", &InsideXvfb::HeroLists},         {"equipment-list", &InsideXvfb::ShopList},
        {"wear-window", &InsideXvfb::WearWindow},      {"spell-list", &InsideXvfb::SpellWindow},
        {"spell-categories", &InsideXvfb::SpellCategories}, {"hero-details", &InsideXvfb::HeroDetails},
    };
    const auto folder = std::filesystem::path(DEEPWARD_BINARY_DIR) / "pictures" / "panels";
    std::filesystem::create_directories(folder);
    for (const glm::ivec2 screen : kScreens) {
        // The window lives for one pass of this loop, and the runtime holds a bare pointer to it.
        // The headless backend has to be put back before the window is shut down and destroyed, or
        // the runtime would keep a dangling pointer.
        eng::SdlWindowBackend window(FreeRunningWindow(screen.x, screen.y));
        runtime.SetBackend(&window);
        ASSERT_TRUE(window.Start(runtime));
        for (const auto& [name, build] : pictures) {
            const std::string what = std::string(name) + " at " + std::to_string(screen.x) + " x " + std::to_string(screen.y);
            StartQuest();  // the party as it was, whatever the last picture changed
            const std::vector<eng::GameObject*> roots = build(*this);
            // Thirty steps of 1/60 s make half a second of game time, however long the drawing
            // really takes.
            for (int i = 0; i < 30; ++i) runtime.Step(1.0f / 60.0f);  // windows zoom in, lists lay out
            for (eng::GameObject* root : roots)
                EXPECT_THAT(eng::LayoutCheck::Check(root), ::testing::IsEmpty()) << what;
            const std::string file =
                (folder / (std::string(name) + "-" + std::to_string(screen.x) + "x" + std::to_string(screen.y) + ".png"))
                    .string();
            // This call just asks for the picture; the step after it draws the frame and writes
            // the file, so loading it any earlier would find nothing new.
            window.ScreenshotNextFrame(file);
            runtime.Step(1.0f / 60.0f);
            PngPicture picture;
            ASSERT_TRUE(picture.Load(file)) << what;
            EXPECT_EQ(picture.width, screen.x);
            // An empty frame has one colour and counts zero. At 1280 x 720 more than 115200 of the
            // 921600 pixels must differ from the corner, at 800 x 480 more than 48000.
            EXPECT_GT(picture.CountDifferentFromCorner(), picture.width * picture.height / 8) << what;
            picture_checks::ExpectTextsDrawn(picture, roots, what);
            // The canvas itself stays for the next picture, and only its children go, so the old
            // panels do not show up behind the new ones.
            for (eng::GameObject* child : canvas->Children()) eng::Destroy(child);
            runtime.Step(1.0f / 60.0f);
        }
        runtime.SetBackend(&backend);
        window.Shutdown();
    }
}

TEST(Window, PanelsWithFourHeroesAtPhoneAndDesktopSizes) {
    // The string is the name of the drawing test without its DISABLED_ prefix, so the two have to
    // be renamed together.
    xvfb::RunInsideTest("PanelsWithFourHeroesAtPhoneAndDesktopSizes");
}

} // namespace
#endif
