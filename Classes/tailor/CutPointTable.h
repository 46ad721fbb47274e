#pragma once

#include <string>
#include <vector>

#include "engine/core/Vec2.h"

/// The cut lines of the garment pictures, from a property list of the keys "TOP", "BOTTOM" and "DRESS":
/// each an array whose element (picture number - 1) lists points "{x,y}" joined by ";", in the garment
/// picture's own points (origin at its bottom-left corner), taken in pairs as the cuts from first to
/// second point.
///
/// An entry is trimmed to what the cutting step can play, with one log line naming the file: points after
/// one that cannot be read are dropped, an odd point at the end is dropped, and more than four pairs (the
/// fabric has four quarters to drop) are cut to the first four.
class CutPointTable {
public:
    static constexpr const char* kFile = "configs/TailorCutPoints.plist";
    static constexpr int kMaxPairs = 4;

    /// The key of the style index: "TOP" (0), "BOTTOM" (1), "DRESS" (anything else).
    static const char* kindKey(int styleIndex);
    /// The points of picture `number` (from 1) under `key` in `file`, in written order, whole pairs only;
    /// empty, with one log line, when the file, the key or the entry is missing or has no whole pair.
    static std::vector<engine::Vec2> readPoints(const std::string& file, const std::string& key, int number);
    /// The points of one entry, trimmed as above; `where` names the entry in the log lines.
    static std::vector<engine::Vec2> parseEntry(const std::string& entry, const std::string& where);

    CutPointTable() = delete;
};
