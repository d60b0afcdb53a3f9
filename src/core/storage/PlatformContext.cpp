/*
 * Holds one process-wide zip engine in a function-local static; ZipEngine makes a ZipEngineDefault
 * whenever the slot is empty, so setting null brings the default back.
 */
#include "core/storage/PlatformContext.h"

#include "core/storage/ZipEngineDefault.h"

namespace {

std::shared_ptr<IZipEngine>& CurrentZipEngine() {
    static std::shared_ptr<IZipEngine> engine;
    return engine;
}

} // namespace

IZipEngine& PlatformContext::ZipEngine() {
    auto& engine = CurrentZipEngine();
    if (!engine) engine = std::make_shared<ZipEngineDefault>();
    return *engine;
}

void PlatformContext::SetZipEngine(std::shared_ptr<IZipEngine> engine) { CurrentZipEngine() = std::move(engine); }
