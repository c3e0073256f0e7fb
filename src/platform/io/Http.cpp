/*
 * Runs one HTTP exchange on a libcurl multi handle of its own, so the caller's polling drives the
 * network and no call waits for an answer. The constructor sets the limits and queues the
 * transfer; Poll() lets curl do what it can at once and hands a result to Finish(). That either
 * ends the exchange or, through Redirect(), queues the same easy handle again for the next
 * address. The state shared by these steps lives in the heap-allocated Transfer.
 */
#include "platform/io/Http.h"

#include "platform/core/Strings.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <optional>

namespace Branwick {
namespace {

// Five redirects are followed; a sixth ends the exchange with an error.
constexpr int MaxRedirects = 5;
constexpr int FirstErrorStatus = 400;
constexpr int SeeOther = 303;

// Fractions of a millisecond are cut off: 0.25 gives 250, but 0.0005 gives 0.
long Milliseconds(float seconds) {
    return static_cast<long>(seconds * 1000);
}

bool IsRedirect(int status) {
    return status == 301 || status == 302 || status == SeeOther || status == 307 || status == 308;
}

// curl allocates the text, so it is copied and then released with curl_free. A part that cannot be
// read gives none.
std::optional<std::string> Part(CURLU* url, CURLUPart part, unsigned flags = 0) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, flags) != CURLUE_OK)
        return std::nullopt;
    std::string copy = text;
    curl_free(text);
    return copy;
}

}  // namespace

struct HttpRequest::Transfer {
    CURLM* Multi = curl_multi_init();
    CURL* Easy = curl_easy_init();
    std::size_t MaxBodyBytes = 0;
    std::string Origin;
    bool IsPost = false;
    int Redirects = 0;
    bool Done = false;
    HttpResponse Response;

    ~Transfer() {
        // The easy handle has to leave the multi handle before either of them is cleaned up.
        curl_multi_remove_handle(Multi, Easy);
        curl_easy_cleanup(Easy);
        curl_multi_cleanup(Multi);
    }

    // curl may call this many times for one answer. Taking fewer bytes than offered makes it stop
    // with CURLE_WRITE_ERROR, which Finish() reports as too large; a body of exactly MaxBodyBytes
    // still passes.
    static std::size_t Receive(char* data, std::size_t, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        if (transfer.Response.Body.size() + count > transfer.MaxBodyBytes)
            return 0;
        transfer.Response.Body.append(data, count);
        return count;
    }

    // A followed redirect returns before Done is set, so the next Poll() carries on. A failure
    // from curl or Redirect() drops the body, while a status such as 404 keeps it beside the error
    // text.
    void Finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(Easy, CURLINFO_RESPONSE_CODE, &status);
        Response.Status = static_cast<int>(status);
        if (result == CURLE_OK && IsRedirect(Response.Status) && Redirect())
            return;
        Done = true;

        if (result != CURLE_OK) {
            Response.Body.clear();
            Response.Error = result == CURLE_WRITE_ERROR ? "The answer is too large" : curl_easy_strerror(result);
        } else if (!Response.Error.empty()) {
            Response.Body.clear();
        } else if (Response.Status >= FirstErrorStatus) {
            Response.Error = fmt::format("HTTP status {}", Response.Status);
        }
    }

    /// A server may only send the request on to itself, by the same scheme and port, and not without end: anything
    /// else could make the game a messenger to the machines around it. False when the redirect ends the exchange.
    bool Redirect() {
        const char* target = nullptr;
        curl_easy_getinfo(Easy, CURLINFO_REDIRECT_URL, &target);
        if (!target)
            return false;
        if (HttpRequest::Origin(target) != Origin)
            Response.Error = "Redirected to another server";
        else if (++Redirects > MaxRedirects)
            Response.Error = "Redirected too often";
        if (!Response.Error.empty())
            return false;

        // A finished handle stays in the multi handle until it is removed, and adding it again is
        // what starts the next transfer.
        curl_multi_remove_handle(Multi, Easy);
        curl_easy_setopt(Easy, CURLOPT_URL, target);
        // As browsers do, the answers that say "see other" turn a form's post into a plain request.
        if (Response.Status == SeeOther || (IsPost && Response.Status < 307)) {
            curl_easy_setopt(Easy, CURLOPT_HTTPGET, 1L);
            IsPost = false;
        }
        // The redirect's own body must neither count towards the limit nor precede the final one.
        Response.Body.clear();
        if (curl_multi_add_handle(Multi, Easy) != CURLM_OK) {
            Response.Error = "The request could not be sent on";
            return false;
        }
        return true;
    }
};

std::optional<std::string> HttpRequest::Origin(const std::string& url) {
    CURLU* parsed = curl_url();
    std::optional<std::string> origin;
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        const auto scheme = Part(parsed, CURLUPART_SCHEME);
        const auto host = Part(parsed, CURLUPART_HOST);
        // The flag fills in the scheme's usual port, so an https address without one compares
        // equal to the same address with 443 written out.
        const auto port = Part(parsed, CURLUPART_PORT, CURLU_DEFAULT_PORT);
        if (scheme && host && port && (*scheme == "http" || *scheme == "https"))
            origin = ToLower(fmt::format("{}://{}:{}", *scheme, *host, *port));
    }
    curl_url_cleanup(parsed);
    return origin;
}

HttpRequest::HttpRequest(const std::string& url, const HttpLimits& limits) : _transfer(std::make_unique<Transfer>()) {
    _transfer->MaxBodyBytes = limits.MaxBodyBytes;
    _transfer->Origin = Origin(url).value_or("");

    CURL* easy = _transfer->Easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are followed by hand, one checked step at a time.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(limits.ConnectSeconds));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(limits.TotalSeconds));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Otherwise cancelling waits for a name look-up that is still under way.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    // Moving the request moves only the unique_ptr, so this pointer to the Transfer stays valid.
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
    request._transfer->IsPost = true;
    // The size goes first because curl copies the body in the next call and would otherwise stop
    // at its first zero byte. The constructor has already queued the handle, but nothing is sent
    // before Poll().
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
