// Every reply parser of the quest service, each given the same reply body; a download reply goes on through the
// Base64 decoding to the quest archive reader, as a downloaded quest does before it is stored.
#include <sstream>

#include "FuzzSupport.h"
#include "core/storage/ZipEngineDefault.h"
#include "online/DeleteDownloadParser.h"
#include "online/GetLevelParser.h"
#include "online/ListLevelsParser.h"
#include "online/LoginParser.h"
#include "online/PCHelper.h"
#include "online/RateLevelParser.h"
#include "online/UpdatePlayerParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Prepare();
    const std::string reply(fuzz::Text(data, size));
    // A parser never throws: a reply it cannot read is a result with its error.
    LoginParser::ParseResult(reply);
    ListLevelsParser::ParseResult(reply);
    const auto download = GetLevelParser::ParseResult(reply);
    if (download.IsOk) {
        if (const auto archive = PCHelper::DecodeBase64(download.LevelContents)) {
            std::istringstream stream(*archive);
            try {
                ZipEngineDefault().LoadCompressedQuest(stream);
            } catch (const std::exception&) {
            }
        }
    }
    RateLevelParser::ParseResult(reply);
    UpdatePlayerParser::ParseResult(reply);
    DeleteDownloadParser::ParseResult(reply);
    return 0;
}
