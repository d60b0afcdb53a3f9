#pragma once
#include <string>

#include "online/BaseResult.h"

class RateLevelParser {
public:
    static RateLevelResult ParseResult(const std::string& content);
};
