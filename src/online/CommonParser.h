#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "online/BaseResult.h"

// The reply handling every page shares: the empty and oversized checks, then the server's common error replies.
class CommonParser {
public:
    static constexpr const char* NEW_LINE = "\n";

    // Sets the connection error of an empty reply or of one longer than `maxResponseSize` characters; returns
    // `contents`.
    static std::string ParseHttpResult(const std::string& contents, BaseResult& result, std::size_t maxResponseSize);
    // Applies the common error replies ("996" to "999", "XXX...").
    static void ParseResult(const std::string& content, BaseResult& result);
    // Both steps in order; true when the page's own grammar is still to be applied.
    static bool ParseCommon(const std::string& content, BaseResult& result, std::size_t maxResponseSize);
    // The grammar of pages that answer "1" for success and anything else for failure.
    static void ParseOkReply(const std::string& content, BaseResult& result);
    // The error of a reply that the transport cut at its size limit.
    static void SetOversized(BaseResult& result);

    static void SetError(BaseResult& result, std::string message, std::optional<std::string> code = std::nullopt);
    // A player text of the general language table.
    static std::string Text(const std::string& key);
    // Splits at `separator`; empty parts are kept unless `dropEmpty`.
    static std::vector<std::string> Split(std::string_view text, char separator, bool dropEmpty);
};
