#pragma once

#include <memory>
#include <optional>
#include <string>

#include <curl/curl.h>

#include "engine/net/http.h"

namespace fw {

/// Moves the bytes of every transfer, whenever it is asked to.
class HttpTransport {
public:
    HttpTransport();
    ~HttpTransport();

    /// Does what can be done without waiting, and tells the transfers that have ended.
    void Advance();
    /// Returns when a socket has something to do, or after that long.
    void Wait(int milliseconds);

private:
    friend class HttpTransfer;

    CURLM* multi;
};

/// One GET over a socket. Destroying it abandons the request.
class HttpTransfer {
public:
    HttpTransfer(HttpTransport& transport, const std::string& address, size_t maxBytes);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    bool IsDone() const { return done; }
    /// The body stops growing once it has passed `maxBytes`.
    HttpResponse TakeResponse() { return std::move(response); }

private:
    friend class HttpTransport;

    static size_t Receive(char* bytes, size_t size, size_t count, void* self);
    void Finish(CURLcode result);

    HttpTransport& transport;
    CURL* easy;
    size_t maxBytes;
    HttpResponse response;
    bool done = false;
};

}  // namespace fw
