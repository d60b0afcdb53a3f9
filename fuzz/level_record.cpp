// The level record reader in its text and stream modes, then a board built from what it read, saved and
// restored: the road of a quest level from its file to play.
#include <sstream>

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Prepare();
    const std::string text(fuzz::Text(data, size));
    for (const bool stream : {false, true}) {
        std::shared_ptr<EditorLevelInfo> level;
        try {
            if (stream) {
                std::istringstream input(text);
                level = ObjectHelper<EditorLevelInfo>::JSonDeserialize(input);
            } else {
                level = ObjectHelper<EditorLevelInfo>::JSonDeserialize(text);
            }
        } catch (const std::exception&) {
            continue;  // refused with its error, as the game logs it
        }
        if (level) fuzz::BuildSaveAndRestore(*level);
    }
    return 0;
}
