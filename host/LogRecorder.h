#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace host {

/// Keeps every log line of the run (for expect-log and forbid-log) and passes each on to the sink that was
/// there before.
/// Lines may come from any thread.
class LogRecorder {
public:
    /// Becomes the process's log sink.
    LogRecorder();
    /// Puts the previous sink back.
    ~LogRecorder();
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    /// True when some line so far contains `text`, in its message or as "tag: message".
    bool contains(const std::string& text) const;
    /// How many lines from index `from` on contain `text` (as `contains` matches); `first` gets the
    /// earliest of them as "tag: message" when there is one.
    std::size_t countFrom(std::size_t from, const std::string& text, std::string* first) const;
    std::size_t lineCount() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    engine::LogSink previous_;
};

} // namespace host
