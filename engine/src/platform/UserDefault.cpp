/*
 * Keeps key/value settings in memory, backed by one plist file that is read on first use and
 * written only by flush(). The getters, setters and flush() take mutex_ and make sure the file is
 * loaded before they touch values_, so whichever call comes first pays for the read. Setters
 * change the map alone: without a later flush() that succeeds, the change ends with the process. A
 * file that cannot be read or parsed leaves the map empty, and the next successful flush() writes
 * the map over it.
 */
#include "engine/platform/UserDefault.h"

#include <sys/stat.h>

#include "engine/core/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PlistReader.h"
#include "engine/platform/PlistWriter.h"
#include "ReadWhole.h"

namespace engine {

namespace {

constexpr const char* kFileName = "UserDefault.xml";

// Any stat() failure counts as absent, and a directory counts as present.
bool exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

} // namespace

// The instance is built on the first call, which C++ makes thread-safe for a local static, and
// lives until the process exits. Callers must not delete it.
UserDefault* UserDefault::getInstance() {
    static UserDefault instance;
    return &instance;
}

// Drops unsaved values and reads nothing yet: the next access loads filePath. An empty filePath
// makes that load fall back to the default file in the writable path.
void UserDefault::resetForTesting(const std::string& filePath) {
    UserDefault* self = getInstance();
    std::lock_guard<std::mutex> lock(self->mutex_);
    self->values_.clear();
    self->loaded_ = false;
    self->filePath_ = filePath;
    self->flushFault_.clear();
}

std::string UserDefault::getFilePath() {
    std::lock_guard<std::mutex> lock(mutex_);
    ensureLoaded();
    return filePath_;
}

// The caller must hold mutex_. std::mutex is not recursive, so neither this nor find() may lock it
// again.
void UserDefault::ensureLoaded() {
    if (loaded_) return;
    // Set before the file is tried, so a missing or broken file is looked at once and not at every
    // access.
    loaded_ = true;
    if (filePath_.empty()) filePath_ = FileUtils::getInstance()->getWritablePath() + kFileName;
    // A flush killed half way leaves its temporary beside the file; the file itself is whole.
    FileUtils::removeStaleTemporaries(filePath_.substr(0, filePath_.rfind('/') + 1));
    // No file yet is the first run, not a fault.
    if (!exists(filePath_)) return;
    std::string text, fault;
    Value top;
    if (!detail::readWhole(filePath_, text, fault)) {
        ENGINE_LOG_WARN("settings", "file broken: %s: cannot read it: %s; starting with no settings",
                        filePath_.c_str(), fault.c_str());
    } else if (!PlistReader::parse(text, top, fault)) {
        ENGINE_LOG_WARN("settings", "file broken: %s: %s; starting with no settings", filePath_.c_str(), fault.c_str());
    } else if (top.getType() != Value::Type::MAP) {
        ENGINE_LOG_WARN("settings", "file broken: %s: it holds no <dict>; starting with no settings", filePath_.c_str());
    } else {
        values_ = std::move(top.asValueMap());
    }
}

// The caller must hold mutex_ for as long as it uses the result, which points into values_ and
// dies when the key is erased or the map cleared. The getters therefore convert it to a plain
// value before they unlock.
const Value* UserDefault::find(const std::string& key) {
    ensureLoaded();
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

void UserDefault::set(const std::string& key, Value value) {
    std::lock_guard<std::mutex> lock(mutex_);
    ensureLoaded();
    // Adds the key or replaces its value, whatever type was stored before.
    values_[key] = std::move(value);
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) {
    std::lock_guard<std::mutex> lock(mutex_);
    const Value* value = find(key);
    // The default is used only for a missing key. A value stored as another type goes through
    // asBool(), and the other getters convert in the same way.
    return value ? value->asBool() : defaultValue;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) {
    std::lock_guard<std::mutex> lock(mutex_);
    const Value* value = find(key);
    return value ? value->asInt() : defaultValue;
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) {
    std::lock_guard<std::mutex> lock(mutex_);
    const Value* value = find(key);
    return value ? value->asFloat() : defaultValue;
}

double UserDefault::getDoubleForKey(const std::string& key, double defaultValue) {
    std::lock_guard<std::mutex> lock(mutex_);
    const Value* value = find(key);
    return value ? value->asDouble() : defaultValue;
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) {
    std::lock_guard<std::mutex> lock(mutex_);
    const Value* value = find(key);
    return value ? value->asString() : defaultValue;
}

void UserDefault::setBoolForKey(const std::string& key, bool value) { set(key, Value(value)); }
void UserDefault::setIntegerForKey(const std::string& key, int value) { set(key, Value(value)); }
void UserDefault::setFloatForKey(const std::string& key, float value) { set(key, Value(value)); }
void UserDefault::setDoubleForKey(const std::string& key, double value) { set(key, Value(value)); }
void UserDefault::setStringForKey(const std::string& key, const std::string& value) { set(key, Value(value)); }

bool UserDefault::hasKey(const std::string& key) {
    std::lock_guard<std::mutex> lock(mutex_);
    return find(key) != nullptr;
}

void UserDefault::deleteValueForKey(const std::string& key) {
    std::lock_guard<std::mutex> lock(mutex_);
    ensureLoaded();
    values_.erase(key);
}

// Writes the whole map, not just what changed, and holds the lock meanwhile, so other threads'
// getters wait for the disk.
bool UserDefault::flush() {
    std::lock_guard<std::mutex> lock(mutex_);
    ensureLoaded();
    std::string fault;
    if (FileUtils::writeFileAtomically(filePath_, PlistWriter::write(values_), &fault)) {
        // Forgetting the fault lets it be reported anew: fail, fail, succeed, fail with one same
        // fault logs two warnings, not three.
        flushFault_.clear();
        return true;
    }
    // The game flushes at every change; a folder that cannot be written says so once, and play goes on
    // with the settings in memory.
    if (fault != flushFault_) {
        ENGINE_LOG_WARN("settings", "cannot save %s: %s; the settings stay in memory only", filePath_.c_str(),
                        fault.c_str());
        flushFault_ = fault;
    }
    return false;
}

} // namespace engine
