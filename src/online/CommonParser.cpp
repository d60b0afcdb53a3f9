/*
 * Turns the raw text of a reply into the success and error fields of a BaseResult. ParseCommon
 * runs the size checks, then the shared error replies, and stops at the first failure; a page's
 * own codes are read only after it returns true. ParseOkReply covers pages without data, and Split
 * serves replies made of records.
 */
#include "online/CommonParser.h"

#include "core/lang/GRes.h"
#include "online/PCConsts.h"
#include "online/PCHelper.h"

std::string CommonParser::Text(const std::string& key) {
    return GRes::GetString(key);
}

// Leaves IsOk alone, so call it only on a path that has not set IsOk. Omitting the code clears
// ErrorCode.
void CommonParser::SetError(BaseResult& result, std::string message, std::optional<std::string> code) {
    result.HasError = true;
    result.ErrorMessage = std::move(message);
    result.ErrorCode = std::move(code);
}

void CommonParser::SetOversized(BaseResult& result) {
    SetError(result, Text("onlineConnectionError") + NEW_LINE + "(ERREX01)");
}

std::string CommonParser::ParseHttpResult(const std::string& contents, BaseResult& result, std::size_t maxResponseSize) {
    if (contents.empty())
        SetError(result, Text("onlineConnectionError") + NEW_LINE + "(ERRER01)");
    else if (PCHelper::CharacterCount(contents) > maxResponseSize)
        SetOversized(result);
    return contents;
}

void CommonParser::ParseResult(const std::string& content, BaseResult& result) {
    if (content == PCConsts::ERROR_DB_CONNECTION || content == PCConsts::ERROR_DB_QUERY ||
        content == PCConsts::ERROR_GENERIC) {
        // The reply "998" gives the server error text followed by "(998)", and "998" as the code.
        SetError(result, Text("onlineServerError") + "(" + content + ")", content);
    } else if (content == PCConsts::ERROR_PARAMS_INCORRECT) {
        SetError(result, Text("onlineParamsError"), content);
    } else if (content.starts_with(PCConsts::STD_RESULT_CUSTOM_MESSAGE)) {
        // "XXX#Closed today" shows "Closed today" to the player. The "(!777!)" suffix belongs only
        // to the fallback text, used when no "#" follows the prefix.
        const auto fields = Split(content, PCConsts::STD_SEPARATOR[0], false);
        SetError(result, fields.size() >= 2 ? fields[1] : Text("onlineServerError") + "(!777!)");
    }
}

bool CommonParser::ParseCommon(const std::string& content, BaseResult& result, std::size_t maxResponseSize) {
    ParseHttpResult(content, result, maxResponseSize);
    if (result.IsCancelled || result.HasError) return false;
    ParseResult(content, result);
    return !result.HasError;
}

void CommonParser::ParseOkReply(const std::string& content, BaseResult& result) {
    if (!ParseCommon(content, result, PCConsts::MAX_RESPONSE_SIZE_STD)) return;
    if (content == PCConsts::STD_RESULT_OK)
        result.IsOk = true;
    else
        SetError(result, Text("onlineServerError"));
}

std::vector<std::string> CommonParser::Split(std::string_view text, char separator, bool dropEmpty) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        // With '#', "a##b" gives "a", "" and "b", so field positions hold; with `dropEmpty` it
        // gives "a" and "b".
        const std::string_view part = text.substr(start, end == std::string_view::npos ? end : end - start);
        if (!dropEmpty || !part.empty()) parts.emplace_back(part);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return parts;
}
