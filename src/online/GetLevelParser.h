/*
 * Declares the stateless parser that turns a quest reply into a result.
 */
#pragma once
#include <string>

#include "online/GetLevelResult.h"

class GetLevelParser {
public:
    static GetLevelResult ParseResult(const std::string& content);
};
