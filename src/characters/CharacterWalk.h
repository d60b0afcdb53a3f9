#pragma once
#include <glm/vec3.hpp>

#include <array>
#include <optional>
#include <vector>

class GameSettings;
class LevelCharacter;

// A character walking square by square along a path: its square changes at the start of each step, its figure
// point glides to the square and faces the way it goes, the board hears of every square entered (and may stop
// the walk there) and the end of the walk is announced with MovementCompleted.
class CharacterWalk {
public:
    using Cell = std::array<int, 2>;

    static constexpr float ARRIVAL_RADIUS = 0.1f;
    static constexpr float SPEED_NORMAL = 2.6f, SPEED_FAST = 3.64f, SPEED_SUPER = 4.68f;

    // The player's settings that choose the walking speed; null walks at the normal speed.
    static inline const GameSettings* Settings = nullptr;
    static float WalkingSpeed();

    explicit CharacterWalk(LevelCharacter& character);

    // Starts a walk (the path is copied). An empty path completes on the next step, never inside this call.
    void MoveCharacter(const std::vector<Cell>& path);
    // One frame of the walk.
    void StepUpdate(float deltaTime);
    bool IsMoving() const;
    bool IsMovementDestination(int row, int col) const;
    // Moves at once; the board hears of the square left.
    void JumpToLocation(Cell location);
    // Raises MovementCompleted on the next step (a walk that was skipped).
    void TriggerMovementCompleted() { completionPending = true; }

    // Where the figure stands: the corner point of its square's rectangle in the floor plane.
    glm::vec3 Position{0.0f};
    bool IsStepInProgress() const { return step.has_value(); }

private:
    struct MovementStep {
        int PrevRow = 0, PrevCol = 0, Row = 0, Col = 0;
        glm::vec3 Point{0.0f};
        float RotationDegrees = 0;
    };

    void BeginNextStep();
    void EndStep();

    LevelCharacter& character;
    std::optional<MovementStep> step;
    bool completionPending = false;
};
