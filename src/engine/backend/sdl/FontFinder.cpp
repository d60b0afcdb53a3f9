/*
 * Lists the places a font may be, picks the first that is a regular file, and supplies the table
 * of characters to load from it.
 */
#include "engine/backend/sdl/FontFinder.h"

#include <cstdlib>
#include <filesystem>

namespace eng {

std::vector<std::string> FontFinder::Candidates() {
    std::vector<std::string> places;
    // The variable's path goes first and so wins, but when it names no file the fixed places are
    // still tried.
    if (const char* own = std::getenv("DEEPWARD_FONT"); own && *own) places.emplace_back(own);
    for (const char* place : {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/TTF/DejaVuSans.ttf",
                              "/usr/share/fonts/dejavu/DejaVuSans.ttf", "/usr/local/share/fonts/DejaVuSans.ttf"}) {
        places.emplace_back(place);
    }
    return places;
}

std::optional<std::string> FontFinder::Find() {
    for (const std::string& place : Candidates()) {
        std::error_code error;
        if (std::filesystem::is_regular_file(place, error)) return place;
    }
    return std::nullopt;
}

const unsigned short* FontFinder::GlyphRanges() {
    // Static, so the returned pointer stays valid after the call.
    static const unsigned short ranges[] = {
        0x0020, 0x00FF,  // Basic Latin and Latin-1
        0x0100, 0x017F,  // Latin Extended-A
        0x2000, 0x206F,  // general punctuation
        0x20AC, 0x20AC,  // euro sign
        0,
    };
    return ranges;
}

} // namespace eng
