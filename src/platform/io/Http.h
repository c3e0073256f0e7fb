// One HTTP exchange that never blocks a frame. A routine starts it and awaits it, which moves it on once a
// frame, so completion is always on the main thread and ends with the routine's owner:
//
//     HttpRequest request = HttpRequest::Get(url);
//     co_await request;
#pragma once

#include "platform/core/Routine.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace Branwick {

struct HttpLimits {
    float ConnectSeconds = 10;
    float TotalSeconds = 30;
    std::size_t MaxBodyBytes = 16U << 20;
};

struct HttpResponse {
    /// 0 when no answer came.
    int Status = 0;
    std::string Body;
    /// Empty on success. A status of 400 or above is an error too.
    std::string Error;
};

/// Only http and https addresses are fetched, and redirects are followed only to the same scheme, host and port.
/// Destroying a request cancels it.
class HttpRequest final : public Wait {
public:
    static HttpRequest Get(const std::string& url, const HttpLimits& limits = {});
    static HttpRequest Post(const std::string& url, const std::string& body, const HttpLimits& limits = {});

    /// "scheme://host:port" of an http or https address, in lower case; none for any other text.
    static std::optional<std::string> Origin(const std::string& url);

    HttpRequest(HttpRequest&&) noexcept;
    HttpRequest& operator=(HttpRequest&&) noexcept;
    ~HttpRequest() override;

    /// Moves the exchange on, and tells whether it has ended.
    bool Poll();
    bool KeepWaiting() override { return !Poll(); }
    /// Complete once Poll() has answered true.
    const HttpResponse& Response() const;

private:
    struct Transfer;

    HttpRequest(const std::string& url, const HttpLimits& limits);

    std::unique_ptr<Transfer> _transfer;
};

}  // namespace Branwick
