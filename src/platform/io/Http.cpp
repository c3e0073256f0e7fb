#include "platform/io/Http.h"

#include <curl/curl.h>
#include <fmt/format.h>

namespace Branwick {
namespace {

constexpr long MaxRedirects = 5;
constexpr int FirstErrorStatus = 400;

long Milliseconds(float seconds) {
    return static_cast<long>(seconds * 1000);
}

}  // namespace

struct HttpRequest::Transfer {
    CURLM* Multi = curl_multi_init();
    CURL* Easy = curl_easy_init();
    std::size_t MaxBodyBytes = 0;
    bool Done = false;
    HttpResponse Response;

    ~Transfer() {
        curl_multi_remove_handle(Multi, Easy);
        curl_easy_cleanup(Easy);
        curl_multi_cleanup(Multi);
    }

    static std::size_t Receive(char* data, std::size_t, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        if (transfer.Response.Body.size() + count > transfer.MaxBodyBytes)
            return 0;
        transfer.Response.Body.append(data, count);
        return count;
    }

    void Finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(Easy, CURLINFO_RESPONSE_CODE, &status);
        Response.Status = static_cast<int>(status);
        Done = true;

        if (result != CURLE_OK) {
            Response.Body.clear();
            Response.Error = result == CURLE_WRITE_ERROR ? "The answer is too large" : curl_easy_strerror(result);
        } else if (Response.Status >= FirstErrorStatus) {
            Response.Error = fmt::format("HTTP status {}", Response.Status);
        }
    }
};

HttpRequest::HttpRequest(const std::string& url, const HttpLimits& limits) : _transfer(std::make_unique<Transfer>()) {
    _transfer->MaxBodyBytes = limits.MaxBodyBytes;

    CURL* easy = _transfer->Easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MaxRedirects);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(limits.ConnectSeconds));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(limits.TotalSeconds));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Otherwise cancelling waits for a name look-up that is still under way.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, _transfer.get());
    if (curl_multi_add_handle(_transfer->Multi, easy) != CURLM_OK)
        _transfer->Finish(CURLE_FAILED_INIT);
}

HttpRequest::HttpRequest(HttpRequest&&) noexcept = default;
HttpRequest& HttpRequest::operator=(HttpRequest&&) noexcept = default;
HttpRequest::~HttpRequest() = default;

HttpRequest HttpRequest::Get(const std::string& url, const HttpLimits& limits) {
    return {url, limits};
}

HttpRequest HttpRequest::Post(const std::string& url, const std::string& body, const HttpLimits& limits) {
    HttpRequest request(url, limits);
    curl_easy_setopt(request._transfer->Easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(request._transfer->Easy, CURLOPT_COPYPOSTFIELDS, body.c_str());
    return request;
}

bool HttpRequest::Poll() {
    if (_transfer->Done)
        return true;

    int remaining = 0;
    if (curl_multi_perform(_transfer->Multi, &remaining) != CURLM_OK)
        _transfer->Finish(CURLE_FAILED_INIT);
    else if (const CURLMsg* message = curl_multi_info_read(_transfer->Multi, &remaining))
        _transfer->Finish(message->data.result);
    return _transfer->Done;
}

const HttpResponse& HttpRequest::Response() const {
    return _transfer->Response;
}

}  // namespace Branwick
