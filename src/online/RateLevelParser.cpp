#include "online/RateLevelParser.h"

#include "online/CommonParser.h"

RateLevelResult RateLevelParser::ParseResult(const std::string& content) {
    RateLevelResult result;
    CommonParser::ParseOkReply(content, result);
    return result;
}
