#pragma once
#include <string>

#include "engine/ui/Graphic.h"

namespace eng {

// A picture (or a plain colour without one) filling its widget's rectangle. FillAmount shows only part of it:
// from the left (Horizontal), from the bottom (Vertical) or clockwise from the top (Radial).
class Image : public Graphic {
public:
    enum class Fill { Whole, Horizontal, Vertical, Radial };

    std::string SpritePath;     // resource path of the picture; empty draws Color only
    Fill FillMethod = Fill::Whole;
    float FillAmount = 1.0f;    // 0..1
    bool IsPreservingAspect = false;

    void SetFillAmount(float amount);
};

} // namespace eng
