#include "platform/io/Http.h"

#include "support/LoopbackServer.h"

#include <gtest/gtest.h>

#include <thread>

namespace Branwick {
namespace {

HttpResponse Finish(HttpRequest request) {
    while (!request.Poll())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return request.Response();
}

TEST(HttpTest, PostsAndGetsBinaryBodiesThroughRedirects) {
    const std::string body("a\0\xFF", 3);
    LoopbackServer server;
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
    const std::string refusing = LoopbackServer().Url("/");
    LoopbackServer server;
    server.Serve("/broken", "", 500);
    server.Serve("/large", std::string(1001, 'x'));
    server.Stall("/stall");
    server.On("/escape", [](const auto&) { return LoopbackServer::Reply{.RedirectTo = "file:///etc/passwd"}; });

    for (const std::string& url : {refusing, server.Url("/broken"), server.Url("/large"), server.Url("/escape"),
                                   std::string("file:///etc/passwd"), std::string()}) {
        const HttpResponse response = Finish(HttpRequest::Get(url, {.MaxBodyBytes = 1000}));
        EXPECT_NE(response.Error, "") << url;
        EXPECT_EQ(response.Body, "") << url;
    }
    EXPECT_EQ(Finish(HttpRequest::Get(server.Url("/stall"), {.TotalSeconds = 0.1F})).Error, "Timeout was reached");
}

}  // namespace
}  // namespace Branwick
