/*
 * Requests are gathered by Get and answered by Run in the deliveries phase of a later tick. A host
 * registered with Serve answers in this process; otherwise the request goes over a socket, unless
 * the local-only switch forbids it. Poll gives a request its response or leaves it waiting, Judge
 * turns a bad status or an oversized body into an error, and the result is stored in the shared
 * download. Callbacks run last, after all finished downloads of the pass have been filled in.
 */
#include "engine/net/http.h"

#include <chrono>

#include <fmt/format.h>

#include "engine/core/guard.h"
#include "engine/core/text.h"
#include "engine/net/http_transport.h"
#include "engine/scene/game_time.h"

namespace fw {
namespace {

/// Ticks on the virtual clock outrun any server. The first tick of a request waits this long for it, so that the
/// answer of a healthy server always arrives in the same tick.
constexpr float kVirtualClockPatienceSeconds = 3;

// The dot makes whole labels match: a.localhost is within localhost, notlocalhost is not.
bool IsWithin(const std::string& host, const std::string& domain) {
    return host == domain || host.ends_with("." + domain);
}

bool IsThisMachine(const std::string& host) {
    return IsWithin(host, "localhost") || host == "127.0.0.1" || host == "[::1]";
}

HttpResponse Failure(std::string error) {
    return {.error = std::move(error)};
}

// The size comes first, because an oversized body also ends its transfer with an error, and this
// message says more. Of the statuses, 204 / 100 is 2 and passes, 304 / 100 is 3 and fails.
HttpResponse Judge(HttpResponse response, const HttpLimits& limits) {
    if (response.body.size() > limits.maxBytes)
        response.error = fmt::format("The response is larger than {} bytes", limits.maxBytes);
    else if (response.IsOk() && response.status == 0)
        response.error = "Cannot reach the host";
    else if (response.IsOk() && response.status / 100 != 2)
        response.error = fmt::format("HTTP status {}", response.status);

    if (!response.IsOk()) response.body.clear();
    return response;
}

void WaitFor(HttpTransport& transport, const HttpTransfer& transfer, float seconds) {
    const auto start = std::chrono::steady_clock::now();
    while (!transfer.IsDone() && std::chrono::steady_clock::now() - start < std::chrono::duration<float>(seconds)) {
        transport.Wait(1);
        transport.Advance();
    }
}

}  // namespace

// curl keeps a pointer to the transfer, so it lives on the heap and stays put while requests move
// between lists.
struct Http::Request {
    std::optional<Url> url;
    Callback onDone;
    HttpLimits limits;
    int64_t frame = Time::Frame();
    std::shared_ptr<HttpDownload> download = std::make_shared<HttpDownload>();
    std::unique_ptr<HttpTransfer> transfer;  // null unless the request goes over a socket
};

Http::Http() = default;

Http::~Http() {
    requests.clear();  // before the transport that their transfers belong to
}

std::shared_ptr<const HttpDownload> Http::Get(const std::string& address, Callback onDone, HttpLimits limits) {
    Request& request = requests.emplace_back(Request{Url::Parse(address), std::move(onDone), limits});
    // A request that is not sent has no transfer; Poll answers it in a later tick.
    if (request.url && !FindHost(request.url->host) && (!localOnly || IsThisMachine(request.url->host)))
        Send(request, address);
    return request.download;
}

void Http::Serve(const std::string& domain, Host host) {
    if (host)
        hosts[ToLower(domain)] = std::move(host);
    else
        hosts.erase(ToLower(domain));
}

void Http::Run(Phase phase) {
    if (phase != Phase::Deliveries || requests.empty()) return;
    if (transport) transport->Advance();

    // Callbacks may add requests, so this pass works on a list of its own.
    std::vector<Request> finished;
    // A host called by Poll may also add requests; they land in the emptied list and are not
    // polled in this pass.
    for (Request& request : std::exchange(requests, {})) {
        if (auto response = Poll(request)) {
            *request.download = {true, Judge(std::move(*response), request.limits)};
            finished.push_back(std::move(request));
        } else {
            requests.push_back(std::move(request));
        }
    }
    for (const Request& request : finished)
        if (request.onDone) Guarded("download", [&] { request.onDone(request.download->response); });
}

const Http::Host* Http::FindHost(const std::string& hostName) const {
    for (const auto& [domain, host] : hosts)
        if (IsWithin(hostName, domain)) return &host;
    return nullptr;
}

void Http::Send(Request& request, const std::string& address) {
    if (!transport) transport = std::make_unique<HttpTransport>();
    request.transfer = std::make_unique<HttpTransfer>(*transport, address, request.limits.maxBytes);
}

std::optional<HttpResponse> Http::Poll(Request& request) {
    if (request.frame == Time::Frame()) return std::nullopt;
    if (!request.url) return Failure("Not an http or https address");
    if (request.transfer) return PollSocket(request);

    // Left as it is, with status 0 and no error, this becomes the failure to reach the host. The
    // host is looked up again, so one withdrawn since Get no longer answers.
    HttpResponse response;
    if (const Host* host = FindHost(request.url->host))
        Guarded("local host", [&] { response = (*host)(*request.url); });
    return response;
}

std::optional<HttpResponse> Http::PollSocket(Request& request) {
    const int64_t ticks = Time::Frame() - request.frame;
    if (ticks == 1 && WallClock().IsVirtual())
        WaitFor(*transport, *request.transfer, std::min(kVirtualClockPatienceSeconds, request.limits.timeoutSeconds));

    // Done is checked before the timeout, so an answer in the last tick still counts. The timeout
    // is measured in ticks, not in real time.
    if (request.transfer->IsDone()) return request.transfer->TakeResponse();
    if (float(ticks) * kTickSeconds >= request.limits.timeoutSeconds) return Failure("The request timed out");
    return std::nullopt;
}

}  // namespace fw
