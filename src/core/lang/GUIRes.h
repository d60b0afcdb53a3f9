#pragma once
#include "core/lang/BaseResourceManager.h"

// The language table of the user-interface texts.
class GUIRes : public ResourceFront<GUIRes> {
public:
    static constexpr const char* FILE_NAME = "guires";
};
