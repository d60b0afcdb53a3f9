#pragma once
#include <atomic>

#include "engine/net/HttpRequest.h"

namespace eng {

// Performs one exchange, blocking, on the calling (worker) thread. The real one is CurlTransport; tests can give
// the client a fake.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    // Returns early with Outcome::Cancelled once `cancel` turns true.
    virtual HttpResponse Fetch(const HttpRequest& request, const std::atomic<bool>& cancel) = 0;
};

} // namespace eng
