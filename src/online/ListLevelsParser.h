/*
 * Declares the stateless parser that turns a list reply into entries.
 */
#pragma once
#include <string>

#include "online/ListLevelsResult.h"

class ListLevelsParser {
public:
    static ListLevelsResult ParseResult(const std::string& content);
};
