/*
 * Runs each GET on a thread of its own and brings the result back to the main thread. The worker
 * blocks in the transport's Fetch, then posts Complete to the MainThread queue; when that queue is
 * drained, Complete stores the response and calls the callback, unless the operation was cancelled
 * or its owner is gone. mutex_ guards the worker list, the running operations and the transport
 * pointer.
 */
#include "engine/net/HttpClient.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/net/CurlTransport.h"
#include "engine/objects/Object.h"

namespace eng {

// Marks the operation done at once, so waiting ends, and releases what the callback captured. The
// worker itself runs on until Fetch returns.
void HttpOperation::Cancel() {
    cancel_ = true;
    done_ = true;
    onDone_ = nullptr;
}

// Captures only the life token, so a pending request does not keep its owner alive.
HttpClient::OwnerCheck HttpClient::OwnedBy(const Object& owner) {
    return [life = owner.LifeToken()] { return !life.expired(); };
}

HttpClient& HttpClient::Instance() {
    static HttpClient client(std::make_shared<CurlTransport>());
    return client;
}

HttpClient::HttpClient(std::shared_ptr<HttpTransport> transport) : transport_(std::move(transport)) {
    // The main-thread queue is made first, so at exit it outlives the client whose workers may still post to it.
    MainThread::HasPending();
}

// Every live request is flagged before the first join, so they wind down together. The joins are
// required: destroying a joinable std::thread terminates the program.
HttpClient::~HttpClient() {
    std::list<Worker> workers;
    {
        std::lock_guard lock(mutex_);
        for (auto& weak : running_)
            if (auto operation = weak.lock()) operation->cancel_ = true;
        workers.swap(workers_);
    }
    for (auto& worker : workers) worker.thread.join();
}

std::shared_ptr<HttpOperation> HttpClient::Get(const HttpRequest& request, Callback onDone, OwnerCheck isOwnerAlive) {
    auto operation = std::make_shared<HttpOperation>();
    operation->onDone_ = std::move(onDone);
    operation->isOwnerAlive_ = std::move(isOwnerAlive);

    std::lock_guard lock(mutex_);
    ReapFinishedWorkers();
    running_.remove_if([](const std::weak_ptr<HttpOperation>& weak) { return weak.expired(); });
    running_.push_back(operation);
    // Set as the worker's last step, so reaping joins only threads that are about to end and never
    // waits for a fetch.
    auto finished = std::make_shared<std::atomic<bool>>(false);
    // The worker holds its own reference, so SetTransport affects later requests only.
    std::shared_ptr<HttpTransport> transport = transport_;
    std::thread thread([operation, request, transport, finished] {
        HttpResponse response = transport->Fetch(request, operation->cancel_);
        if (!response.IsOk() && response.Result != HttpResponse::Outcome::Cancelled)
            Log::Warning("HTTP GET failed: " + response.Error);
        if (!operation->IsCancelled())
            MainThread::Post([operation, response = std::move(response)]() mutable { Complete(operation, std::move(response)); });
        *finished = true;
    });
    workers_.push_back({std::move(thread), finished});
    return operation;
}

// Posts the refusal instead of calling back directly, so the caller holds the operation before its
// callback runs, just as with Get.
std::shared_ptr<HttpOperation> HttpClient::Refuse(const std::string& reason, Callback onDone, OwnerCheck isOwnerAlive) {
    auto operation = std::make_shared<HttpOperation>();
    operation->onDone_ = std::move(onDone);
    operation->isOwnerAlive_ = std::move(isOwnerAlive);
    HttpResponse response;
    response.Result = HttpResponse::Outcome::Refused;
    response.Error = reason;
    MainThread::Post([operation, response = std::move(response)]() mutable { Complete(operation, std::move(response)); });
    return operation;
}

void HttpClient::Complete(const std::shared_ptr<HttpOperation>& operation, HttpResponse response) {
    // Checked again here, as Cancel may come between the post and this call.
    if (operation->IsCancelled()) return;
    operation->response_ = std::move(response);
    operation->done_ = true;
    // Moved out first, so the operation no longer holds the captures, even if they include the
    // operation itself. The response stays readable when the callback is skipped.
    auto onDone = std::move(operation->onDone_);
    auto isOwnerAlive = std::move(operation->isOwnerAlive_);
    if (!onDone) return;
    if (isOwnerAlive && !isOwnerAlive()) return;
    onDone(operation->response_);
}

void HttpClient::SetTransport(std::shared_ptr<HttpTransport> transport) {
    std::lock_guard lock(mutex_);
    transport_ = std::move(transport);
}

// Belongs on the main thread: it drains the queue itself, since Complete runs only from there, and
// other posted tasks run along with it.
bool HttpClient::WaitFor(const HttpOperation& operation, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!operation.IsDone()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        MainThread::Drain();
        if (!operation.IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// The caller must hold mutex_.
void HttpClient::ReapFinishedWorkers() {
    for (auto it = workers_.begin(); it != workers_.end();) {
        if (*it->finished) {
            it->thread.join();
            it = workers_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace eng
