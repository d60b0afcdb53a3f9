/*
 * Passes an address to the running back end, and logs it when there is no runtime, no back end, or
 * OpenUrl reports failure.
 */
#include "engine/services/Browser.h"

#include "engine/backend/Backend.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace eng {

bool Browser::Open(const std::string& url) {
    if (Runtime::HasCurrent())
        if (Backend* backend = Runtime::Current().GetBackend(); backend && backend->OpenUrl(url)) return true;
    Log::Info("Browser: " + url);
    return false;
}

} // namespace eng
