/*
 * Drives a hero carousel frame by frame and checks where it comes to rest, then tries two small
 * scripts. Make puts the carousel on the canvas and keeps the pointer that Settle and the tests
 * share, so it has to run first. With ten cards, the card at index i is centred at position 1 + i
 * * 0.5, from 1.0 for the first to 5.5 for the last. Jumps and taps get a wait and a Settle before
 * the position is compared.
 */
#include "PanelFixture.h"

#include "engine/scenes/SceneManager.h"
#include "scenes/panels/CarouselElement.h"
#include "scenes/panels/CharacterCarousel.h"
#include "scenes/panels/Destroy.h"
#include "scenes/panels/PanelWidgets.h"
#include "scenes/panels/Test_LoadScene.h"

// The hero carousel (no scene places it yet) with its sample cards, driven by drags and taps, and the small scene
// scripts beside it.
namespace {

struct CarouselTest : PanelFixture {
    CharacterCarousel* carousel = nullptr;

    // The count is set before the frame is stepped, so the cards are spawned from it and
    // elementList can be read as soon as this returns.
    CharacterCarousel* Make(int screens = 10) {
        eng::GameObject* area = PanelWidgets::Fill("Carousel", canvas);
        auto* c = area->AddComponent<CharacterCarousel>();
        c->screensToSpawn = screens;
        driver.Step();
        carousel = c;
        return c;
    }
    // Frames until the carousel rests (jump done and snapped), at most `frames`.
    int Settle(int frames = 200) {
        // Rest is tested before stepping, so a carousel already at rest gives 0. Both conditions
        // are needed, as the cards can lie between two resting places with no jump running. A
        // result equal to the limit means that no check found it at rest.
        for (int i = 0; i < frames; ++i) {
            if (!carousel->IsJumping() && carousel->IsSnapped()) return i;
            driver.Step();
        }
        return frames;
    }
};

TEST_F(CarouselTest, TenCardsStartCentredOnTheFifthAndStayInTheirRange) {
    Make();
    ASSERT_EQ(carousel->elementList.size(), 10u);
    EXPECT_EQ(carousel->elementList[3]->Owner()->Name(), "Element 3");
    EXPECT_TRUE(carousel->IsJumping());
    driver.Wait(1.0f);
    Settle();
    EXPECT_FLOAT_EQ(carousel->currentPosition, 3.5f);
    EXPECT_EQ(carousel->currentScreenIndex(), 5);
    EXPECT_EQ(carousel->currentScreen(), carousel->elementList[5].Get());
    EXPECT_FLOAT_EQ(carousel->elementList[5]->Percentage(), 1.0f) << "the centred card has fully entered";
    EXPECT_FALSE(carousel->elementList[5]->flipped);
    EXPECT_TRUE(carousel->elementList[4]->flipped) << "the cards before it show their other side";
    EXPECT_FALSE(carousel->elementList[6]->flipped);

    // Fifty cards either way is far beyond the ten, so the position has to be held in range during
    // the drag itself. The last drag goes upward, hence the upper end expected after the loop.
    for (const float cards : {-50.0f, 50.0f}) {
        carousel->OnDragStart();
        carousel->DragBy(cards);
        driver.Step();
        EXPECT_GE(carousel->currentPosition, 1.0f);
        EXPECT_LE(carousel->currentPosition, 5.5f);
        carousel->OnDragEnd(0.0f);
    }
    EXPECT_FLOAT_EQ(carousel->currentPosition, 5.5f);
}

TEST_F(CarouselTest, ASlowFlingSnapsToTheNearestCardAndAFastOneGlidesFirst) {
    Make();
    driver.Wait(1.0f);
    // 3.54 and 3.96 lie 0.04 from their card and get 4 frames, 3.62 lies 0.12 away and gets 13. A
    // negative snapsTo marks the row whose exact resting card is not compared.
    struct Case {
        float from, fling, snapsTo;
        int maxFrames;
    } cases[] = {{3.54f, 0.005f, 3.5f, 4}, {3.96f, -0.005f, 4.0f, 4}, {3.62f, 0.0f, 3.5f, 13}, {2.0f, 0.1f, -1.0f, 200}};
    for (const Case& c : cases) {
        carousel->OnDragStart();
        carousel->currentPosition = c.from;
        carousel->OnDragEnd(c.fling);
        const int frames = Settle();
        EXPECT_LE(frames, c.maxFrames) << c.from;
        if (c.snapsTo > 0)
            EXPECT_NEAR(carousel->currentPosition, c.snapsTo, 1e-5f) << c.from;
        else
            EXPECT_GT(carousel->currentPosition, 3.0f) << "the fling carried it on before it braked";
        // Resting places are multiples of 0.5. The small addition keeps a position such as
        // 3.499999 from leaving a remainder near 0.5 instead of 0.
        EXPECT_NEAR(std::fmod(carousel->currentPosition + 1e-5f, 0.5f), 0.0f, 1e-4f) << c.from << ": rests on a card";
    }
}

TEST_F(CarouselTest, DragsMoveTheCardsAndATapJumpsToTheTappedCard) {
    Make();
    driver.Wait(1.0f);
    const float before = carousel->currentPosition;
    const glm::vec2 centre = eng::UITestDriver::ScreenCentre(carousel->elementList[5]->Owner());
    driver.Drag(centre, centre + glm::vec2(-150.0f, 0.0f), 5);
    EXPECT_NE(carousel->currentPosition, before);
    Settle();

    carousel->JumpToView(2);
    driver.Wait(1.0f);
    Settle();
    EXPECT_FLOAT_EQ(carousel->currentPosition, 2.0f);
    // A tap on the card beside the centred one brings it to the centre.
    Tap(carousel->elementList[3]->Owner());
    driver.Wait(1.0f);
    Settle();
    EXPECT_FLOAT_EQ(carousel->currentPosition, 2.5f);
}

TEST_F(CarouselTest, FlippingMirrorsTheTransitions) {
    Make();
    CarouselElement& card = *carousel->elementList[0];
    card.flipped = false;
    // A flip negates the x of the move and turns the angle of 90 into 360 - 90 = 270, to be run in
    // reverse; a second flip undoes it.
    card.transition = {{}, {{420.0f, 10.0f, 0.0f}, false}, {{0.0f, 90.0f, 0.0f}, false}};
    card.Flip();
    EXPECT_FLOAT_EQ(card.transition[CarouselElement::MOVING].StartPoint.x, -420.0f);
    EXPECT_FLOAT_EQ(card.transition[CarouselElement::ROTATING].StartPoint.y, 270.0f);
    EXPECT_TRUE(card.transition[CarouselElement::ROTATING].IsReverseNegativeRotations);
    EXPECT_TRUE(card.flipped);
    card.Flip();
    EXPECT_EQ(card.transition[CarouselElement::MOVING].StartPoint, glm::vec3(420.0f, 10.0f, 0.0f));
    EXPECT_FALSE(card.flipped);

    // The percentage equals p up to 1 and 2 - p beyond, never below 0, so 1.25 gives 0.75. The
    // side follows p as well: the row at 0.2 has to turn back the card that 3.0 left flipped.
    struct Case {
        float p, percentage;
        bool flipped;
    } cases[] = {{0.5f, 0.5f, false}, {1.0f, 1.0f, false}, {1.25f, 0.75f, true}, {2.0f, 0.0f, true},
                 {3.0f, 0.0f, true},  {0.2f, 0.2f, false}, {-1.0f, 0.0f, false}};
    for (const Case& c : cases) {
        card.UpdatePosition(c.p, 25.0f);
        EXPECT_FLOAT_EQ(card.Percentage(), c.percentage) << c.p;
        EXPECT_EQ(card.flipped, c.flipped) << c.p;
    }
}

TEST_F(CarouselTest, ANegativeCountDisablesTheCarousel) {
    Make(-1);
    EXPECT_TRUE(carousel->elementList.empty());
    EXPECT_FALSE(carousel->Enabled());
}

TEST_F(CarouselTest, SmallScriptsDestroyLaterAndLoadANamedScene) {
    eng::GameObject* doomed = eng::GameObject::Create("Doomed");
    // The Ref turns false once the object is destroyed, so it can be tested where the plain
    // pointer would dangle.
    const eng::Ref<eng::GameObject> ref(doomed);
    doomed->AddComponent<Destroy>();
    driver.Wait(1.5f);
    EXPECT_TRUE(ref);
    driver.Wait(0.7f);
    EXPECT_FALSE(ref) << "gone two seconds after it was made";

    int loads = 0;
    eng::SceneManager::Register("ScriptTarget", [&] {
        ++loads;
        eng::GameObject::Create("ScriptTargetRoot");
    });
    auto* loader = eng::GameObject::Create("Loader")->AddComponent<Test_LoadScene>();
    loader->LoadScene();
    EXPECT_EQ(loads, 0) << "no scene named";
    loader->scene = "ScriptTarget";
    loader->LoadScene();
    driver.Step();
    EXPECT_EQ(loads, 1);
}

} // namespace
