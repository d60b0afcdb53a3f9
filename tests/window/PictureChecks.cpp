/*
 * Looks for drawn text by contrast: each visible text widget under the given roots is taken from
 * the widget tree, and its screen box is searched in the picture for pixels that stand apart from
 * the box's median luminance. The boxes serve as pixel coordinates unchanged, so the picture must
 * have the size of the canvas screen and the widgets must still lie where they were when it was
 * drawn.
 */
#include "window/PictureChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/objects/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTree.h"

namespace picture_checks {

namespace {
float Luminance(glm::vec3 c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }
}

int Ink(const PngPicture& picture, eng::Rect box) {
    const int x0 = std::max(0, static_cast<int>(box.Min.x)), y0 = std::max(0, static_cast<int>(box.Min.y));
    const int x1 = std::min(picture.width, static_cast<int>(box.Max.x));
    const int y1 = std::min(picture.height, static_cast<int>(box.Max.y));
    std::vector<float> lum;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) lum.push_back(Luminance(picture.At(x, y)));
    // A box outside the picture, or one without area, leaves no samples, and the median below
    // needs at least one.
    if (lum.empty()) return 0;
    std::vector<float> sorted = lum;
    std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
    // The median is the background as long as letters cover less than half of the box: 60 pixels
    // at 0.1 and 40 at 0.9 give a median of 0.1 and an ink of 40.
    const float usual = sorted[sorted.size() / 2];
    return static_cast<int>(std::count_if(lum.begin(), lum.end(), [&](float l) { return std::abs(l - usual) > 0.15f; }));
}

void ExpectTextsDrawn(const PngPicture& picture, const std::vector<eng::GameObject*>& roots, const std::string& what) {
    const eng::Rect screen{glm::vec2(0.0f), eng::Canvas::ScreenSize()};
    for (const eng::WidgetEntry& e : eng::WidgetTree::Collect()) {
        const auto* text = e.Object->GetComponent<eng::Text>();
        if (!text || text->Value.empty() || text->Value == " " || e.Alpha < 0.5f) continue;
        if (std::none_of(roots.begin(), roots.end(), [&](auto* r) { return e.Object->IsChildOf(r); })) continue;
        // A row scrolled half out of its list shows only part of its letters: only whole texts count.
        if (e.Clip != screen && e.Screen.Intersection(e.Clip) != e.Screen) continue;
        EXPECT_GE(Ink(picture, e.Screen), 4) << what << ": " << e.Object->Name() << " \"" << text->Value << "\"";
    }
}

} // namespace picture_checks
