#pragma once
#include <string>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace eng {
class GameObject;
class Image;
class Text;
}

// A bar of health (or mana) points: "value/max" over a fill as wide as the percentage of the background.
class GameHealthBar : public eng::Component {
public:
    eng::Ref<eng::Text> txtValue;
    eng::Ref<eng::Image> barBg;
    eng::Ref<eng::Image> barFill;

    // The bar's widgets over the whole of `parent`'s new child `name`.
    static GameHealthBar* Create(const std::string& name, eng::GameObject* parent);

    // The fill follows pct clamped to 0..100, so an over-healed or negative value draws a full or an empty bar.
    void SetValue(int value, int max, float pct);
};
