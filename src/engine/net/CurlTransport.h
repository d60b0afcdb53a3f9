#pragma once
#include <string>

#include "engine/net/HttpTransport.h"

namespace eng {

// HTTP GET over libcurl: certificates checked, no redirects, https anywhere and plain http only to this machine
// (127.0.0.1, ::1, localhost), time-outs and the size cap of the request.
class CurlTransport : public HttpTransport {
public:
    CurlTransport();
    HttpResponse Fetch(const HttpRequest& request, const std::atomic<bool>& cancel) override;

    // True when the address may be fetched at all (the scheme and host rule above).
    static bool IsAllowedUrl(const std::string& url);
    // The address without its query and fragment, for logs (queries carry device and player ids).
    static std::string Redacted(const std::string& url);
};

} // namespace eng
