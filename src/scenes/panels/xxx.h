#pragma once
#include "scenes/BaseUI.h"

// An empty scene script that layouts may hold.
class xxx : public BaseUI {};
