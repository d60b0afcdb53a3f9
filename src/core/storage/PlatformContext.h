#pragma once
#include <memory>

#include "core/storage/IZipEngine.h"

// Platform facilities the game picks at run time.
class PlatformContext {
public:
    PlatformContext() = delete;

    // The zip engine in use: a ZipEngineDefault unless another was set.
    static IZipEngine& ZipEngine();
    static void SetZipEngine(std::shared_ptr<IZipEngine> engine);
};
