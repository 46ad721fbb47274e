/*
 * Formats printf-style messages and hands them to a replaceable sink, or to stderr when no sink is
 * set. Both variadic entry points go through emit, which trims and delivers the text. The sink
 * sits in one process-wide slot behind one mutex. LogCapture puts its own recorder into that slot
 * for its lifetime and guards the recorded lines with a separate mutex.
 */
#include "engine/core/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

// The mutex and the slot are built on first use, so logging from another file's static initialiser
// works in any initialisation order.
std::mutex& sinkMutex() {
    static std::mutex mutex;
    return mutex;
}

LogSink& sinkSlot() {
    static LogSink sink;
    return sink;
}

const char* priorityLetter(LogPriority priority) {
    switch (priority) {
    case LogPriority::Verbose: return "V";
    case LogPriority::Debug: return "D";
    case LogPriority::Info: return "I";
    case LogPriority::Warn: return "W";
    case LogPriority::Error: return "E";
    }
    return "?";
}

void emit(LogPriority priority, const char* tag, const char* format, va_list args) {
    char stackBuffer[1024];
    va_list copy;
    // The first vsnprintf consumes the copy, which leaves args fresh for the second pass over a
    // long message.
    va_copy(copy, args);
    // The result is the full length without the terminator: 1023 still fits the buffer, 1024 takes
    // the heap path.
    int needed = std::vsnprintf(stackBuffer, sizeof(stackBuffer), format, copy);
    va_end(copy);
    std::string message;
    if (needed < 0) {
        message = format;
    } else if (static_cast<std::size_t>(needed) < sizeof(stackBuffer)) {
        message.assign(stackBuffer, static_cast<std::size_t>(needed));
    } else {
        // The extra character is room for the terminator that vsnprintf writes; the second resize
        // cuts it off again.
        message.resize(static_cast<std::size_t>(needed) + 1);
        std::vsnprintf(&message[0], message.size(), format, args);
        message.resize(static_cast<std::size_t>(needed));
    }
    // Lines end without a newline in the sink; the default sink adds one.
    while (!message.empty() && message.back() == '\n') message.pop_back();

    LogSink sink;
    {
        std::lock_guard<std::mutex> lock(sinkMutex());
        // The sink is copied out and called without the lock, so a sink that calls setLogSink or
        // currentLogSink does not deadlock on this mutex.
        sink = sinkSlot();
    }
    if (sink) {
        sink(priority, tag ? tag : "", message);
    } else {
        std::fprintf(stderr, "%s/%s: %s\n", priorityLetter(priority), tag ? tag : "", message.c_str());
    }
}

} // namespace

void setLogSink(LogSink sink) {
    std::lock_guard<std::mutex> lock(sinkMutex());
    sinkSlot() = std::move(sink);
}

LogSink currentLogSink() {
    std::lock_guard<std::mutex> lock(sinkMutex());
    return sinkSlot();
}

void logMessage(LogPriority priority, const char* tag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    emit(priority, tag, format, args);
    va_end(args);
}

void androidLog(int priority, const char* tag, const char* format, ...) {
    // Out-of-range priorities move to the nearest end before the cast: 0 becomes 2 and 9 becomes
    // 6.
    if (priority < 2) priority = 2;
    if (priority > 6) priority = 6;
    va_list args;
    va_start(args, format);
    emit(static_cast<LogPriority>(priority), tag, format, args);
    va_end(args);
}

// The old sink is read before it is replaced. Nested captures must end in reverse order of
// creation, because each destructor puts back the sink it found.
LogCapture::LogCapture() : previous_(currentLogSink()) {
    setLogSink([this](LogPriority priority, const std::string& tag, const std::string& message) {
        std::lock_guard<std::mutex> lock(mutex_);
        lines_.push_back({priority, tag, message});
    });
}

LogCapture::~LogCapture() { setLogSink(previous_); }

bool LogCapture::contains(const std::string& text) const { return count(text) > 0; }

void LogCapture::clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    lines_.clear();
}

int LogCapture::count(const std::string& text) const {
    std::lock_guard<std::mutex> lock(mutex_);
    int n = 0;
    for (const Line& line : lines_) {
        // Counts matching lines, not occurrences: a line holding the text twice adds one, and an
        // empty text matches every line.
        if (line.message.find(text) != std::string::npos) ++n;
    }
    return n;
}

} // namespace engine
