/*
 * Inserts itself into the engine's log chain: the constructor saves the current sink and installs
 * a lambda that stores a line and forwards it, and the destructor undoes this. One mutex guards
 * the stored lines for writers and searches. A caller can take lineCount as a mark and later pass
 * it to countFrom to look at newer lines alone.
 */
#include "LogRecorder.h"

#include <cstdio>

namespace host {

LogRecorder::LogRecorder() : previous_(engine::currentLogSink()) {
    engine::setLogSink(
        [this](engine::LogPriority priority, const std::string& tag, const std::string& message) {
            {
                std::lock_guard<std::mutex> lock(mutex_);
                lines_.push_back(tag + ": " + message);
            }
            // Forwarded after the lock is released, so a slow sink holds up no search.
            if (previous_) {
                previous_(priority, tag, message);
            } else {
                // The engine's default sink: standard error, one line each.
                static const char kLetters[] = "??VDIWE";
                // Priorities 2 to 6 print as V, D, I, W and E.
                std::fprintf(stderr, "%c/%s: %s\n", kLetters[static_cast<int>(priority) % 7], tag.c_str(),
                             message.c_str());
            }
        });
}

LogRecorder::~LogRecorder() {
    engine::setLogSink(previous_);
}

bool LogRecorder::contains(const std::string& text) const {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const std::string& line : lines_) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

std::size_t LogRecorder::countFrom(std::size_t from, const std::string& text, std::string* first) const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::size_t count = 0;
    // A start at or past the end gives 0 and leaves first untouched.
    for (std::size_t i = from; i < lines_.size(); ++i) {
        if (lines_[i].find(text) == std::string::npos) continue;
        if (count++ == 0 && first != nullptr) *first = lines_[i];
    }
    return count;
}

std::size_t LogRecorder::lineCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return lines_.size();
}

} // namespace host
