/*
 * Reports a screen view over HTTP and logs the outcome. call_google_analytics gets the address
 * from hitUrl, which joins the shared endpoint setting and the output of hitQuery, and hands a GET
 * request to the client; the answer comes later in onHttpRequestCompleted. The endpoint and
 * tracking id live in one process-wide object, so a change made through a setter applies to hits
 * built afterwards, whichever layer sends them.
 */
#include "GoogleAnalytics.h"

#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Director.h"

#include <cstdio>
#include <iostream>

namespace {

struct AnalyticsSettings {
    std::string endpoint = GoogleAnalytics::kDefaultEndpoint;
    std::string trackingId = GoogleAnalytics::kDefaultTrackingId;
};

// Created on the first call, so the setters can be used before a layer exists. The getters return
// references into this object, so a later setter changes what they show.
AnalyticsSettings& settings()
{
    static AnalyticsSettings values;
    return values;
}

} // namespace

GoogleAnalytics::GoogleAnalytics() { setTouchEnabled(true); }

GoogleAnalytics* GoogleAnalytics::create()
{
    GoogleAnalytics* layer = kite::makeAutoreleased<GoogleAnalytics>();
    return layer->init() ? layer : nullptr;
}

void GoogleAnalytics::setCollectEndpoint(std::string endpoint) { settings().endpoint = std::move(endpoint); }

const std::string& GoogleAnalytics::collectEndpoint() { return settings().endpoint; }

void GoogleAnalytics::setTrackingId(std::string trackingId) { settings().trackingId = std::move(trackingId); }

const std::string& GoogleAnalytics::trackingId() { return settings().trackingId; }

std::string GoogleAnalytics::hitQuery(std::string_view screenName)
{
    const kite::Size window = kite::Director::shared().getWinSize();
    // The casts drop fractions, so a 320 x 480 window gives "320x480".
    const std::string resolution = std::to_string(static_cast<int>(window.width)) + "x"
        + std::to_string(static_cast<int>(window.height));
    const std::string& tid = trackingId();

    std::string query = "v=1&ul=en-us&t=appview&sr=";
    query += resolution;
    query += "&an=";
    query += kApplicationName;
    query += "&a=448166238&tid=";
    query += tid;
    query += "&aid=";
    query += kApplicationId;
    query += "&cid=";
    query += kApplicationName;
    query += tid;
    query += "&_u=.sB&av=";
    query += kApplicationVersion;
    query += "&_v=ma1b3&cd=";
    query += screenName;
    query += "&qt=2500&z=185";
    return query;
}

std::string GoogleAnalytics::hitUrl(std::string_view screenName)
{
    const std::string& endpoint = collectEndpoint();
    if (endpoint.empty()) return {};
    return endpoint + "?" + hitQuery(screenName);
}

void GoogleAnalytics::call_google_analytics(const char* screenName)
{
    // A null name becomes an empty string, because a string_view must not be built from a null
    // pointer.
    const std::string url = hitUrl(screenName ? screenName : "");
    if (url.empty()) return;

    // Auto-released: the client holds the request until it has called back.
    kite::HttpRequest* request = kite::HttpRequest::create();
    request->setUrl(url);
    request->setRequestType(kite::HttpRequest::Type::Get);
    request->setTag(kRequestTag);
    // The lambda holds only a plain pointer to this layer, so it depends on the layer staying
    // alive until the answer is handled.
    request->setResponseCallback(
        this, [this](kite::HttpResponse& response) { onHttpRequestCompleted(this, &response); });
    kite::HttpClient::shared().send(request);
}

void GoogleAnalytics::onHttpRequestCompleted(kite::Node* sender, kite::HttpResponse* response)
{
    if (!response) return;
    const std::string tag = response->getHttpRequest() ? response->getHttpRequest()->getTag() : std::string();
    if (!tag.empty()) kite::log("{} completed", tag);

    const long code = response->getResponseCode();
    char statusText[64];
    // snprintf cuts a long tag to fit the 64 bytes, terminator included.
    std::snprintf(statusText, sizeof statusText, "HTTP Status Code: %ld, tag = %s", code, tag.c_str());
    kite::log("response code: {}", code);
    kite::log("response code: {}", statusText);
    if (code == 200) kite::log("Success. Thank You");

    if (!response->isSucceed()) {
        kite::log("response failed");
        kite::log("error buffer: {}", response->getErrorBuffer());
        return;
    }
    std::cout << "Http Test, dump data: ";
    // Written byte by byte, so a zero byte in the body does not end the output.
    for (char byte : response->getResponseData())
        std::cout << byte;
    std::cout << '\n';
}
