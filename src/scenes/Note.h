#pragma once
#include <string>

#include "scenes/BaseUI.h"

// A designer's note left on a scene object; it does nothing.
class Note : public BaseUI {
public:
    std::string note;
};
