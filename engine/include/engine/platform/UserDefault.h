#pragma once

#include <mutex>
#include <string>

#include "engine/core/Value.h"

namespace engine {

/// The player's settings: a typed key-value store kept in "UserDefault.xml" (a property list) in the
/// writable path. The file is read on first use; setters change memory only and `flush` saves atomically,
/// so a crash, a kill or a full disk leaves the previous file whole. A broken file reads as empty (one log line)
/// and stays on disk until the next successful flush replaces it.
class UserDefault {
public:
    static UserDefault* getInstance();

    /// For tests: drops everything held in memory and makes `filePath` the settings file, read again on
    /// next use. An empty path goes back to the default file in the writable path.
    static void resetForTesting(const std::string& filePath);

    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    float getFloatForKey(const std::string& key, float defaultValue = 0.0f);
    double getDoubleForKey(const std::string& key, double defaultValue = 0.0);
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "");

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);

    bool hasKey(const std::string& key);
    void deleteValueForKey(const std::string& key);

    /// Writes every setting to the file. False (the old file kept) when it cannot; a fault is logged once,
    /// until a flush succeeds again.
    bool flush();

    /// The settings file in use.
    std::string getFilePath();

private:
    UserDefault() = default;
    // Both expect mutex_ held.
    void ensureLoaded();
    const Value* find(const std::string& key);
    void set(const std::string& key, Value value);

    std::mutex mutex_;
    std::string filePath_;
    bool loaded_ = false;
    ValueMap values_;
    // The fault of the last flush, when it failed.
    std::string flushFault_;
};

} // namespace engine
