#pragma once
#include <atomic>
#include <functional>

#include "engine/net/HttpRequest.h"

namespace eng {

// One running GET as its caller sees it on the main thread. A frame-stepped routine can wait for IsDone().
class HttpOperation {
public:
    // True once the reply has been delivered on the main thread, or once the operation was cancelled.
    bool IsDone() const { return done_; }
    bool IsCancelled() const { return cancel_.load(); }
    // Valid once IsDone() and not cancelled.
    const HttpResponse& Response() const { return response_; }
    // Stops the exchange; its completion callback will not run.
    void Cancel();

private:
    friend class HttpClient;
    std::atomic<bool> cancel_{false};
    bool done_ = false;
    HttpResponse response_;
    std::function<void(const HttpResponse&)> onDone_;
    std::function<bool()> isOwnerAlive_;
};

} // namespace eng
