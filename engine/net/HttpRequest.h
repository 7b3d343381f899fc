#pragma once

// One HTTP request for the HttpClient: method, address, optional body, a tag the response carries
// back, and whom to tell. The request holds a reference on its response target from
// setResponseCallback until the callback has run, so the target (a node, say) cannot die while the
// transfer is in flight. Game thread only: the worker thread never touches this object.

#include "engine/base/Ref.h"

#include <functional>
#include <string>
#include <string_view>

namespace kite {

class HttpResponse;

class HttpRequest : public Ref {
public:
    enum class Type { Get, Post };
    using Callback = std::function<void(HttpResponse&)>;

    static HttpRequest* create();
    HttpRequest() = default;

    void setUrl(std::string url) { m_url = std::move(url); }
    const std::string& getUrl() const { return m_url; }
    void setRequestType(Type type) { m_type = type; }
    Type getRequestType() const { return m_type; }
    static const char* methodName(Type type);
    void setRequestData(std::string_view data) { m_data.assign(data); }
    void setRequestData(const char* data, std::size_t size) { m_data.assign(data, size); }
    const std::string& getRequestData() const { return m_data; }
    void setTag(std::string tag) { m_tag = std::move(tag); }
    const std::string& getTag() const { return m_tag; }

    // `target` may be null; when set it is retained until the callback ran.
    void setResponseCallback(Ref* target, Callback callback);
    Ref* getTarget() const { return m_target.get(); }

    // Runs the callback once and lets go of the target.
    void deliver(HttpResponse& response);
    // Lets go of the target without calling back (the client is shutting down).
    void dropCallback();

private:
    Type m_type = Type::Get;
    std::string m_url;
    std::string m_data;
    std::string m_tag;
    RefPtr<Ref> m_target;
    Callback m_callback;
};

} // namespace kite
