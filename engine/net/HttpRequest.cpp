#include "engine/net/HttpRequest.h"

#include "engine/net/HttpResponse.h"

#include <utility>

namespace kite {

HttpRequest* HttpRequest::create() { return makeAutoreleased<HttpRequest>(); }

const char* HttpRequest::methodName(Type type) { return type == Type::Post ? "POST" : "GET"; }

void HttpRequest::setResponseCallback(Ref* target, Callback callback)
{
    m_target = RefPtr<Ref>(target);
    m_callback = std::move(callback);
}

void HttpRequest::deliver(HttpResponse& response)
{
    // Moved out first: the callback may set a new one, or drop the last reference on the target.
    Callback callback = std::exchange(m_callback, {});
    RefPtr<Ref> target = std::exchange(m_target, {});
    if (callback) callback(response);
}

void HttpRequest::dropCallback()
{
    m_callback = {};
    m_target.reset();
}

} // namespace kite
