#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/url.h"
#include "engine/scene/runtime.h"

namespace fw {

class HttpTransport;

struct HttpResponse {
    int status = 0;     // 0 when no server answered
    std::string body;   // bytes; empty after an error
    std::string error;  // empty exactly when the status is 2xx and the whole body arrived

    bool IsOk() const { return error.empty(); }
};

struct HttpLimits {
    float timeoutSeconds = 20;
    size_t maxBytes = 16 << 20;
};

/// A download, for a routine to wait on: `co_await Until([download] { return download->isDone; });`.
struct HttpDownload {
    bool isDone = false;
    HttpResponse response;
};

/// Fetches http and https addresses without blocking: Service<Http>(). Every request is answered exactly once, on the
/// main thread, in a later tick and whatever the time scale.
class Http : public System {
public:
    using Callback = std::function<void(const HttpResponse&)>;
    /// Sets the status and the body. Status 0 stands for a host that cannot be reached.
    using Host = std::function<HttpResponse(const Url&)>;

    Http();
    ~Http() override;

    /// The request goes on whether or not the result is kept. Wrap the callback in Bind if it has an owner.
    std::shared_ptr<const HttpDownload> Get(const std::string& address, Callback onDone = {}, HttpLimits limits = {});

    /// Answers for a domain and all its subdomains in this process, in the tick after the request. A null host
    /// withdraws it.
    void Serve(const std::string& domain, Host host);

    /// When set, no socket is opened but to this machine; other requests fail. Tests and the driver set it.
    bool localOnly = false;

    void Run(Phase phase) override;

private:
    struct Request;

    const Host* FindHost(const std::string& hostName) const;
    void Send(Request& request, const std::string& address);
    std::optional<HttpResponse> Poll(Request& request);
    std::optional<HttpResponse> PollSocket(Request& request);

    std::map<std::string, Host> hosts;
    std::vector<Request> requests;
    std::unique_ptr<HttpTransport> transport;  // made for the first request that needs a socket
};

}  // namespace fw
