/*
 * Fills in SDL backend options, where a cap of 0 means uncapped.
 */
#include "FreeRunningWindow.h"

eng::SdlBackendOptions FreeRunningWindow(int width, int height) {
    eng::SdlBackendOptions options;
    options.width = width;
    options.height = height;
    options.maxFramesPerSecond = 0;
    options.vsync = false;
    return options;
}
