#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <optional>
#include <vector>

class GameSettings;
class LevelCharacter;
class LevelItem;

// A character walking square by square along a path: its square changes at the start of each step, its figure
// point glides to the square and faces the way it goes, the board hears of every square entered (and may stop
// the walk there) and the end of the walk is announced with MovementCompleted.
class CharacterWalk {
public:
    using Cell = std::array<int, 2>;

    static constexpr float ARRIVAL_RADIUS = 0.1f;
    static constexpr float SPEED_NORMAL = 2.6f, SPEED_FAST = 3.64f, SPEED_SUPER = 4.68f;
    // Degrees per second the figure turns while walking and on the spot; a turn on the spot ends within 3.
    static constexpr float WALK_ROTATION_SPEED = 360, ROTATION_SPEED = 540, ROTATION_END_ANGLE = 3;

    // The player's settings that choose the walking speed; null walks at the normal speed.
    static inline const GameSettings* Settings = nullptr;
    static float WalkingSpeed();

    explicit CharacterWalk(LevelCharacter& character);

    // Starts a walk (the path is copied). An empty path completes on the next step, never inside this call.
    void MoveCharacter(const std::vector<Cell>& path);
    // One frame of the walk.
    void StepUpdate(float deltaTime);
    bool IsMoving() const;
    // A walk or a completion is under way, so every step counts (a turn of the figure alone does not).
    bool IsBusy() const;
    bool IsMovementDestination(int row, int col) const;
    // Moves at once; the board hears of the square left.
    void JumpToLocation(Cell location);
    // Raises MovementCompleted on the next step (a walk that was skipped).
    void TriggerMovementCompleted() { completionPending = true; }

    // Where the figure stands: the corner point of its square's rectangle in the floor plane.
    glm::vec3 Position{0.0f};
    bool IsStepInProgress() const { return step.has_value(); }

    // --- the figure's facing, eased toward the way it walks or is turned
    // Faces `rotationDegrees` (SpriteRotation at once, the figure turning to it); failures are logged.
    void RotateCharacter(float rotationDegrees);
    // Turns to face another character's square (not itself) or an item's square.
    void RotateTowards(const LevelCharacter* other);
    void RotateTowards(const LevelItem* item);
    bool IsRotating() const { return rotation.has_value(); }
    // The figure's rotation about the vertical axis.
    glm::quat Facing{1.0f, 0.0f, 0.0f, 0.0f};
    // The rotation of a facing in degrees.
    static glm::quat FacingOf(float degrees);
    // Turns `from` toward `to` by at most maxDegrees (at once when nearly there); the angle left in degrees.
    static glm::quat TurnToward(const glm::quat& from, const glm::quat& to, float maxDegrees);
    static float AngleBetween(const glm::quat& a, const glm::quat& b);

private:
    struct MovementStep {
        int PrevRow = 0, PrevCol = 0, Row = 0, Col = 0;
        glm::vec3 Point{0.0f};
        float RotationDegrees = 0;
        glm::quat RotationTo{1.0f, 0.0f, 0.0f, 0.0f};
    };
    struct RotationStep {
        glm::quat RotationTo{1.0f, 0.0f, 0.0f, 0.0f};
        float RotationDegrees = 0;
    };

    void BeginNextStep();
    void EndStep();
    void StepRotation(float deltaTime);
    // The figure's default animation and footsteps as a walk starts or ends.
    void ShowWalking(bool isWalking);

    LevelCharacter& character;
    std::optional<MovementStep> step;
    std::optional<RotationStep> rotation;
    bool completionPending = false;
};
