#pragma once
#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "characters/DieRollResult.h"
#include "engine/objects/Component.h"

// One 3D die of a dice panel: it tumbles for its spin time at a speed drawn from the looks source, slowing down,
// and then lands exactly on the face the rules rolled. It only shows a roll; it never draws one.
class CombatDie : public eng::Component {
public:
    // How fast the speed of each axis falls towards zero, in degrees per frame for each second of frame time.
    static constexpr float SPEED_DECAY = 7.0f;
    static constexpr float SPEED_SCALE = 2.3f;

    DieRollResult DieResult;
    int ResultFace = 1;
    glm::vec3 TargetAngles{0.0f};  // degrees about the die's first, second (vertical) and third axis
    glm::vec3 SpinSpeed{0.0f};     // degrees per frame
    int64_t SpinTimeMs = 0;
    int64_t StartTicks = 0;        // 100-ns ticks of the game's time
    bool IsStopped = true;

    void SetDieResult(const DieRollResult& dieResult) { DieResult = dieResult; }
    // Starts a tumble that ends on `resultFace` after `spinTimeSec`; a face outside 1 to 6 keeps the last target.
    void Spin(int resultFace, float spinTimeSec);

    // The landing angles of a face, or none outside 1 to 6.
    static bool FaceAngles(int face, glm::vec3& angles);
    // The rotation of Euler angles in degrees, turned about the third axis, then the first, then the vertical one.
    static glm::quat Orientation(const glm::vec3& eulerDegrees);
    // The side of the die (a unit axis in its own space) that faces the viewer once it has landed on `face`.
    static glm::vec3 FaceNormal(int face);
    // The viewer's side of a landed die: the dice cameras look at the dice along -Z.
    static constexpr glm::vec3 TOWARDS_VIEWER{0.0f, 0.0f, 1.0f};

    // The game time in ticks of 100 ns, the clock of the spin.
    static int64_t NowTicks();

protected:
    void Update() override;
};
