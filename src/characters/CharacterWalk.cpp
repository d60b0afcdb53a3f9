/*
 * Moves a character along its path, one StepUpdate per frame. MoveCharacter stores the path and
 * status on the LevelCharacter; StepUpdate then takes squares off the front with BeginNextStep,
 * glides Position toward each and closes it with EndStep. The character's Row and Col therefore
 * run ahead of the figure during a step. MovementCompleted is raised from inside StepUpdate, after
 * the last step or for a pending completion, so its handlers run within the frame update.
 */
#include "characters/CharacterWalk.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "board/LevelHelper.h"
#include "board/LevelItem.h"
#include "characters/CharacterSounds.h"
#include "characters/CharacterVisual.h"
#include "characters/LevelCharacter.h"
#include "characters/LevelCharacterVisual.h"
#include "core/records/GameSettings.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace {
using Statuses = GVConsts::CharStatuses;

glm::vec3 SquarePoint(int row, int col, float height) {
    return LevelHelper::GetCharacterLocation(row, col).WorldPoint(height);
}
} // namespace

float CharacterWalk::WalkingSpeed() {
    // The fast setting wins when both are on.
    if (Settings && Settings->IsMovementsFast) return SPEED_FAST;
    if (Settings && Settings->IsMovementsSuper) return SPEED_SUPER;
    return SPEED_NORMAL;
}

CharacterWalk::CharacterWalk(LevelCharacter& owner) : character(owner) {
    Position = SquarePoint(owner.Row, owner.Col, 0);
    Facing = FacingOf(owner.SpriteRotation);
}

// A step already under way is not dropped: the figure finishes it before it takes the first square
// of the new path.
void CharacterWalk::MoveCharacter(const std::vector<Cell>& path) {
    character.HasMoved = true;
    character.movingPath.assign(path.begin(), path.end());
    character.Status = Statuses::Moving;
    ShowWalking(true);
    if (path.empty()) completionPending = true;
}

// The path loses a square as each step begins, so this turns false while the figure still glides
// to the last one. With two squares it holds through the first step and ends when the second
// begins; IsBusy covers the rest by testing the step too.
bool CharacterWalk::IsMoving() const {
    return (character.Status == Statuses::Normal || character.Status == Statuses::Moving) &&
           !character.movingPath.empty();
}

bool CharacterWalk::IsMovementDestination(int row, int col) const {
    return IsMoving() && character.movingPath.back() == Cell{row, col};
}

// The path must not be empty. The height of Position is carried over, so a walk never changes it.
void CharacterWalk::BeginNextStep() {
    const Cell next = character.movingPath.front();
    MovementStep s;
    s.PrevRow = character.Row;
    s.PrevCol = character.Col;
    s.Row = next[0];
    s.Col = next[1];
    s.Point = SquarePoint(s.Row, s.Col, Position.y);
    s.RotationDegrees = static_cast<float>(LevelHelper::GetCharacterRotation(s.PrevRow, s.PrevCol, s.Row, s.Col));
    s.RotationTo = FacingOf(s.RotationDegrees);
    step = s;
    character.movingPath.erase(character.movingPath.begin());
    character.Row = s.Row;
    character.Col = s.Col;
    character.SetCurrentMovementSteps(character.CurrentMovementSteps() - 1);
    // Raised after the square, the step count and the path are updated, so handlers see the
    // character on its new square.
    if (!character.LocationChanged.Empty()) {
        bool keepWalking = true;
        character.LocationChanged.Raise(character, s.PrevRow, s.PrevCol, keepWalking);
        // Only the remaining squares are dropped; the step just begun is still walked to its end,
        // where EndStep finds the path empty and completes the walk.
        if (!keepWalking) character.movingPath.clear();
    }
}

void CharacterWalk::EndStep() {
    // Snapping to the exact point and facing keeps small errors from adding up over a long path.
    Position = step->Point;
    Facing = step->RotationTo;
    character.SpriteRotation = step->RotationDegrees;
    step.reset();
    if (!character.movingPath.empty()) return;
    // Only Moving is reset, so another status given during the walk survives.
    if (character.Status == Statuses::Moving) character.Status = Statuses::Normal;
    ShowWalking(false);
    character.MovementCompleted.Raise(character);
}

bool CharacterWalk::IsBusy() const {
    return IsMoving() || completionPending || step.has_value() || !character.movingPath.empty();
}

void CharacterWalk::StepUpdate(float deltaTime) {
    if ((IsMoving() || completionPending) && eng::Runtime::HasCurrent()) eng::Runtime::Current().KeepAwake();
    StepRotation(deltaTime);
    if (completionPending) {
        // Cleared before the event, so a handler may start another empty walk and have it
        // completed on a later frame.
        completionPending = false;
        if (character.Status == Statuses::Moving) character.Status = Statuses::Normal;
        ShowWalking(false);
        character.MovementCompleted.Raise(character);
        return;
    }
    if (!step && !character.movingPath.empty()) BeginNextStep();
    if (!step) return;
    const glm::vec3 toPoint = step->Point - Position;
    const float distance = glm::length(toPoint);
    // Never past the square: a long frame ends the step on the point itself.
    const float travel = WalkingSpeed() * deltaTime;
    // At speed 2.6 a frame of 0.05 seconds travels 0.13, so the step ends once 0.23 or less is
    // left. Going on means the distance is above the radius, so the division below cannot be by
    // zero.
    if (distance - travel <= ARRIVAL_RADIUS) {
        EndStep();
        return;
    }
    Position += toPoint / distance * travel;
    Facing = TurnToward(Facing, step->RotationTo, WALK_ROTATION_SPEED * deltaTime);
}

// Costs no movement steps and leaves any path alone; the handler's answer about walking on is not
// used.
void CharacterWalk::JumpToLocation(Cell location) {
    const int prevRow = character.Row, prevCol = character.Col;
    character.Row = location[0];
    character.Col = location[1];
    Position = SquarePoint(character.Row, character.Col, Position.y);
    bool ignored = true;
    character.LocationChanged.Raise(character, prevRow, prevCol, ignored);
}

// --- the figure's facing

glm::quat CharacterWalk::FacingOf(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0));
}

float CharacterWalk::AngleBetween(const glm::quat& a, const glm::quat& b) {
    // The dot product of two unit quaternions is the cosine of half the angle, hence the doubling.
    // The absolute value is taken because q and -q are the same rotation, and the cap keeps
    // rounding above 1 from making acos return NaN.
    return glm::degrees(2.0f * std::acos(std::min(std::abs(glm::dot(a, b)), 1.0f)));
}

glm::quat CharacterWalk::TurnToward(const glm::quat& from, const glm::quat& to, float maxDegrees) {
    // Roughly 0.16 degrees or less counts as arrived.
    if (std::abs(glm::dot(from, to)) > 0.999999f) return to;
    const float angle = AngleBetween(from, to);
    if (angle == 0) return from;
    // With 90 degrees left and 27 allowed, slerp goes 0.3 of the way; the cap at 1 prevents
    // overshooting.
    return glm::slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

void CharacterWalk::StepRotation(float deltaTime) {
    if (!rotation) return;
    Facing = TurnToward(Facing, rotation->RotationTo, ROTATION_SPEED * deltaTime);
    if (AngleBetween(Facing, rotation->RotationTo) < ROTATION_END_ANGLE) rotation.reset();
}

void CharacterWalk::RotateCharacter(float rotationDegrees) {
    try {
        character.SpriteRotation = rotationDegrees;
        // Replaces an unfinished turn, and the new one starts from the present Facing.
        rotation = RotationStep{FacingOf(rotationDegrees), rotationDegrees};
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Error rotating: ") + e.what());
    }
}

void CharacterWalk::RotateTowards(const LevelCharacter* other) {
    if (!other || other->CharId == character.CharId) return;
    RotateCharacter(static_cast<float>(LevelHelper::GetCharacterRotation(character.Row, character.Col, other->Row,
                                                                         other->Col)));
}

void CharacterWalk::RotateTowards(const LevelItem* item) {
    if (!item) return;
    RotateCharacter(
        static_cast<float>(LevelHelper::GetCharacterRotation(character.Row, character.Col, item->Row, item->Col)));
}

void CharacterWalk::ShowWalking(bool isWalking) {
    // The flag decides only about the footsteps, which play even for a character without a figure.
    if (LevelCharacterVisual* visual = CharacterVisual::VisualOf(character)) visual->PlayAnimation();
    if (!isWalking) {
        CharacterSounds::StopSteps(character);
        return;
    }
    const std::string steps = LevelHelper::GetCharStepsSfx(character);
    CharacterSounds::PlaySteps(character, steps, LevelHelper::GetCharStepsSfxPitch(steps));
}
