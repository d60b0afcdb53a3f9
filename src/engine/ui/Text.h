#pragma once
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "engine/ui/Graphic.h"

namespace eng {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// A text in its widget's rectangle. With best fit, the drawn size is the largest whole size between MinSize and
// MaxSize at which the text fits the rectangle (MinSize when none does). Texts never take the pointer unless
// asked (IsRaycastTarget starts false).
class Text : public Graphic {
public:
    Text() { IsRaycastTarget = false; }

    std::string Value;          // UTF-8
    float FontSize = 24.0f;     // canvas units
    bool IsBestFit = false;
    float MinSize = 10.0f;
    float MaxSize = 40.0f;
    TextAlignment Alignment = TextAlignment::TopLeft;
    bool IsWrapping = true;

    // The size the text is drawn at.
    float ResolvedFontSize() const;

    // Measures a text (width, height) at a size, wrapped at wrapWidth when > 0. The window back end installs the
    // real font's measure; the default assumes glyphs half as wide as the size and lines 1.2 sizes high.
    using MeasureFunction = std::function<glm::vec2(const std::string& text, float size, float wrapWidth)>;
    static void SetMeasure(MeasureFunction measure);
    static glm::vec2 Measure(const std::string& text, float size, float wrapWidth);
    // The width of the text's widest word at a size; best fit takes no size at which wrapping breaks a word.
    static float WidestWord(const std::string& text, float size);
};

} // namespace eng
