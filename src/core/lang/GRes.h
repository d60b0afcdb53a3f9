#pragma once
#include "core/lang/BaseResourceManager.h"

// The language table of the shared texts: dialog titles, errors, game texts.
class GRes : public ResourceFront<GRes> {
public:
    static constexpr const char* FILE_NAME = "gres";
};
