#pragma once
#include <string>

#include "online/BaseResult.h"

class UpdatePlayerParser {
public:
    static UpdatePlayerResult ParseResult(const std::string& content);
};
