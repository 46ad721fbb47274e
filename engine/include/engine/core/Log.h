#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

/// Log priorities, numbered as on Android.
enum class LogPriority { Verbose = 2, Debug = 3, Info = 4, Warn = 5, Error = 6 };

/// Receives every log line of the process: the engine log and the Android log alike.
using LogSink = std::function<void(LogPriority priority, const std::string& tag, const std::string& message)>;

/// Routes every log line to `sink`; an empty sink restores the default (standard error).
void setLogSink(LogSink sink);

/// Writes one printf-style line at `priority` under `tag`.
void logMessage(LogPriority priority, const char* tag, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

/// The Android log's print call: one printf-style line with a numeric priority (6 is error) and a tag.
void androidLog(int priority, const char* tag, const char* format, ...) __attribute__((format(printf, 3, 4)));

/// Collects log lines while alive, for tests; restores the previous sink when destroyed. Lines may arrive
/// from any thread; `count`, `contains` and `clear` may run meanwhile, `lines` once no other thread logs.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Line {
        LogPriority priority;
        std::string tag;
        std::string message;
    };
    const std::vector<Line>& lines() const { return lines_; }
    /// True when some captured line's message contains `text`.
    bool contains(const std::string& text) const;
    /// Number of captured lines whose message contains `text`.
    int count(const std::string& text) const;
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
    LogSink previous_;
};

/// The current sink (the default writes to standard error).
LogSink currentLogSink();

} // namespace engine

#define ENGINE_LOG(...) ::engine::logMessage(::engine::LogPriority::Info, "engine", __VA_ARGS__)
#define ENGINE_LOG_INFO(tag, ...) ::engine::logMessage(::engine::LogPriority::Info, tag, __VA_ARGS__)
#define ENGINE_LOG_WARN(tag, ...) ::engine::logMessage(::engine::LogPriority::Warn, tag, __VA_ARGS__)
#define ENGINE_LOG_ERROR(tag, ...) ::engine::logMessage(::engine::LogPriority::Error, tag, __VA_ARGS__)
