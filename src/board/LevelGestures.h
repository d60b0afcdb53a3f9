#pragma once
#include <array>

#include "engine/events/Event.h"
#include "engine/objects/Component.h"
#include "engine/scene3d/Layers.h"

namespace eng {
struct Gesture;
}
class Level;
class LevelSquare;

// The player's touch on the board, on the board's own scene object. A tap or a double tap on a square asks the
// game scene for the action the square's highlight allows (the scene decides and acts; see IGameSceneCallbacks);
// pinch, twist and a one-finger drag zoom, turn and pan the camera. At the end of every frame the camera input is
// dropped unless a gesture or a camera button fed it during the frame.
class LevelGestures : public eng::Component {
public:
    static constexpr float PINCH_ZOOM_FACTOR = 0.002f;
    static constexpr float TWIST_ROTATE_FACTOR = 0.4f;
    static constexpr float DRAG_MOVE_FACTOR = -0.06f;  // the view moves against the finger: the board follows it
    static constexpr float MIN_DRAG_SQUARED = 1e-10f;
    static constexpr float LOCKED_TOAST_SECONDS = 2.0f;
    // Slots of the camera input: a pinch marks its slot invalid, and a twist waits while the rotate slot is valid.
    static constexpr int ROTATE_SLOT = 1;
    static constexpr int PINCH_SLOT = 2;

    // Subscribes / unsubscribes the five handlers with the event system, whose picks then look at squares only.
    void RegisterGestures();
    void UnregisterGestures();

    void On_SimpleTap(const eng::Gesture& gesture);
    void On_DoubleTap(const eng::Gesture& gesture);
    // Only in the player's turn; the first rule that matches acts (waitTime is not consulted).
    void OnSquareTapped(LevelSquare& square, float waitTime);
    // Only in the player's turn; acts by the square's highlight.
    void OnSquareDoubleTapped(LevelSquare& square);
    void On_Pinch(const eng::Gesture& gesture);
    void On_Twist(const eng::Gesture& gesture);
    void On_Drag(const eng::Gesture& gesture);

    // Drops the camera's pending input and clears its slots.
    static void ResetCameraInput();
    // The end-of-frame input step on its own.
    void UpdateInput();
    // The square whose scene object the gesture picked, or null.
    static LevelSquare* GetSquare(const eng::Gesture& gesture);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    // Runs one dispatch; an error goes to the game scene's error handler.
    template <class Fn>
    void Dispatch(Fn&& action);

    Level* level = nullptr;
    bool isRegistered = false;
    eng::LayerMask previousPickMask = eng::Layers::ALL;
    std::array<eng::Event<const eng::Gesture&>::Token, 5> tokens{};  // tap, double tap, pinch, twist, drag
};
