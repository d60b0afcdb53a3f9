#pragma once
#include <memory>
#include <string>

#include "online/BaseResult.h"
#include "online/InfoMessage.h"

class LoginResult : public BaseResult {
public:
    std::string PlayerId;
    std::string PassCode;
    std::string PlayerName;
    std::shared_ptr<::InfoMessage> InfoMessage;  // the last message record of the reply, or none
};
