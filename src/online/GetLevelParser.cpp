/*
 * Sorts the reply to a quest request into an error or the quest itself: after the common checks,
 * two one-character codes mean failure, and any other text is kept whole, without being decoded
 * here.
 */
#include "online/GetLevelParser.h"

#include "online/CommonParser.h"
#include "online/PCConsts.h"

GetLevelResult GetLevelParser::ParseResult(const std::string& content) {
    GetLevelResult result;
    if (!CommonParser::ParseCommon(content, result, PCConsts::MAX_RESPONSE_SIZE_LEV2)) return result;
    if (content == PCConsts::GET_LEVEL_RESULT_NOT_FOUND) {
        CommonParser::SetError(result, CommonParser::Text("onlineQuestNotFoundError"));
    } else if (content == PCConsts::GET_LEVEL_RESULT_NOT_INSERTED) {
        CommonParser::SetError(result, CommonParser::Text("onlineServerError"));
    } else {
        result.LevelContents = content;
        result.IsOk = true;
    }
    return result;
}
