#pragma once
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/net/HttpOperation.h"
#include "engine/net/HttpTransport.h"

namespace eng {

class Object;

// Runs GET requests off the main thread and hands each reply back on the main thread (through MainThread, so a
// reply runs at the start of a frame). A reply whose owner is gone by then (the scene or window that asked) is
// dropped, never delivered.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;
    // Asked on the main thread just before the callback runs; false drops the callback.
    using OwnerCheck = std::function<bool()>;

    // An owner check that holds while `owner` (a scene object or component) is not destroyed.
    static OwnerCheck OwnedBy(const Object& owner);

    // The client the game uses (libcurl transport).
    static HttpClient& Instance();

    explicit HttpClient(std::shared_ptr<HttpTransport> transport);
    // Cancels what still runs and waits for the worker threads.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    std::shared_ptr<HttpOperation> Get(const HttpRequest& request, Callback onDone = {}, OwnerCheck isOwnerAlive = {});

    // A request refused before any exchange: `onDone` gets a Refused response on the main thread, like a reply.
    std::shared_ptr<HttpOperation> Refuse(const std::string& reason, Callback onDone = {}, OwnerCheck isOwnerAlive = {});

    void SetTransport(std::shared_ptr<HttpTransport> transport);
    // Runs the main thread's queue until `operation` is done or `timeout` has passed (tests and tools without a
    // frame loop).
    bool WaitFor(const HttpOperation& operation, std::chrono::milliseconds timeout);

private:
    static void Complete(const std::shared_ptr<HttpOperation>& operation, HttpResponse response);
    void ReapFinishedWorkers();

    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> finished;
    };

    std::mutex mutex_;
    std::shared_ptr<HttpTransport> transport_;
    std::list<Worker> workers_;
    std::list<std::weak_ptr<HttpOperation>> running_;
};

} // namespace eng
