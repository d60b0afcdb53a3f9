/*
 * Drives the dice panels without a window and checks what they hold after a given time. A test
 * fills a combat, spell or trap handler, or a list of heroes, with a roll of its own choosing and
 * passes it to a panel's spin method. It then moves the clock through the driver in frames of a
 * sixtieth of a second. The checks read the panel's own state: which dice and texts are active,
 * how a die is rotated, and whether the panel is still open. Each test gets a fresh runtime and
 * canvas.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "board/LevelHelper.h"
#include "characters/CombatHandler.h"
#include "characters/Hero.h"
#include "characters/SpellHandler.h"
#include "characters/TrapHandler.h"
#include "core/GVGameContext.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/MeshComponent.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITestDriver.h"
#include "scenes/game/CombatDie.h"
#include "scenes/game/DicePanel.h"
#include "scenes/game/DiceRowView.h"
#include "scenes/game/DieModel.h"
#include "scenes/game/MovementDicePanel.h"

// The dice panels with their 3D dice, headless: what lands where, what the "+n" place counts, when the totals
// show and when a panel closes.
namespace {

// Waits advance in frames of this length, so the 0.1 s margins around a deadline below are about
// six frames.
constexpr float kFrame = 1.0f / 60.0f;

struct DicePanelTest : ::testing::Test {
    // The order of these three matters: the driver is built from references to the runtime and the
    // backend, so both must be constructed before it and outlive it.
    eng::HeadlessBackend backend{glm::ivec2(1280, 720)};
    eng::Runtime runtime;
    eng::UITestDriver driver{runtime, backend, kFrame};
    eng::GameObject* canvas = nullptr;

    void SetUp() override {
        eng::Log::SetLevel(eng::Log::Level::Error);
        runtime.SetBackend(&backend);
        canvas = eng::GameObject::Create("Canvas");
        canvas->AddComponent<eng::Canvas>();
        // The same size as the backend's window, so the scaler has no difference in size to make
        // up.
        canvas->AddComponent<eng::CanvasScaler>()->ReferenceResolution = {1280.0f, 720.0f};
    }
    void TearDown() override {
        eng::Destroy(canvas);
        // Runs after the Destroy while the runtime and its backend are still alive; zero seconds,
        // so no timer moves on.
        runtime.Step(0.0f);
    }

    DicePanel* Make(DicePanel::Kinds kind) {
        return DicePanel::Create("Dice", canvas, kind, {0.5f, 1.0f}, {0.0f, -130.0f});
    }
    // Dice showing `faces`, each counted as a success on faces 1 to 3.
    static std::vector<DieRollResult> Roll(const std::vector<int>& faces) {
        std::vector<DieRollResult> dice;
        // Roll({1, 5, 2}) gives successes 1, 0, 1. The sum is not worked out here: a test that
        // checks a total sets the handler's result itself.
        for (int face : faces) dice.push_back({face, face <= 3 ? 1 : 0});
        return dice;
    }
    // The places of a row that show a die, as a string of '#' and '.' from left to right.
    static std::string Places(const DiceRowView& row) {
        std::string places;
        for (const auto& die : row.Dice) places += die->Owner()->ActiveSelf() ? '#' : '.';
        return places;
    }
    static std::string More(const DiceRowView& row) {
        // An empty string stands for a hidden "+n" place, so one comparison covers both its text
        // and whether it shows.
        return row.txtMore->Owner()->ActiveSelf() ? row.txtMore->Value : std::string();
    }
    static bool Landed(const CombatDie& die) {
        // Turns the rolled face's normal by the die's current rotation. A die that has stopped
        // with another side to the viewer does not count as landed.
        const glm::vec3 viewerSide = die.Owner()->localRotation * CombatDie::FaceNormal(die.ResultFace);
        return die.IsStopped && glm::length(viewerSide - CombatDie::TOWARDS_VIEWER) < 1e-4f;
    }
};

TEST_F(DicePanelTest, EachDieTumblesFromTheLooksSourceAndLandsOnTheRolledFace) {
    DicePanel* panel = Make(DicePanel::Kinds::Combat);
    CombatHandler handler;
    handler.AttackDices = Roll({1, 2, 3, 4, 5, 6});
    handler.DefenseDices = Roll({6, 5, 4, 3, 2, 1});
    GVGameContext::Rnd.Seed(11);
    // A twin of the rules' generator, on the same seed. If spinning the dice drew even one number
    // from GVGameContext::Rnd, the two would be out of step when their next values are compared at
    // the end.
    eng::Random rules(0);
    rules.Seed(11);
    panel->SpinAttackDice(handler);
    driver.Wait(0.25f);
    for (const auto* row : {&panel->Row1Dices, &panel->Row2Dices})
        for (const auto& die : *row) {
            EXPECT_FALSE(die->IsStopped) << "still tumbling halfway";
            // The absolute value lets a die tumble in either direction.
            EXPECT_GE(std::abs(die->SpinSpeed.x), 9 * CombatDie::SPEED_SCALE - 7.0f * 0.3f);
        }
    // A whole spin time on top of the 0.25 s already waited, so the landing is well past.
    driver.Wait(DicePanel::SPIN_TIME_SEC);
    for (const auto* row : {&panel->Row1Dices, &panel->Row2Dices})
        for (const auto& die : *row) EXPECT_TRUE(Landed(*die)) << "face " << die->ResultFace;
    EXPECT_EQ(panel->Row1Dices[3]->DieResult.DieFace, 4);
    EXPECT_EQ(GVGameContext::Rnd.NextUInt32(), rules.NextUInt32()) << "the rules' draws never move for looks";

    // Each face of every kind of die is the model's side turned to the viewer on landing, showing its picture;
    // without the pictures it shows plain pips.
    const auto shipped = eng::Resources::Folder();
    // An empty folder in which no picture can be found; the process id keeps test runs at the same
    // time from sharing it.
    const auto bare = std::filesystem::temp_directory_path() / ("deepward-no-dice-" + std::to_string(getpid()));
    std::filesystem::create_directories(bare);
    for (const bool pictures : {true, false}) {
        eng::Resources::SetFolder(pictures ? shipped : bare);
        for (const auto kind : {DieModel::Kinds::Combat, DieModel::Kinds::Movement, DieModel::Kinds::Disarm})
            for (int face = 1; face <= 6; ++face) {
                SCOPED_TRACE(DieModel::FacePicture(kind, face) + (pictures ? "" : ", no pictures"));
                CombatDie* die = DieModel::Create("Die", canvas, kind);
                // A spin of zero seconds has no tumble to wait for, so two frames are enough to
                // see it landed.
                die->Spin(face, 0.0f);
                driver.Step(2);
                const eng::GameObject* side = die->Owner()->FindChild("Face" + std::to_string(face));
                ASSERT_TRUE(side);
                // Read from right to left: the side's own +Z, turned into the die's space, then by
                // the die's landing rotation.
                const glm::vec3 facing = die->Owner()->localRotation * side->localRotation * glm::vec3(0, 0, 1);
                EXPECT_LT(glm::length(facing - CombatDie::TOWARDS_VIEWER), 1e-4f);
                int pips = 0;
                for (const eng::GameObject* child : side->Children()) pips += child->Name() == "Pip";
                EXPECT_EQ(side->GetComponent<eng::MeshComponent>()->SharedMaterial->TexturePath,
                          pictures ? DieModel::FacePicture(kind, face) : "");
                EXPECT_EQ(pips, pictures ? 0 : face);
                eng::Destroy(die->Owner());
            }
    }
    // The folder is shared by the whole process, so it is put back before the empty one is
    // deleted.
    eng::Resources::SetFolder(shipped);
    std::filesystem::remove_all(bare);
}

// When a roll has more dice than places, the last place in the row's order gives way to the count
// of dice not shown. Eight combat dice on six places show five and "+3"; six dice fill the row
// exactly and need no count. The filling order differs by kind: a single spell die takes the
// middle of five places, and a second goes to its left.
TEST_F(DicePanelTest, RowsPlaceTheDiceInTheirOrderAndALongRollShowsPlusN) {
    const struct Case {
        DicePanel::Kinds kind;
        int dice;
        const char* row1;
        const char* more;
    } cases[] = {
        {DicePanel::Kinds::Combat, 3, "###...", ""},
        {DicePanel::Kinds::Combat, 6, "######", ""},
        {DicePanel::Kinds::Combat, 8, "#####.", "+3"},
        {DicePanel::Kinds::Spell, 1, "..#..", ""},
        {DicePanel::Kinds::Spell, 2, ".##..", ""},
        {DicePanel::Kinds::Spell, 5, "#####", ""},
        {DicePanel::Kinds::Spell, 7, "####.", "+3"},  // the last place in order is the right-most
        {DicePanel::Kinds::Disarm, 1, "..#.", ""},
        {DicePanel::Kinds::Disarm, 3, ".###", ""},
        {DicePanel::Kinds::Disarm, 6, ".###", "+3"},  // the last place in order is the left-most
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.row1) + " " + std::to_string(c.dice));
        DicePanel* panel = Make(c.kind);
        // Face 2 is a success in Roll, so the number of successes equals the number of dice.
        std::vector<int> faces(static_cast<std::size_t>(c.dice), 2);
        if (c.kind == DicePanel::Kinds::Combat) {
            CombatHandler handler;
            handler.AttackDices = Roll(faces);
            handler.AttackResult = c.dice;
            // Two defence dice in each combat case, so the second row must stay "##...." however
            // long the first roll is.
            handler.DefenseDices = Roll({4, 6});
            handler.DefenseResult = 0;
            panel->SpinAttackDice(handler);
            EXPECT_EQ(Places(*panel->Row2), "##....");
        } else if (c.kind == DicePanel::Kinds::Spell) {
            SpellHandler handler;
            handler.SpellDices = Roll(faces);
            handler.DiceResult = c.dice;
            panel->SpinSpellDice(handler);
        } else {
            Hero hero(GVConsts::HeroesTypes::dwarf);
            TrapHandler handler(hero);
            handler.DisarmDices = Roll(faces);
            panel->SpinDisarmDice(handler);
        }
        // The handlers went out of scope with their blocks, so the panel must have taken what it
        // needs during the spin call.
        driver.Step();
        EXPECT_EQ(Places(*panel->Row1), c.row1);
        EXPECT_EQ(More(*panel->Row1), c.more);
        if (c.kind != DicePanel::Kinds::Disarm) {
            // Every die that counts is in the total, shown or not.
            EXPECT_EQ(panel->TxtAttack->Value, std::to_string(c.dice));
        }
        eng::Destroy(panel->Owner());
        driver.Step();
    }
}

TEST_F(DicePanelTest, TotalsShowWhenTheDiceLandAndThePanelClosesAfterTheDisplayTime) {
    DicePanel* panel = Make(DicePanel::Kinds::Combat);
    CombatHandler handler;
    handler.AttackDices = Roll({1, 5, 2});
    handler.AttackResult = 2;
    handler.DefenseDices = Roll({4, 6});
    handler.DefenseResult = 1;
    panel->SpinAttackDice(handler);
    EXPECT_TRUE(panel->IsActive());
    driver.Wait(DicePanel::SPIN_TIME_SEC - 0.1f);
    EXPECT_FALSE(panel->TxtAttack->Owner()->ActiveSelf());
    driver.Wait(0.2f);
    EXPECT_TRUE(panel->TxtAttack->Owner()->ActiveSelf());
    EXPECT_EQ(panel->TxtAttack->Value, "2");
    EXPECT_EQ(panel->TxtDefense->Value, "1");

    // A roll over a roll still showing starts the display time again.
    const float shown = LevelHelper::GetDiceAutoCloseDelay(DicePanel::SPIN_TIME_SEC);
    // Leaves the first roll's display time nearly used up, so the second roll has to start it
    // afresh for the panel to stay open.
    driver.Wait(shown - 0.8f);
    panel->SpinAttackDice(handler);
    EXPECT_FALSE(panel->TxtAttack->Owner()->ActiveSelf());
    // Stops 0.2 s before the second roll's deadline; the next wait ends 0.2 s after it.
    driver.Wait(shown - 0.2f);
    EXPECT_TRUE(panel->IsActive());
    driver.Wait(0.4f);
    EXPECT_FALSE(panel->IsActive());
    EXPECT_FALSE(panel->Row1->camera->Owner()->ActiveInHierarchy()) << "a closed panel's dice stage rests";
}

TEST_F(DicePanelTest, TheMovementPanelShowsEachPlayingHeroUpToItsPlaces) {
    MovementDicePanel* panel = MovementDicePanel::Create(canvas, {0.5f, 1.0f}, {0.0f, -130.0f});
    std::vector<std::shared_ptr<LevelCharacter>> heroes;
    for (int i = 0; i < 6; ++i) {
        auto hero = std::make_shared<Hero>(GVConsts::HeroesTypes::barbarian);
        hero->Name = "hero" + std::to_string(i);
        hero->MoveDices = Roll({3, 5});
        // Steps run from 8 to 13, so each number tells which hero a place shows. The second hero's
        // 9 is missing because he is dead, and 13 because heroes 0, 2, 3 and 4 have filled the
        // four places.
        hero->SetCurrentMovementSteps(8 + i);
        heroes.push_back(hero);
    }
    heroes[1]->Status = GVConsts::CharStatuses::Dead;
    panel->SpinMovementDice(heroes);
    driver.Wait(DicePanel::SPIN_TIME_SEC + 0.1f);
    const std::vector<std::string> steps{"8", "10", "11", "12"};  // the dead hero has none, the sixth no place
    ASSERT_EQ(panel->DicePanels.size(), steps.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const DicePanel& small = *panel->DicePanels[i];
        EXPECT_TRUE(small.IsActive());
        EXPECT_EQ(small.TxtAttack->Value, steps[i]);
        EXPECT_EQ(Places(*small.Row1), "##..");
        EXPECT_EQ(small.HeroIcon->SpritePath, "Heroes/Icons/char-barbarian-icon");
    }
    // A tap anywhere on it closes it at once.
    driver.Tap(eng::UITestDriver::ScreenCentre(panel->Owner()));
    EXPECT_FALSE(panel->IsActive());
    // Spinning again reopens the panel the tap closed, so this time only the timer can close it.
    panel->SpinMovementDice(heroes);
    driver.Wait(LevelHelper::GetMovementDiceAutoCloseDelay(DicePanel::SPIN_TIME_SEC) + 0.1f);
    EXPECT_FALSE(panel->IsActive()) << "it closes by itself";
}

}  // namespace
