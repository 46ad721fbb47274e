// The settings store's file (UserDefault): every key read as each type, then a flush and a fresh read that
// must give the same settings back.

#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/platform/PlistReader.h"
#include "engine/platform/UserDefault.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::beginInput();
    const std::string path = fuzz::scratchFile("UserDefault.xml", data, size);
    engine::UserDefault::resetForTesting(path);
    // This pointer is used again after the second resetForTesting below, so the reset has to keep
    // the same instance.
    engine::UserDefault* settings = engine::UserDefault::getInstance();

    // The keys the file holds, as the store sees them.
    std::vector<std::string> keys = {"", "sound", "missing"};
    engine::Value top;
    std::string error;
    const bool readable = engine::PlistReader::parse(std::string(reinterpret_cast<const char*>(data), size), top, error);
    if (readable && top.getType() == engine::Value::Type::MAP) {
        // The file's own keys join the three fixed ones, which are tried on every input. A key
        // listed twice is only read twice.
        for (const auto& entry : top.asValueMap()) keys.push_back(entry.first);
    }

    // What one key gave before the flush; before[i] belongs to keys[i], so both lists must keep
    // their order.
    struct Seen {
        bool flag;
        int integer;
        std::string text;
    };
    std::vector<Seen> before;
    for (const std::string& key : keys) {
        // These three results are dropped: the calls are run on every key but not compared after
        // the flush.
        settings->hasKey(key);
        settings->getFloatForKey(key, 1.5f);
        settings->getDoubleForKey(key, 2.5);
        // The defaults must be the same as in the comparison below: a missing key reads 7 here and
        // 7 again there, while another default would look like a changed setting.
        before.push_back({settings->getBoolForKey(key, true), settings->getIntegerForKey(key, 7),
                          settings->getStringForKey(key, "none")});
    }
    if (!(readable && top.getType() == engine::Value::Type::MAP))
        fuzz::require(fuzz::warned(path), "a broken settings file was not logged by name");

    settings->setIntegerForKey("fuzz.written", 1);
    fuzz::require(settings->flush(), "the settings file could not be written");
    // Resetting on the same path makes the reads below come from the flushed file, not from values
    // still in memory.
    engine::UserDefault::resetForTesting(path);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const Seen& seen = before[i];
        // The file may hold this key itself: with a 5 in it, before has 5 but the store now has 1,
        // which is no fault of the flush.
        if (keys[i] == "fuzz.written") continue;
        fuzz::require(settings->getBoolForKey(keys[i], true) == seen.flag, "a flag changed across a flush");
        fuzz::require(settings->getIntegerForKey(keys[i], 7) == seen.integer, "a number changed across a flush");
        fuzz::require(settings->getStringForKey(keys[i], "none") == seen.text, "a text changed across a flush");
    }
    fuzz::require(settings->getIntegerForKey("fuzz.written") == 1, "the written key is gone after a flush");
    return 0;
}
