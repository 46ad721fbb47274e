#pragma once

#include <filesystem>

#include "Font.h"

namespace assetgen {

/// What every picture family draws with: the label font and the folder of the source tables.
struct ArtContext {
    const Font& font;
    std::filesystem::path dataDir;
};

}  // namespace assetgen
