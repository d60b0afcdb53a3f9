// The quest archive reader: a downloaded or built-in compressed quest, its quest entry and its level entries.
#include <sstream>

#include "FuzzSupport.h"
#include "core/storage/ZipEngineDefault.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Prepare();
    const std::string bytes(fuzz::Text(data, size));
    ZipEngineDefault zip;
    try {
        std::istringstream stream(bytes);
        zip.LoadCompressedQuest(stream);
    } catch (const std::exception&) {
    }
    for (int level = 1; level <= 2; ++level) {
        try {
            std::istringstream stream(bytes);
            zip.LoadCompressedLevel(stream, level);
        } catch (const std::exception&) {
        }
    }
    return 0;
}
