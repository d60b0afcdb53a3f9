#pragma once
#include "core/lang/BaseResourceManager.h"

// The language table of the card names and descriptions.
class GCardsRes : public ResourceFront<GCardsRes> {
public:
    static constexpr const char* FILE_NAME = "gcardsres";
};
