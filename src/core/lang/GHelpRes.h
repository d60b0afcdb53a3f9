#pragma once
#include "core/lang/BaseResourceManager.h"

// The language table of the help pages (keys beginning "help").
class GHelpRes : public ResourceFront<GHelpRes> {
public:
    static constexpr const char* FILE_NAME = "ghelpres";
};
