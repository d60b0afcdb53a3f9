#pragma once
#include "engine/backend/sdl/SdlBackend.h"

// Window options for checks that step frames themselves: every frame asked for is drawn at once, with no frame cap
// and no wait for the screen's refresh.
eng::SdlBackendOptions FreeRunningWindow(int width = 1280, int height = 720);
