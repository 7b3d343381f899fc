#pragma once

// The outcome of one HttpRequest, handed to its callback on the game thread. `isSucceed` means
// the transfer completed and the server answered with a 2xx code; otherwise getErrorBuffer says why
// (a transport error, or the HTTP status). The response keeps its request alive.

#include "engine/base/Ref.h"
#include "engine/net/HttpRequest.h"

#include <string>

namespace kite {

class HttpResponse {
public:
    HttpResponse(HttpRequest* request, long code, bool succeed, std::string data, std::string error)
        : m_request(request)
        , m_code(code)
        , m_succeed(succeed)
        , m_data(std::move(data))
        , m_error(std::move(error))
    {
    }

    HttpRequest* getHttpRequest() const { return m_request.get(); }
    // The HTTP status code; 0 when no answer came (connection refused, timeout, bad address).
    long getResponseCode() const { return m_code; }
    bool isSucceed() const { return m_succeed; }
    const std::string& getResponseData() const { return m_data; }
    const char* getErrorBuffer() const { return m_error.c_str(); }

private:
    RefPtr<HttpRequest> m_request;
    long m_code;
    bool m_succeed;
    std::string m_data;
    std::string m_error;
};

} // namespace kite
