#pragma once
#include "core/lang/BaseResourceManager.h"

// The language table of the achievement titles and descriptions.
class GAchievRes : public ResourceFront<GAchievRes> {
public:
    static constexpr const char* FILE_NAME = "gachievres";
};
