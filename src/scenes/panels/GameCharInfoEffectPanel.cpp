/*
 * Ties an effect icon to the card it stands for. Create leaves it hidden; SetEffect stores the
 * card and shows it, and ClearEffect empties and hides it again, so one panel can be reused for
 * different effects.
 */
#include "scenes/panels/GameCharInfoEffectPanel.h"

#include "core/cards/GameCard.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "scenes/panels/PanelWidgets.h"

GameCharInfoEffectPanel* GameCharInfoEffectPanel::Create(const std::string& name, eng::GameObject* parent, float size,
                                                         float x, float y) {
    eng::GameObject* o = PanelWidgets::Box(name, parent, {0.0f, 0.0f}, {size, size}, {x, y});
    auto* panel = o->AddComponent<GameCharInfoEffectPanel>();
    panel->Icon = PanelWidgets::AddImage(o, glm::vec4(1.0f));
    // Sends the panel itself, so the listener reads IsSpell, Card and CardIdx as they are at the
    // press.
    PanelWidgets::MakeButton(o)->Clicked.Add(panel, [panel] { panel->Clicked.Raise(*panel); });
    panel->ClearEffect();
    return panel;
}

void GameCharInfoEffectPanel::SetEffect(const std::string& sprite, bool isSpell, std::shared_ptr<GameCard> card,
                                        int cardIdx) {
    IsSpell = isSpell;
    Card = std::move(card);
    CardIdx = cardIdx;
    if (Icon) Icon->SpritePath = sprite;
    Owner()->SetActive(true);
}

// IsSpell and the picture keep their last values, which SetEffect replaces before the icon is
// shown again.
void GameCharInfoEffectPanel::ClearEffect() {
    Card.reset();
    CardIdx = -1;
    Owner()->SetActive(false);
}
