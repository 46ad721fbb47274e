#pragma once

#include "Canvas.h"
#include "CharacterAtlas.h"

namespace assetgen {

/// The standing figure of an atlas page put together from its parts, for previews; `feet` receives
/// where the feet are on the returned canvas.
Canvas drawCharacterFigure(const CharacterAtlas& atlas, const CharacterAtlas::Page& page, Point& feet);

}  // namespace assetgen
