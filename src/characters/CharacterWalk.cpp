#include "characters/CharacterWalk.h"

#include <glm/geometric.hpp>

#include "board/LevelHelper.h"
#include "characters/LevelCharacter.h"
#include "core/GameSettings.h"

namespace {
using Statuses = GVConsts::CharStatuses;

glm::vec3 SquarePoint(int row, int col, float height) {
    return LevelHelper::GetCharacterLocation(row, col).WorldPoint(height);
}
} // namespace

float CharacterWalk::WalkingSpeed() {
    if (Settings && Settings->IsMovementsFast) return SPEED_FAST;
    if (Settings && Settings->IsMovementsSuper) return SPEED_SUPER;
    return SPEED_NORMAL;
}

CharacterWalk::CharacterWalk(LevelCharacter& owner) : character(owner) {
    Position = SquarePoint(owner.Row, owner.Col, 0);
}

void CharacterWalk::MoveCharacter(const std::vector<Cell>& path) {
    character.HasMoved = true;
    character.movingPath.assign(path.begin(), path.end());
    character.Status = Statuses::Moving;
    if (path.empty()) completionPending = true;
}

bool CharacterWalk::IsMoving() const {
    return (character.Status == Statuses::Normal || character.Status == Statuses::Moving) &&
           !character.movingPath.empty();
}

bool CharacterWalk::IsMovementDestination(int row, int col) const {
    return IsMoving() && character.movingPath.back() == Cell{row, col};
}

void CharacterWalk::BeginNextStep() {
    const Cell next = character.movingPath.front();
    MovementStep s;
    s.PrevRow = character.Row;
    s.PrevCol = character.Col;
    s.Row = next[0];
    s.Col = next[1];
    s.Point = SquarePoint(s.Row, s.Col, Position.y);
    s.RotationDegrees = static_cast<float>(LevelHelper::GetCharacterRotation(s.PrevRow, s.PrevCol, s.Row, s.Col));
    step = s;
    character.movingPath.erase(character.movingPath.begin());
    character.Row = s.Row;
    character.Col = s.Col;
    character.SetCurrentMovementSteps(character.CurrentMovementSteps() - 1);
    if (!character.LocationChanged.Empty()) {
        bool keepWalking = true;
        character.LocationChanged.Raise(character, s.PrevRow, s.PrevCol, keepWalking);
        if (!keepWalking) character.movingPath.clear();
    }
}

void CharacterWalk::EndStep() {
    Position = step->Point;
    character.SpriteRotation = step->RotationDegrees;
    step.reset();
    if (!character.movingPath.empty()) return;
    if (character.Status == Statuses::Moving) character.Status = Statuses::Normal;
    character.MovementCompleted.Raise(character);
}

void CharacterWalk::StepUpdate(float deltaTime) {
    if (completionPending) {
        completionPending = false;
        if (character.Status == Statuses::Moving) character.Status = Statuses::Normal;
        character.MovementCompleted.Raise(character);
        return;
    }
    if (!step && !character.movingPath.empty()) BeginNextStep();
    if (!step) return;
    const glm::vec3 toPoint = step->Point - Position;
    const float distance = glm::length(toPoint);
    // Never past the square: a long frame ends the step on the point itself.
    const float travel = WalkingSpeed() * deltaTime;
    if (distance - travel <= ARRIVAL_RADIUS) {
        EndStep();
        return;
    }
    Position += toPoint / distance * travel;
}

void CharacterWalk::JumpToLocation(Cell location) {
    const int prevRow = character.Row, prevCol = character.Col;
    character.Row = location[0];
    character.Col = location[1];
    Position = SquarePoint(character.Row, character.Col, Position.y);
    bool ignored = true;
    character.LocationChanged.Raise(character, prevRow, prevCol, ignored);
}
