/*
 * Answers GET requests on a loopback port from a table of routes and records what was asked. The
 * server listens on a thread of its own, so the table, the record and the stopping flag are shared
 * under one mutex. A stalled request is held until the destructor releases it.
 */
#include "support/http_server.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>

namespace fw {
namespace {

constexpr const char* kHost = "127.0.0.1";

struct Route {
    int status = 404;
    std::string body;
    std::string location;
    bool stalls = false;
};

}  // namespace

struct HttpServer::State {
    httplib::Server server;
    std::thread thread;
    int port = 0;

    std::mutex mutex;  // guards what follows
    std::map<std::string, Route> routes;
    std::vector<std::string> requests;
    bool isStopping = false;
    std::condition_variable stopping;

    void SetRoute(const std::string& path, Route route) {
        const std::scoped_lock lock(mutex);
        routes[path] = std::move(route);
    }

    void Answer(const httplib::Request& request, httplib::Response& response) {
        // A unique_lock, because waiting must give the mutex up; otherwise one stalled request
        // would block all others and the destructor.
        std::unique_lock lock(mutex);
        requests.push_back(request.target);
        // An unknown path gets a default route and so a 404. The copy keeps the answer steady if
        // the route is replaced during a stall.
        const Route route = routes[request.path];
        if (route.stalls) stopping.wait(lock, [this] { return isStopping; });

        response.status = route.status;
        response.set_content(route.body, "application/octet-stream");
        if (!route.location.empty()) response.set_header("Location", route.location);
    }
};

HttpServer::HttpServer() : state(std::make_unique<State>()) {
    state->server.Get(".*", [this](const auto& request, auto& response) { state->Answer(request, response); });
    // An idle connection would hold the server's shut-down up.
    state->server.set_keep_alive_max_count(1);
    // Binding before the thread starts makes the port known as soon as the constructor returns.
    state->port = state->server.bind_to_any_port(kHost);
    if (state->port < 0) throw std::runtime_error("the test server found no free port");

    state->thread = std::thread([this] { state->server.listen_after_bind(); });
    while (!state->server.is_running()) std::this_thread::yield();
}

HttpServer::~HttpServer() {
    {
        // Setting the flag under the mutex keeps a handler from missing the wake-up between its
        // check and its wait.
        const std::scoped_lock lock(state->mutex);
        state->isStopping = true;
    }
    // Stalled handlers must be released before the join, which would otherwise wait for them
    // forever.
    state->stopping.notify_all();
    state->server.stop();
    state->thread.join();
}

void HttpServer::Serve(const std::string& path, std::string body, int status) {
    state->SetRoute(path, {.status = status, .body = std::move(body)});
}

void HttpServer::Redirect(const std::string& path, std::string location) {
    state->SetRoute(path, {.status = 302, .location = std::move(location)});
}

void HttpServer::Stall(const std::string& path) {
    // The status stays 404, which is what the client gets if it is still waiting at shut-down.
    state->SetRoute(path, {.stalls = true});
}

int HttpServer::Port() const {
    return state->port;
}

std::string HttpServer::Address(const std::string& path) const {
    return fmt::format("http://{}:{}{}", kHost, state->port, path);
}

std::vector<std::string> HttpServer::Requests() const {
    const std::scoped_lock lock(state->mutex);
    return state->requests;
}

}  // namespace fw
