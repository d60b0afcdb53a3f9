/*
 * Tumbles one die and lands it on a rolled face. Spin sets the target angles, draws a speed and
 * direction for each axis and starts the clock. Update then turns the die by that speed, a little
 * slower each frame, until the spin time is over. The tumble does not steer towards the face: the
 * last step sets the target rotation outright.
 */
#include "scenes/game/CombatDie.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"

namespace {
// The landing angles of the faces 1 to 6, laid out like the dice models' faces.
constexpr glm::vec3 kFaceAngles[] = {
    {0.0f, 0.0f, 0.0f}, {90.0f, 270.0f, 0.0f}, {90.0f, 90.0f, 0.0f},
    {90.0f, 180.0f, 0.0f}, {0.0f, 180.0f, 0.0f}, {270.0f, 180.0f, 0.0f},
};
}  // namespace

bool CombatDie::FaceAngles(int face, glm::vec3& angles) {
    if (face < 1 || face > 6) return false;
    angles = kFaceAngles[face - 1];
    return true;
}

glm::quat CombatDie::Orientation(const glm::vec3& e) {
    const glm::vec3 r = glm::radians(e);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

// Turns the viewer's direction back into the die's own space; rounding removes the float error.
// Face 2, with angles (90, 270, 0), gives +X. A face outside 1 to 6 leaves the angles at zero and
// so gives face 1's +Z.
glm::vec3 CombatDie::FaceNormal(int face) {
    glm::vec3 angles(0.0f);
    FaceAngles(face, angles);
    const glm::vec3 n = glm::inverse(Orientation(angles)) * TOWARDS_VIEWER;
    return glm::round(n);
}

int64_t CombatDie::NowTicks() { return static_cast<int64_t>(std::llround(eng::Time::ScaledTime() * 1e7)); }

void CombatDie::Spin(int resultFace, float spinTimeSec) {
    ResultFace = resultFace;
    SpinTimeMs = static_cast<int64_t>(spinTimeSec * 1000.0f);
    FaceAngles(resultFace, TargetAngles);
    // Only the looks move: the rules' source is never drawn from here.
    eng::Random& looks = eng::Random::Looks();
    for (int axis = 0; axis < 3; ++axis) {
        const bool positive = looks.Range(0, 2) == 1;
        const float magnitude = static_cast<float>(looks.Range(9, 12)) * SPEED_SCALE;
        SpinSpeed[axis] = positive ? magnitude : -magnitude;
    }
    IsStopped = false;
    StartTicks = NowTicks();
}

void CombatDie::Update() {
    if (IsStopped) return;
    eng::GameObject* die = Owner();
    // One millisecond is 10000 ticks, so a 0.5 s spin lands in the first frame that finds 501
    // whole milliseconds gone.
    if ((NowTicks() - StartTicks) / 10000 > SpinTimeMs) {
        die->localRotation = Orientation(TargetAngles);
        IsStopped = true;
        return;
    }
    const float slowdown = SPEED_DECAY * eng::Time::DeltaTime();
    for (int axis = 0; axis < 3; ++axis) SpinSpeed[axis] += SpinSpeed[axis] > 0.0f ? -slowdown : slowdown;
    die->localRotation = die->localRotation * Orientation(SpinSpeed);
}
