#pragma once

// One Google Analytics screen view (Measurement Protocol v1, hit type "appview") per call: a
// single GET through the engine's HTTP client, whose result only goes to the log. A screen makes
// one of these layers during its set-up, adds it as a child and calls call_google_analytics once.
// The request holds a reference on the layer until its response has been handled.
//
// The tracking id and the collection endpoint are settings of the game; the headless driver
// points the endpoint elsewhere (--analytics-endpoint). An empty endpoint sends nothing.

#include "engine/scene/Layer.h"

#include <string>
#include <string_view>

namespace kite {
class HttpResponse;
}

class GoogleAnalytics : public kite::Layer {
public:
    static constexpr const char* kDefaultEndpoint = "http://www.google-analytics.com/collect";
    static constexpr const char* kDefaultTrackingId = "UA-31415926-5";
    static constexpr const char* kApplicationName = "Quillimo";
    static constexpr const char* kApplicationId = "com.orvanta.quillimo";
    static constexpr const char* kApplicationVersion = "4.0";
    static constexpr const char* kRequestTag = "POST test1";

    static GoogleAnalytics* create();

    // Builds and sends one hit for `screenName` (inserted into the query unchanged).
    void call_google_analytics(const char* screenName);
    // The HTTP client's completion, on the game thread.
    void onHttpRequestCompleted(kite::Node* sender, kite::HttpResponse* response);

    // The query of a hit, keys in the protocol's fixed order; "sr" from the director's window.
    static std::string hitQuery(std::string_view screenName);
    // The endpoint, "?" and the query; empty when the endpoint is empty.
    static std::string hitUrl(std::string_view screenName);

    static void setCollectEndpoint(std::string endpoint);
    static const std::string& collectEndpoint();
    static void setTrackingId(std::string trackingId);
    static const std::string& trackingId();

    GoogleAnalytics();
};
