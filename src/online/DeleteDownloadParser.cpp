/*
 * Reads a deletion reply through ParseOkReply, so only "1" counts as success.
 */
#include "online/DeleteDownloadParser.h"

#include "online/CommonParser.h"

DeleteDownloadResult DeleteDownloadParser::ParseResult(const std::string& content) {
    DeleteDownloadResult result;
    CommonParser::ParseOkReply(content, result);
    return result;
}
