/*
 * All downloads share one curl multi handle and make progress when Advance is called. A new
 * transfer adds itself to that handle, gathers its body in Receive, and is found again through its
 * private pointer when curl reports it finished. Each transfer removes itself on destruction, so
 * the transport must outlive them all.
 */
#include "engine/net/http_transport.h"

namespace fw {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 5;

}  // namespace

HttpTransport::HttpTransport() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
}

HttpTransport::~HttpTransport() {
    curl_multi_cleanup(multi);
    curl_global_cleanup();
}

void HttpTransport::Advance() {
    int count = 0;
    curl_multi_perform(multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
        if (message->msg != CURLMSG_DONE) continue;
        void* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        static_cast<HttpTransfer*>(transfer)->Finish(message->data.result);
    }
}

void HttpTransport::Wait(int milliseconds) {
    curl_multi_poll(multi, nullptr, 0, milliseconds, nullptr);
}

HttpTransfer::HttpTransfer(HttpTransport& transport, const std::string& address, size_t maxBytes)
    : transport(transport), easy(curl_easy_init()), maxBytes(maxBytes) {
    curl_easy_setopt(easy, CURLOPT_URL, address.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
    // A redirect may change the scheme, so it is held to the same two.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
    // Without this, a proxy set in the environment would also get requests meant for this machine.
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpTransfer::Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl_multi_add_handle(transport.multi, easy);
}

HttpTransfer::~HttpTransfer() {
    curl_multi_remove_handle(transport.multi, easy);
    curl_easy_cleanup(easy);
}

// Returning less than was given makes curl end the transfer. With a limit of 10, 8 bytes and then
// 4 make 12: the excess stays in the body, where Judge can see it.
size_t HttpTransfer::Receive(char* bytes, size_t size, size_t count, void* self) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    transfer.response.body.append(bytes, size * count);
    return transfer.response.body.size() > transfer.maxBytes ? 0 : size * count;
}

// A 404 is no failure to curl, so its status passes without an error and Judge decides.
void HttpTransfer::Finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    response.status = int(status);
    if (result != CURLE_OK) response.error = curl_easy_strerror(result);
    done = true;
}

}  // namespace fw
