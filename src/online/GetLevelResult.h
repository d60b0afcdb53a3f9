#pragma once
#include <string>

#include "online/BaseResult.h"

class GetLevelResult : public BaseResult {
public:
    std::string LevelContents;  // the whole reply: the quest archive as Base64 text
};
