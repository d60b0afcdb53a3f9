#include "scenes/ExternalLink.h"

#include "core/LogHelper.h"
#include "engine/services/Browser.h"

bool ExternalLink::Open(const std::string& url) {
    if (!url.starts_with("https://")) {
        LogHelper::LogDebugError("Link not opened, not an https address");
        return false;
    }
    return eng::Browser::Open(url);
}
