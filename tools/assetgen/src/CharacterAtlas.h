#pragma once

#include <string>
#include <vector>

namespace assetgen {

/// The layout of the characters' atlas pages as the source table "character-atlas.txt" gives it.
struct CharacterAtlas {
    struct Page {
        std::string path;
        float scale = 1.0f;
        std::string look;
        float feetX = 0.0f;
        float feetY = 0.0f;
    };
    struct Region {
        std::string name;
        float x = 0, y = 0, w = 0, h = 0;  // on the page at scale 1, y down
        float cx = 0, cy = 0;              // centre in the standing pose relative to the feet, y up
    };

    std::vector<Page> pages;
    std::vector<Region> regions;  // back to front

    /// Reads the table; false with `error` naming the line when it is missing or malformed.
    bool load(const std::string& file, std::string& error);
};

}  // namespace assetgen
