#pragma once
#include <optional>
#include <string>
#include <vector>

namespace eng {

// Finds the TTF font of our texts at run time (DejaVu Sans of fonts-dejavu-core).
class FontFinder {
public:
    // $DEEPWARD_FONT when set, else the first of the usual install places that exists.
    static std::optional<std::string> Find();
    static std::vector<std::string> Candidates();
    // The characters the five languages need: Latin-1, Latin Extended-A, general punctuation, the euro sign;
    // pairs of first and last code point ending with 0, as the font atlas wants them.
    static const unsigned short* GlyphRanges();
};

} // namespace eng
