/*
 * Sends HTTP requests to servers run by the test itself and checks the status, body and error that
 * come back. A server is first told what to answer on each path, then a request is started, polled
 * to its end by one helper, and its response read. The server also keeps the requests it received,
 * which shows what was really sent when the response alone cannot. The last test needs no server,
 * since it only reduces URLs to their origins.
 */
#include "platform/io/Http.h"

#include "support/LoopbackServer.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <thread>

namespace Branwick {
namespace {

// The response is read only once Poll says that the request is done. The pause keeps the wait from
// spinning; there is no limit here, so the request's own time limit has to end a stalled one.
HttpResponse Finish(HttpRequest request) {
    while (!request.Poll())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return request.Response();
}

TEST(HttpTest, PostsAndGetsBinaryBodiesThroughRedirects) {
    // The length is given because the text holds a zero byte; without it the string would end
    // after "a".
    const std::string body("a\0\xFF", 3);
    LoopbackServer server;
    // Answering with the method and the body together lets one comparison show how the request
    // arrived and what it carried.
    server.On("/echo",
              [](const auto& request) { return LoopbackServer::Reply{.Body = request.Method + request.Body}; });
    server.On("/moved", [](const auto&) { return LoopbackServer::Reply{.RedirectTo = "/echo"}; });

    const HttpResponse posted = Finish(HttpRequest::Post(server.Url("/echo"), body));
    EXPECT_EQ(posted.Error, "");
    EXPECT_EQ(posted.Status, 200);
    EXPECT_EQ(posted.Body, "POST" + body);
    EXPECT_EQ(Finish(HttpRequest::Get(server.Url("/moved"))).Body, "GET");
}

TEST(HttpTest, EveryFailureEndsWithAnError) {
    // The server is a temporary that is gone when this statement ends; only its address is kept,
    // for a connection that should find nobody there.
    const std::string refusing = LoopbackServer().Url("/");
    LoopbackServer server;
    server.Serve("/broken", "", 500);
    // This is one byte more than the limit of 1000 that the loop below sets.
    server.Serve("/large", std::string(1001, 'x'));
    server.Stall("/stall");
    server.On("/escape", [](const auto&) { return LoopbackServer::Reply{.RedirectTo = "file:///etc/passwd"}; });

    for (const std::string& url : {refusing, server.Url("/broken"), server.Url("/large"), server.Url("/escape"),
                                   std::string("file:///etc/passwd"), std::string()}) {
        // A body over the limit must not be handed on in part, so the response to /large has to be
        // empty and not its first 1000 bytes.
        const HttpResponse response = Finish(HttpRequest::Get(url, {.MaxBodyBytes = 1000}));
        EXPECT_NE(response.Error, "") << url;
        EXPECT_EQ(response.Body, "") << url;
    }
    EXPECT_EQ(Finish(HttpRequest::Get(server.Url("/stall"), {.TotalSeconds = 0.1F})).Error, "Timeout was reached");
}

// A redirect to anywhere else would let a server send the game to the machines around the player.
TEST(HttpTest, FollowsRedirectsOnlyOnTheSameServer) {
    const std::string body = "form";
    LoopbackServer server, other;
    other.Serve("/secret", "secret");
    // The status and target are captured by value because the handler is called long after this
    // lambda has returned.
    const auto redirect = [](int status, std::string to) {
        return [status, to](const auto&) { return LoopbackServer::Reply{.Status = status, .RedirectTo = to}; };
    };
    server.On("/echo",
              [](const auto& request) { return LoopbackServer::Reply{.Body = request.Method + request.Body}; });
    // A 307 keeps the method and the body, so the echo answers "POSTform"; the 303 below turns the
    // request into a GET without a body. One target is a bare path and the other a full URL, and
    // both must count as the same server.
    server.On("/kept", redirect(307, "/echo"));
    server.On("/seen", redirect(303, server.Url("/echo")));
    server.On("/loop", redirect(302, "/loop"));
    // Each of these three differs from the server in one part of the origin: the port, the host
    // name or the scheme.
    server.On("/port", redirect(302, other.Url("/secret")));
    server.On("/name", redirect(301, fmt::format("http://localhost:{}/echo", server.Port())));
    server.On("/scheme", redirect(308, fmt::format("https://{}/echo", server.Host())));

    EXPECT_EQ(Finish(HttpRequest::Post(server.Url("/kept"), body)).Body, "POST" + body);
    EXPECT_EQ(Finish(HttpRequest::Post(server.Url("/seen"), body)).Body, "GET");
    for (const char* path : {"/loop", "/port", "/name", "/scheme"}) {
        const HttpResponse response = Finish(HttpRequest::Get(server.Url(path)));
        EXPECT_NE(response.Error, "") << path;
        EXPECT_EQ(response.Body, "") << path;
    }
    // Six requests are the first one and five redirects followed before it gives up.
    EXPECT_EQ(server.Requests("/loop").size(), 6U);
    // An error alone would not show that the other server was left alone, so its own record is
    // checked.
    EXPECT_TRUE(other.Requests("/secret").empty());
}

// The host comes out in lower case, the path and query are dropped, and a port that is not given
// is filled in from the scheme: 443 for https, 80 for http. A URL with no scheme, or a file URL,
// has no origin.
TEST(HttpTest, AnOriginIsSchemeHostAndPort) {
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"https://Example.ORG/promo/a.png?x=1", "https://example.org:443"},
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080"},
        {"http://[::1]/", "http://[::1]:80"},
        {"file:///etc/passwd", std::nullopt},
        {"example.org/a.png", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [url, origin] : cases)
        EXPECT_EQ(HttpRequest::Origin(url), origin) << url;
}

}  // namespace
}  // namespace Branwick
