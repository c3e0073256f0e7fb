// A real HTTP server on a free loopback port, for as long as it lives.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Branwick {

class LoopbackServer {
public:
    struct Request {
        std::string Method;
        std::string Path;
        std::string Body;
    };
    struct Reply {
        int Status = 200;
        std::string Body;
        /// With a status of 300 or above, which is 302 unless given.
        std::string RedirectTo;
    };
    /// Runs on a thread of the server.
    using Handler = std::function<Reply(const Request&)>;

    LoopbackServer();
    ~LoopbackServer();

    int Port() const;
    /// "127.0.0.1:<port>".
    std::string Host() const;
    std::string Url(const std::string& path) const;

    /// Each replaces what the path did before. A path without a handler answers 404.
    void On(const std::string& path, Handler handler);
    void Serve(const std::string& path, const std::string& body, int status = 200);
    /// Accepts requests and does not answer them until the server ends.
    void Stall(const std::string& path);

    /// Every request for the path so far.
    std::vector<Request> Requests(const std::string& path) const;

private:
    struct Running;
    std::unique_ptr<Running> _running;
};

}  // namespace Branwick
