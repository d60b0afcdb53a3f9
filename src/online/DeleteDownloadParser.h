/*
 * Declares the stateless parser that turns a deletion reply into a result.
 */
#pragma once
#include <string>

#include "online/BaseResult.h"

class DeleteDownloadParser {
public:
    static DeleteDownloadResult ParseResult(const std::string& content);
};
