#pragma once

namespace eng {

enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InSine, OutSine, InOutSine,
    InBack, OutBack, InOutBack,
};

// The eased progress of a linear progress t in [0, 1]; 0 gives 0 and 1 gives 1 for every curve (the back curves
// overshoot in between).
float ApplyEase(Ease ease, float t);

} // namespace eng
