#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Canvas.h"

namespace assetgen {

/// Every file of the pack by its path under the resource root, with the function that makes it.
/// Pictures are written as PNG or, when the name ends in ".jpg", as JPEG.
class Manifest {
public:
    using DrawPicture = std::function<Canvas()>;
    using MakeBytes = std::function<std::string()>;

    struct Entry {
        std::string path;
        DrawPicture picture;  // set for pictures
        MakeBytes bytes;      // set for other files
    };

    void addPicture(std::string path, DrawPicture draw);
    void addFile(std::string path, MakeBytes make);
    /// Records a fault found while the manifest is built (a broken source table); `writeAll` counts it.
    void reportError(const std::string& message);

    const std::vector<Entry>& entries() const { return entries_; }

    /// Makes every entry whose path starts with `only` (all when empty) under `root`, creating folders;
    /// returns the number of entries that failed plus the faults reported while building, each
    /// reported on standard error.
    int writeAll(const std::filesystem::path& root, const std::string& only = {}) const;

private:
    std::vector<Entry> entries_;
    int errors_ = 0;
};

}  // namespace assetgen
