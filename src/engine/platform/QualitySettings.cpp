/*
 * The setters bring a value into its allowed range first and raise Changed only when the stored
 * value differs, so listeners already read the new one.
 */
#include "engine/platform/QualitySettings.h"

#include <algorithm>

namespace eng {

Event<>& QualitySettings::Changed() {
    static Event<> changed;
    return changed;
}

void QualitySettings::SetLevel(int level) {
    level = std::clamp(level, 0, 2);
    if (level == level_) return;
    level_ = level;
    Changed().Raise();
}

void QualitySettings::SetAntiAliasing(int samples) {
    samples = samples >= 4 ? 4 : samples >= 2 ? 2 : 0;
    if (samples == antiAliasing_) return;
    antiAliasing_ = samples;
    Changed().Raise();
}

} // namespace eng
