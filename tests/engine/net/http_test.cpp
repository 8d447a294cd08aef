/*
 * Checks downloads from a small local server and from hosts answered inside the program. A request
 * is never done when Get() returns, so Fetch() runs ticks until isDone is set, and other tests
 * collect responses through callbacks. Failures arrive as an error text in the response, with an
 * empty body.
 */
#include "engine/net/http.h"

#include <gmock/gmock.h>

#include "support/engine_test.h"
#include "support/http_server.h"

namespace fw {
namespace {

using testing::HasSubstr;

class HttpTest : public EngineTest {
protected:
    HttpResponse Fetch(const std::string& address, HttpLimits limits = {}) {
        const auto download = http.Get(address, {}, limits);
        EXPECT_FALSE(download->isDone);
        EXPECT_TRUE(RunUntil([&] { return download->isDone; }));
        return download->response;
    }

    Http& http = Service<Http>();
};

TEST_F(HttpTest, FetchesBytesThroughARedirectAtTimeScaleZero) {
    HttpServer server;
    // The length is given because the bytes hold a zero, where a plain literal would end.
    const std::string bytes("\x89PNG\0!", 6);
    server.Serve("/picture", bytes);
    server.Redirect("/old", "/picture");
    Time::SetScale(0);

    EXPECT_EQ(Fetch(server.Address("/old?nocache=1")).body, bytes);
    EXPECT_THAT(server.Requests(), testing::ElementsAre("/old?nocache=1", "/picture"));
}

TEST_F(HttpTest, EveryFailureIsAnErrorWithoutABody) {
    HttpServer server;
    server.Serve("/broken", "details", 500);
    server.Serve("/large", std::string(5000, 'x'));
    server.Redirect("/escape", "file:///etc/passwd");
    // Bars remote hosts such as example.org, while the server on this machine stays within reach.
    http.localOnly = true;

    const struct {
        std::string address, error;
    } cases[] = {{server.Address("/missing"), "404"},     {server.Address("/broken"), "500"},
                 {server.Address("/large"), "larger"},    {server.Address("/escape"), "protocol"},
                 {"file:///etc/passwd", "Not an http"},   {"http://127.0.0.1:1/", "connect"},
                 {"https://example.org/", "Cannot reach"}};
    for (const auto& [address, error] : cases) {
        const HttpResponse response = Fetch(address, {.maxBytes = 1000});
        EXPECT_THAT(response.error, HasSubstr(error)) << address;
        EXPECT_EQ(response.body, "") << address;
    }

    server.Stall("/slow");
    EXPECT_THAT(Fetch(server.Address("/slow"), {.timeoutSeconds = 0.1f}).error, HasSubstr("timed out"));
}

TEST_F(HttpTest, ALocalHostAnswersInOrderInTheNextTick) {
    http.Serve("Config.test", [](const Url& url) { return HttpResponse{200, url.host + url.path + "|" + url.query}; });
    http.localOnly = true;
    std::vector<std::string> bodies;
    const auto note = [&](const HttpResponse& response) { bodies.push_back(response.body); };

    // Hosts match without regard to case, scheme or port, subdomains count too, and the path
    // arrives decoded. The request made inside the callback is answered a tick later, so the first
    // tick yields only two bodies.
    http.Get("http://bucket.config.test:8080/a%20b?x=1", [&](const HttpResponse& response) {
        note(response);
        http.Get("http://config.test/third", note);
    });
    http.Get("https://CONFIG.test", note);
    Tick();
    EXPECT_THAT(bodies, testing::ElementsAre("bucket.config.test/a b|x=1", "config.test/|"));
    Tick();
    EXPECT_EQ(bodies.size(), 3u);

    // A shared ending is not enough: a subdomain must be set off by a dot.
    EXPECT_FALSE(Fetch("http://otherconfig.test/").IsOk());
    // A null handler takes the host away again.
    http.Serve("config.test", nullptr);
    EXPECT_FALSE(Fetch("http://config.test/").IsOk());
}

}  // namespace
}  // namespace fw
