#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "characters/DieRollResult.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "scenes/game/DieModel.h"

namespace eng {
class Camera;
class GameObject;
class Text;
}
class CombatDie;

// One row of 3D dice in a dice panel: the dice stand on a stage of their own far above the board (the board's
// camera never reaches it), seen by a camera that frames exactly the row, and shown in the row's widget. A roll
// with more dice than the row has places shows "+n" on its last place, n being the dice not shown there.
class DiceRowView : public eng::Component {
public:
    static constexpr float CELL = 1.5f;  // world spacing of the dice; a die is 1 across
    // A narrow view from far off: a wide one would show the sides of the dice at the row's ends and cut the
    // outer dice's faces, which stand nearer the camera than the row's centre line.
    static constexpr float FIELD_OF_VIEW = 2.0f;
    static constexpr glm::vec4 BACKGROUND{0.12f, 0.1f, 0.08f, 1.0f};

    std::vector<eng::Ref<CombatDie>> Dice;  // one per place, left to right
    eng::Ref<eng::Text> txtMore;            // the "+n" of a roll longer than the row
    eng::Ref<eng::Camera> camera;

    // A row of `places` dice of that kind in a widget of `size` canvas units.
    static DiceRowView* Create(const std::string& name, eng::GameObject* parent, glm::vec2 anchor, glm::vec2 size,
                               glm::vec2 position, int places, DieModel::Kinds kind);

    int Places() const { return static_cast<int>(Dice.size()); }
    // Result i spins on the place positions[i] (places in order when empty) for `spinTimeSec`; the places left
    // are hidden. A roll longer than the positions leaves its last place to "+n".
    void Fill(const std::vector<DieRollResult>& results, std::vector<int> positions, float spinTimeSec);
    // The dice shown and the number on the "+n" place (0 when all are shown).
    int ShownDice() const;
    int MoreDice() const { return moreDice; }
    // The widget's rectangle of a place, in the row's own canvas units (for what is laid over a die).
    static glm::vec2 PlaceCentre(int place, int places, glm::vec2 size);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    eng::Ref<eng::GameObject> stage;
    int moreDice = 0;
};
