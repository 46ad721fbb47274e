/*
 * Hands every analytics call to AnalyticsJNI on the calling thread and holds no state of its own.
 * Calls are neither queued nor retried, so register the Java object before sending anything that
 * matters.
 */
#include "platform/analytics/Analytics.h"

#include "platform/analytics/AnalyticsJNI.h"

Analytics* Analytics::getInstance() {
    static Analytics* instance = new Analytics();
    return instance;
}

void Analytics::sendScreenEvent(const std::string& screenName) {
    AnalyticsJNI::getInstance()->sendScreenEvent(screenName);
}

void Analytics::sendEvent(const std::string& eventName, const std::string& value) {
    AnalyticsJNI::getInstance()->sendEvent(eventName, value);
}

void Analytics::sendEvent(const std::string& eventName, const std::map<std::string, std::string>& parameters) {
    // The bridge iterates over this local copy, which stays alive until the Java call has returned
    // and keeps the ascending key order of std::map.
    const std::map<std::string, std::string> copy = parameters;
    AnalyticsJNI::getInstance()->sendEvent(eventName, copy);
}

void Analytics::sendEvent(const std::string& first, const std::string& second, const std::string& third,
                          long value) {
    AnalyticsJNI::getInstance()->sendEvent(first, second, third, value);
}

void Analytics::setDebugMode(bool debug) { AnalyticsJNI::getInstance()->setDebugMode(debug); }

bool Analytics::getDebugMode() { return AnalyticsJNI::getInstance()->getDebugMode(); }

void Analytics::endSession() { AnalyticsJNI::getInstance()->endSession(); }
