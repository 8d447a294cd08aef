#pragma once

#include <memory>
#include <string>
#include <vector>

namespace fw {

/// A real HTTP server on a free port of this machine. An unknown path gets status 404.
class HttpServer {
public:
    HttpServer();
    ~HttpServer();

    /// The query of a request is ignored.
    void Serve(const std::string& path, std::string body, int status = 200);
    void Redirect(const std::string& path, std::string location);
    /// Accepts requests for the path and never answers them.
    void Stall(const std::string& path);

    int Port() const;
    /// "http://127.0.0.1:<port>" followed by the path.
    std::string Address(const std::string& path) const;
    /// The paths asked for so far, with their queries.
    std::vector<std::string> Requests() const;

private:
    struct State;

    std::unique_ptr<State> state;
};

}  // namespace fw
