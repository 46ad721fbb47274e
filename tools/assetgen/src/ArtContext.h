#pragma once

#include <filesystem>

#include "Font.h"

namespace assetgen {

/// What every picture family draws with: the label font and the folder of the source tables.
struct ArtContext {
    const Font& font;
    std::filesystem::path dataDir;
    /// The font file itself, for the pack's own copy of the label font.
    std::filesystem::path fontFile;
};

}  // namespace assetgen
