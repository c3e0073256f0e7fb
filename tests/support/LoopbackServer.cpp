/*
 * Answers HTTP requests on a background thread by looking up the handler registered for the path,
 * and records each request before its handler runs. The test's thread and the server's threads
 * share the handlers and the record under one mutex. The constructor binds the port, starts the
 * thread and returns only once the server is running; the destructor wakes stalled handlers, stops
 * the server and joins the thread.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>

#include <atomic>
#include <map>
#include <mutex>
#include <thread>

namespace Branwick {

struct LoopbackServer::Running {
    httplib::Server Server;
    int Port = 0;
    std::thread Thread;
    std::atomic<bool> Ending = false;

    std::mutex Mutex;
    std::map<std::string, Handler> Handlers;
    std::map<std::string, std::vector<Request>> Seen;

    Reply Answer(const Request& request) {
        std::unique_lock lock(Mutex);
        Seen[request.Path].push_back(request);
        // The handler is copied and run outside the lock, so one that stalls does not hold up
        // other paths, nor calls to On and Requests. An unknown path yields an empty handler, and
        // so a 404.
        const Handler handler = Handlers[request.Path];
        lock.unlock();
        return handler ? handler(request) : Reply{.Status = 404};
    }
};

LoopbackServer::LoopbackServer() : _running(std::make_unique<Running>()) {
    const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
        const Reply reply = _running->Answer({request.method, request.path, request.body});
        response.status = reply.Status;
        response.set_content(reply.Body, "application/octet-stream");
        // A reply that names a target but keeps the default status of 200 is sent as 302, while a
        // 307 stays 307.
        if (!reply.RedirectTo.empty())
            response.set_redirect(reply.RedirectTo, reply.Status / 100 == 3 ? reply.Status : 302);
    };
    _running->Server.Get(".*", answer).Post(".*", answer).set_keep_alive_max_count(1);
    _running->Port = _running->Server.bind_to_any_port("127.0.0.1");
    if (_running->Port < 0)
        throw std::runtime_error("No loopback port is free");

    _running->Thread = std::thread([this] { _running->Server.listen_after_bind(); });
    // The server cannot be stopped before it has started.
    while (!_running->Server.is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // Must come before the stop and the join: a stalled handler waits on this flag, and the
    // listening thread would not finish while a handler is still blocked.
    _running->Ending = true;
    _running->Ending.notify_all();
    _running->Server.stop();
    _running->Thread.join();
}

int LoopbackServer::Port() const {
    return _running->Port;
}

std::string LoopbackServer::Host() const {
    return "127.0.0.1:" + std::to_string(Port());
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://" + Host() + path;
}

void LoopbackServer::On(const std::string& path, Handler handler) {
    const std::lock_guard lock(_running->Mutex);
    _running->Handlers[path] = std::move(handler);
}

void LoopbackServer::Serve(const std::string& path, const std::string& body, int status) {
    On(path, [reply = Reply{.Status = status, .Body = body}](const Request&) { return reply; });
}

void LoopbackServer::Stall(const std::string& path) {
    On(path, [this](const Request&) {
        // Returns at once if the flag is already set, so a request that arrives during shutdown
        // does not hang.
        _running->Ending.wait(false);
        return Reply{};
    });
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests(const std::string& path) const {
    const std::lock_guard lock(_running->Mutex);
    return _running->Seen[path];
}

}  // namespace Branwick
