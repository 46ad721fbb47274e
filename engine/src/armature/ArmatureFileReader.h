#pragma once

// Reads the armature JSON format (docs/formats.md, "Armature files") into ArmatureData.

#include <string>

namespace engine {

class ArmatureData;

class ArmatureFileReader {
public:
    /// Fills `data` from `text`; false with `error` set to the first fault found.
    static bool read(const std::string& text, ArmatureData& data, std::string& error);
};

} // namespace engine
