#include "online/UpdatePlayerParser.h"

#include "online/CommonParser.h"
#include "online/PCConsts.h"

UpdatePlayerResult UpdatePlayerParser::ParseResult(const std::string& content) {
    UpdatePlayerResult result;
    if (!CommonParser::ParseCommon(content, result, PCConsts::MAX_RESPONSE_SIZE_STD)) return result;
    if (content == PCConsts::UPDATE_PLAYER_RESULT_DUPLICATE)
        CommonParser::SetError(result, CommonParser::Text("onlineErrorAlreadyExist"));
    else if (content == PCConsts::UPDATE_PLAYER_RESULT_NOT_FOUND)
        CommonParser::SetError(result, CommonParser::Text("onlinePlayerNotFoundError"));
    else
        result.IsOk = true;  // any other reply, "0" included, is success
    return result;
}
