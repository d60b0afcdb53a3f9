/*
 * Turns the login reply into the player's identity and an optional service message. Codes that
 * make up the whole reply are tested first; otherwise it is split into "|" records, the first
 * being the login record and later ones possible messages. Once the first record is accepted,
 * later records cannot turn the result into an error.
 */
#include "online/LoginParser.h"

#include <memory>

#include "online/CommonParser.h"
#include "online/PCConsts.h"
#include "online/PCHelper.h"

LoginResult LoginParser::ParseResult(const std::string& content) {
    LoginResult result;
    if (!CommonParser::ParseCommon(content, result, PCConsts::MAX_RESPONSE_SIZE_LEV1)) return result;
    const auto T = CommonParser::Text;
    if (content == PCConsts::GAME_LOGIN_RESULT_MAINTENANCE) {
        CommonParser::SetError(result, T("onlineMaintenanceError"));
    } else if (content == PCConsts::GAME_LOGIN_RESULT_APP_VERSION_OLD) {
        CommonParser::SetError(result, T("onlineVersionError"));
    } else if (content == PCConsts::GAME_LOGIN_RESULT_GENERIC_ERROR) {
        CommonParser::SetError(result, T("onlineErrorGeneric") + CommonParser::NEW_LINE + T("onlineErrorRetry"));
    } else {
        const auto records = CommonParser::Split(content, PCConsts::LINE_SEPARATOR[0], true);
        // A reply without any record has no login record either: a data error, never a result with neither
        // success nor error.
        if (records.empty())
            CommonParser::SetError(result, T("onlineDataError") + CommonParser::NEW_LINE + T("onlineErrorRetry"));
        // The HasError test ends the loop after a rejected login record, so a failed login never
        // carries a message.
        for (std::size_t i = 0; i < records.size() && !result.HasError; ++i) {
            const auto fields = CommonParser::Split(records[i], PCConsts::STD_SEPARATOR[0], false);
            if (i == 0) {
                // "17#k9#Ann" gives the id "17", the pass code "k9" and the name "Ann"; further
                // fields are ignored.
                if (fields.size() >= 3) {
                    result.PlayerId = fields[0];
                    result.PassCode = fields[1];
                    result.PlayerName = fields[2];
                    result.IsOk = true;
                } else {
                    CommonParser::SetError(result, T("onlineDataError") + CommonParser::NEW_LINE + T("onlineErrorRetry"));
                }
            } else if (records[i].starts_with(PCConsts::GAME_LOGIN_RESULT_INFO_MESSAGE) && fields.size() >= 3) {
                // "IMSG#4#Hello" becomes message 4 with the text "Hello", and IsRead keeps its
                // default of false.
                auto message = std::make_shared<InfoMessage>();
                message->MessageNum = PCHelper::ConvertServerToInt(fields[1]);
                message->MessageText = fields[2];
                result.InfoMessage = message;
            }
        }
    }
    return result;
}
