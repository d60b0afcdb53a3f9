/*
 * Declares the stateless parser that turns a login reply into a result.
 */
#pragma once
#include <string>

#include "online/LoginResult.h"

class LoginParser {
public:
    static LoginResult ParseResult(const std::string& content);
};
