#pragma once
#include <string>
#include <vector>

namespace eng {

class GameObject;

// What a player would call a broken layout, read from a panel's widgets as they are laid out now: a visible
// widget outside the screen, two visible buttons or texts on top of each other (a text inside its own button is
// meant to be there), a text drawn below a readable pixel size, or a text larger than its box. A widget that covers
// the whole screen is a backdrop (the shade behind a window) and may reach beyond it; what a scroll view clips away
// is not seen.
class LayoutCheck {
public:
    // One line per fault, naming the widgets by their paths under `root`; empty for a sound layout.
    static std::vector<std::string> Check(const GameObject* root, float minTextPixels = 14.0f);
};

} // namespace eng
