/*
 * Checks how player input and turn changes drive the camera rig. Gestures leave pending zoom, turn
 * or pan in the rig's input; a frame step applies it if the level's input flag was set, then
 * clears the flag. The tests enter that path at different depths: straight into the input, by
 * calling gesture handlers, or through simulated mouse events and button clicks. The last two
 * tests follow the camera mode as turns change.
 */
#include "BoardInputFixture.h"

#include "context/GVContext.h"
#include "core/records/GameSettings.h"
#include "engine/input/Gesture.h"
#include "engine/ui/CanvasScaler.h"
#include "scenes/game/GameCameraControls.h"

namespace {

eng::Gesture Of(eng::GestureType type) {
    eng::Gesture g;
    g.Type = type;
    return g;
}

TEST_F(BoardInputTest, CameraInputIsDroppedAtTheFrameEndUnlessSomethingFedIt) {
    const float distance = rig->Distance;
    rig->Input.Zoom(0.1f);  // asked without marking the board's input
    driver.Step();
    EXPECT_FLOAT_EQ(rig->Distance, distance);

    // Asked for afresh: the expected change is a single request of 0.1, so the zoom dropped in the
    // frame before must not carry over.
    rig->Input.Zoom(0.1f);
    level->SetInputDirty();
    driver.Step();
    EXPECT_FLOAT_EQ(rig->Distance, distance - 0.1f * rig->CurrentConfig()->GetFloat("ZoomSpeed", 0.0f));
    EXPECT_FALSE(level->isInputDirty);  // cleared for the next frame
}

TEST_F(BoardInputTest, WheelZoomsRightDragTurnsAndDragPansThroughTheRealInput) {
    const glm::vec2 centre = eng::Canvas::ScreenSize() * 0.5f;
    const float distance = rig->Distance, yaw = rig->Yaw;
    backend.Wheel(centre, 1.0f);  // one notch: a pinch of 50 pixels
    driver.Step(2);
    EXPECT_NEAR(rig->Distance, distance - 50.0f * LevelGestures::PINCH_ZOOM_FACTOR * 10.0f, 1e-4f);

    // A right-button drag acts as a twist of half its pixels: 100 to the right is a twist of 50,
    // which TWIST_ROTATE_FACTOR then scales into the yaw.
    backend.Drag(centre, centre + glm::vec2(100.0f, 0.0f), 4, eng::PointerKind::Mouse, 0, eng::MouseButton::Right);
    driver.Step(8);
    EXPECT_NEAR(rig->Yaw, yaw + 100.0f * 0.5f * LevelGestures::TWIST_ROTATE_FACTOR, 1e-3f);

    rig->Target = level->Owner();
    const glm::vec3 focus = rig->Focus;
    driver.Drag(centre, centre + glm::vec2(0.0f, 120.0f));
    EXPECT_GT(glm::distance(rig->Focus, focus), 0.1f);
    EXPECT_FALSE(rig->Target);  // a pan lets go of what the view followed
    EXPECT_TRUE(input->calls.empty());  // none of it was a tap
}

// Calls the handlers directly and steps no frame, as the frame's end would use up or drop the
// pending values that the checks read.
TEST_F(BoardInputTest, CameraGesturesKeepToTheirConditions) {
    eng::CameraInput& in = rig->Input;
    in.Slots[LevelGestures::ROTATE_SLOT].IsValid = true;
    auto twist = Of(eng::GestureType::Twist);
    twist.TwistAngle = 10.0f;
    gestures->On_Twist(twist);
    EXPECT_EQ(in.PendingRotate(), glm::vec2(0.0f));  // ignored while the first slot is held
    EXPECT_FALSE(level->isInputDirty);

    in.Slots[LevelGestures::PINCH_SLOT].IsValid = true;
    auto pinch = Of(eng::GestureType::Pinch);
    gestures->On_Pinch(pinch);  // no delta: nothing
    EXPECT_TRUE(in.Slots[LevelGestures::PINCH_SLOT].IsValid);
    pinch.DeltaPinch = 20.0f;
    gestures->On_Pinch(pinch);
    EXPECT_FLOAT_EQ(in.PendingZoom(), 20.0f * LevelGestures::PINCH_ZOOM_FACTOR);
    EXPECT_FALSE(in.Slots[LevelGestures::PINCH_SLOT].IsValid);
    EXPECT_TRUE(level->isInputDirty);

    auto drag = Of(eng::GestureType::Drag);
    drag.FingerCount = 2;
    drag.DeltaPosition = {30.0f, 0.0f};
    gestures->On_Drag(drag);  // two fingers pinch or twist; they do not pan
    drag.FingerCount = 1;
    drag.DeltaPosition = {1e-6f, 0.0f};
    gestures->On_Drag(drag);  // too small to count
    EXPECT_EQ(in.PendingMove(), glm::vec2(0.0f));
    drag.DeltaPosition = {10.0f, -5.0f};
    gestures->On_Drag(drag);
    // The view moves against the drag, by 0.06 per pixel on both axes: 10 gives -0.6 and -5 gives
    // 0.3.
    EXPECT_NEAR(in.PendingMove().x, -0.6f, 1e-6f);
    EXPECT_NEAR(in.PendingMove().y, 0.3f, 1e-6f);

    // Both gestures were accepted above with these same values, so once their traces are cleared
    // the disabled input is what must stop them.
    in.Reset();
    level->isInputDirty = false;
    rig->IsInputEnabled = false;  // the camera takes no player input: no gesture feeds it
    gestures->On_Pinch(pinch);
    gestures->On_Drag(drag);
    EXPECT_EQ(in.PendingZoom(), 0.0f);
    EXPECT_FALSE(level->isInputDirty);
}

TEST_F(BoardInputTest, TheCameraButtonsTurnAndZoomTheView) {
    eng::GameObject* canvas = eng::GameObject::Create("Hud");
    canvas->AddComponent<eng::Canvas>();
    canvas->AddComponent<eng::CanvasScaler>()->ReferenceResolution = {1280.0f, 720.0f};
    GameCameraControls::Create(canvas);
    const float distance = rig->Distance, yaw = rig->Yaw;
    ASSERT_TRUE(driver.ClickButton("btnCameraZoomIn"));
    EXPECT_NEAR(rig->Distance, distance - GameCameraControls::ZOOM_STEP * 10.0f, 1e-4f);
    ASSERT_TRUE(driver.ClickButton("btnCameraZoomOut"));
    EXPECT_NEAR(rig->Distance, distance, 1e-4f);
    ASSERT_TRUE(driver.ClickButton("btnCameraRotateLeft"));
    EXPECT_NEAR(rig->Yaw, yaw - GameCameraControls::ROTATE_STEP, 1e-4f);
    ASSERT_TRUE(driver.ClickButton("btnCameraRotateRight"));
    EXPECT_NEAR(rig->Yaw, yaw, 1e-4f);
    EXPECT_TRUE(input->calls.empty());  // a press on a button never reaches the board
}

TEST_F(BoardInputTest, TheCameraModeFollowsTheTurns) {
    EXPECT_EQ(rig->Config(CameraEngine::STRATEGY_MODE)->CurrentSection(), CameraEngine::GAME_SECTION);
    EXPECT_EQ(rig->Config(CameraEngine::FOLLOW_MODE)->CurrentSection(), CameraEngine::GAME_SECTION);
    EXPECT_EQ(CameraEngine::GetRTSConfig(), rig->Config(1));
    EXPECT_EQ(CameraEngine::GetRPGConfig(), rig->Config(2));

    // CurrentEnemy then stays set after the call, so the followed figure can be compared with it.
    input->resolveEnemyActions = false;  // the first enemy keeps the turn
    turns->BeginCpuTurn(false);
    EXPECT_EQ(rig->CurrentMode(), CameraEngine::FOLLOW_MODE);
    EXPECT_EQ(rig->Target.Get(), CharacterVisual::FigureOf(*level->CurrentEnemy));
    // The comparison above would also hold if both sides were null.
    ASSERT_NE(rig->Target.Get(), nullptr);
    CameraEngine::StopFollowingCharacter(HeroAt(0));
    EXPECT_TRUE(rig->Target);  // not the one followed
    CameraEngine::StopFollowingCharacter(*level->CurrentEnemy);
    EXPECT_FALSE(rig->Target);

    turns->BeginPlayerTurn(false);
    EXPECT_EQ(rig->CurrentMode(), CameraEngine::STRATEGY_MODE);

    auto settings = std::make_shared<GameSettings>();
    settings->IsEnemyCameraStatic = true;
    GVContext::Settings = settings;
    turns->BeginCpuTurn(false);
    // Settings is shared static state, so it is put back at once; otherwise the turns begun below
    // would run with the static enemy camera.
    GVContext::Settings = nullptr;
    EXPECT_EQ(rig->CurrentMode(), CameraEngine::STRATEGY_MODE);

    CameraEngine::BeginEventCamera();
    EXPECT_EQ(rig->CurrentMode(), CameraEngine::FOLLOW_MODE);

    // Returns to strategy mode first, so that follow mode afterwards comes from the guest's turn
    // and is not left over from the event camera.
    turns->BeginPlayerTurn(false);
    turns->BeginMultiplayerGuestTurn();  // the guest's turn is watched as the enemies' is
    EXPECT_EQ(rig->CurrentMode(), CameraEngine::FOLLOW_MODE);
}

// SetUp already chose strategy mode, so the player's turn asks for the mode in force and must
// leave the distance of 20 alone. The CPU turn is a real change and puts the follow mode's
// configured distance in its place.
TEST_F(BoardInputTest, ARepeatedModeKeepsThePlayersZoom) {
    rig->Distance = 20.0f;
    CameraEngine::BeginPlayerTurn();
    EXPECT_FLOAT_EQ(rig->Distance, 20.0f);
    CameraEngine::BeginCpuTurn();
    EXPECT_FLOAT_EQ(rig->Distance, rig->Config(CameraEngine::FOLLOW_MODE)->GetFloat("Distance", 0.0f));
}

}  // namespace
