#pragma once

#include <map>
#include <string>

/// The analytics facade: screen views and events, forwarded to the Java analytics service.
/// Reports made while no Java object is registered are dropped silently.
class Analytics {
public:
    static Analytics* getInstance();

    void sendScreenEvent(const std::string& screenName);
    void sendEvent(const std::string& eventName, const std::string& value);
    /// The entries reach the Java side in ascending key order.
    void sendEvent(const std::string& eventName, const std::map<std::string, std::string>& parameters);
    void sendEvent(const std::string& first, const std::string& second, const std::string& third, long value);
    void setDebugMode(bool debug);
    /// False while not registered.
    bool getDebugMode();
    void endSession();

private:
    Analytics() = default;
};
