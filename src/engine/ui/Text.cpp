/*
 * Measures texts and chooses their font size. Measuring goes through one replaceable function
 * shared by all texts, with a rough estimate as the default. WidestWord and ResolvedFontSize build
 * on it, so a best-fit size depends on the function installed at that moment.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/objects/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {

size_t Utf8Length(const std::string& s) {
    return static_cast<size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Takes a character as half the font size wide and a line as 1.2 times as high. Four characters at
// size 20 measure 40 by 24; wrapped at 30 they take two lines and measure 30 by 48.
glm::vec2 ApproximateMeasure(const std::string& text, float size, float wrapWidth) {
    const float glyph = size * 0.5f;
    float widest = 0.0f;
    int lines = 0;
    size_t start = 0;
    // The end is included so that an empty text, or one ending in a line break, still counts its
    // last empty line.
    while (start <= text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        const float width = static_cast<float>(Utf8Length(text.substr(start, end - start))) * glyph;
        const int wrapped = wrapWidth > 0.0f && width > wrapWidth ? static_cast<int>(std::ceil(width / wrapWidth)) : 1;
        widest = std::max(widest, wrapWidth > 0.0f ? std::min(width, wrapWidth) : width);
        lines += wrapped;
        start = end + 1;
    }
    return {widest, static_cast<float>(lines) * size * 1.2f};
}

Text::MeasureFunction& Measurer() {
    // Created on first use, so it is ready even for calls made while other statics are being
    // initialised.
    static Text::MeasureFunction measure = ApproximateMeasure;
    return measure;
}

} // namespace

void Text::SetMeasure(MeasureFunction measure) { Measurer() = measure ? std::move(measure) : ApproximateMeasure; }

glm::vec2 Text::Measure(const std::string& text, float size, float wrapWidth) { return Measurer()(text, size, wrapWidth); }

float Text::WidestWord(const std::string& text, float size) {
    float widest = 0.0f;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = std::min(text.find_first_of(" \n", start), text.size());
        // Neighbouring separators leave empty words, which are skipped. Width 0 measures the word
        // unwrapped.
        if (end > start) widest = std::max(widest, Measure(text.substr(start, end - start), size, 0.0f).x);
        start = end + 1;
    }
    return widest;
}

float Text::ResolvedFontSize() const {
    if (!IsBestFit) return FontSize;
    const auto* rt = Owner()->GetComponent<RectTransform>();
    // Without a rectangle there is no box to fit.
    if (!rt) return MaxSize;
    const glm::vec2 box = rt->LayoutRect().Size();
    // A size fits when the text fits its box without a word broken across lines.
    const auto fits = [&](float size) {
        const glm::vec2 m = Measure(Value, size, IsWrapping ? box.x : 0.0f);
        return m.x <= box.x + 1e-3f && m.y <= box.y + 1e-3f && (!IsWrapping || WidestWord(Value, size) <= box.x + 1e-3f);
    };
    // Only whole sizes are tried, rounded inwards: limits 10.5 and 20.7 search 11 to 20.
    int lo = static_cast<int>(std::ceil(MinSize)), hi = static_cast<int>(std::floor(MaxSize));
    // MinSize is the floor even when the text does not fit at it.
    if (hi < lo || !fits(static_cast<float>(lo))) return MinSize;
    // The search relies on a text that fits at one size also fitting at the smaller ones; lo
    // always fits.
    while (lo < hi) { // the largest size that fits
        // Rounded up so that the range shrinks on each pass: with lo 11 and hi 12, rounding down
        // would try 11 forever.
        const int mid = (lo + hi + 1) / 2;
        if (fits(static_cast<float>(mid))) lo = mid;
        else hi = mid - 1;
    }
    return static_cast<float>(lo);
}

} // namespace eng
