/*
 * Shows one row of 3D dice inside a flat widget. Create puts the dice and a camera on a stage away
 * from the board and feeds the camera's picture to a view in the widget. Fill then hides the old
 * dice, spins the new ones on their places and puts the number of those left over on a label. The
 * stage is not a child of the widget, so the enable, disable and destroy hooks pass the widget's
 * state on to it.
 */
#include "scenes/game/DiceRowView.h"

#include <algorithm>
#include <cmath>

#include "core/lang/GVHelper.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/scene3d/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/View3D.h"
#include "scenes/game/CombatDie.h"
#include "scenes/panels/PanelWidgets.h"

namespace {
// Stages stand this high over the board, side by side: far beyond the reach of the board's camera.
constexpr glm::vec3 kStagesOrigin{0.0f, 2000.0f, 0.0f};
constexpr float kStageSpacing = 40.0f;
constexpr int kStageSlots = 64;
// Shared by all rows and only ever counted up. The remainder by 64 keeps the stages within 63 * 40
// = 2520 units, so rows created 64 apart stand on the same spot.
int nextStage = 0;
}  // namespace

DiceRowView* DiceRowView::Create(const std::string& name, eng::GameObject* parent, glm::vec2 anchor, glm::vec2 size,
                                 glm::vec2 position, int places, DieModel::Kinds kind) {
    eng::GameObject* o = PanelWidgets::Box(name, parent, anchor, size, position);
    auto* row = o->AddComponent<DiceRowView>();
    eng::GameObject* stage = eng::GameObject::Create(name + "Stage");
    stage->localPosition = kStagesOrigin + glm::vec3(kStageSpacing * static_cast<float>(nextStage++ % kStageSlots), 0, 0);
    row->stage = stage;
    const float width = CELL * static_cast<float>(places);
    for (int place = 0; place < places; ++place) {
        CombatDie* die = DieModel::Create("Die" + std::to_string(place), stage, kind);
        // Centres the row on the stage: six places run from 1.5 * -2.5 = -3.75 to 3.75.
        die->Owner()->localPosition = {CELL * (static_cast<float>(place) - static_cast<float>(places - 1) * 0.5f), 0, 0};
        die->Owner()->SetActive(false);
        row->Dice.emplace_back(die);
    }
    // The camera frames the row's width exactly, so place p is seen at (p + 0.5) / places of the widget.
    eng::GameObject* eye = eng::GameObject::Create("Camera", stage);
    auto* camera = eye->AddComponent<eng::Camera>();
    camera->IsOffscreen = true;
    camera->FieldOfView = FIELD_OF_VIEW;
    camera->ClearColor = BACKGROUND;
    const float aspect = size.x / std::max(size.y, 1.0f);
    // The field of view is vertical, so the visible width is 2 * distance * tan(half the angle) *
    // aspect. Six places in a 552 by 92 widget give 9 / (2 * 6 * tan 1°), a distance of about 43.
    const float distance = width / (2.0f * aspect * std::tan(glm::radians(FIELD_OF_VIEW) * 0.5f));
    eye->localPosition = {0.0f, 0.0f, distance};
    // Three units either side of the row's centre hold a die of size 1 in any turn and keep the
    // depth range short.
    camera->NearClip = std::max(0.1f, distance - 3.0f);
    camera->FarClip = distance + 3.0f;
    row->camera = camera;
    auto* view = o->AddComponent<eng::View3D>();
    view->Source = camera;
    view->IsRaycastTarget = false;
    const glm::vec2 last = PlaceCentre(places - 1, places, size);
    const float cell = size.x / static_cast<float>(places);
    row->txtMore = PanelWidgets::Label("More", o, {0.0f, 0.0f}, {cell, size.y}, last - glm::vec2(cell, size.y) * 0.5f,
                                       std::min(size.y * 0.6f, 44.0f));
    row->txtMore->Owner()->SetActive(false);
    // The stage was not yet set when the component was added, so its first state is copied from
    // the widget here.
    stage->SetActive(o->ActiveInHierarchy());
    return row;
}

glm::vec2 DiceRowView::PlaceCentre(int place, int places, glm::vec2 size) {
    return {size.x * (static_cast<float>(place) + 0.5f) / static_cast<float>(std::max(places, 1)), size.y * 0.5f};
}

// Seven results on six places in order show five dice and "+2": the last place goes to the label,
// so it counts the die that would have stood there too. With no results the row is simply emptied.
void DiceRowView::Fill(const std::vector<DieRollResult>& results, std::vector<int> positions, float spinTimeSec) {
    if (positions.empty())
        for (int place = 0; place < Places(); ++place) positions.push_back(place);
    const int count = static_cast<int>(results.size());
    const int slots = static_cast<int>(positions.size());
    const int shown = count > slots ? slots - 1 : count;
    moreDice = count > slots ? count - shown : 0;
    for (int place = 0; place < Places(); ++place)
        if (Dice[place]) Dice[place]->Owner()->SetActive(false);
    for (int i = 0; i < shown; ++i) {
        const int place = positions[i];
        // A position outside the row, or a die that is gone, skips that result without shifting
        // the others.
        CombatDie* die = place >= 0 && place < Places() ? Dice[place].Get() : nullptr;
        if (!die) continue;
        die->Owner()->SetActive(true);
        die->SetDieResult(results[i]);
        die->Spin(results[i].DieFace, spinTimeSec);
    }
    if (!txtMore) return;
    txtMore->Owner()->SetActive(moreDice > 0);
    if (moreDice == 0) return;
    txtMore->Value = GVHelper::SignedNumber(moreDice);  // "+n" (built so the optimiser sees no overlapping copy)
    // Over the place the last die would have taken.
    const int place = std::clamp(positions[slots - 1], 0, Places() - 1);
    auto* rect = txtMore->Owner()->GetComponent<eng::RectTransform>();
    const glm::vec2 size = Owner()->GetComponent<eng::RectTransform>()->SizeDelta;
    const float cell = size.x / static_cast<float>(Places());
    rect->AnchoredPosition = PlaceCentre(place, Places(), size) - glm::vec2(cell, size.y) * 0.5f;
}

int DiceRowView::ShownDice() const {
    int shown = 0;
    // Asks for the die's own flag, so the count does not depend on whether the panel itself is
    // showing.
    for (const auto& die : Dice) shown += die && die->Owner()->ActiveSelf();
    return shown;
}

void DiceRowView::OnEnable() {
    if (stage) stage->SetActive(true);
}

void DiceRowView::OnDisable() {
    if (stage) stage->SetActive(false);
}

void DiceRowView::OnDestroy() {
    // The stage has no parent that would take it along, and it carries the dice and the camera.
    if (stage) eng::Destroy(stage.Get());
}
